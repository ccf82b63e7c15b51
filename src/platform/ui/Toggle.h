// An on/off widget: a click flips it while interactable; every change of the value
// runs the value-changed listeners. Its graphic (the check mark) is shown while on.
#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/ui/UIEvent.h"

class Graphic;

class Toggle : public Component {
public:
    UIEvent<bool> onValueChanged;
    bool interactable = true;
    Ref<Graphic> graphic;

    bool isOn() const { return isOn_; }
    // Changes the value; listeners run only when it changed.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    bool IsInteractable() const;

    void OnEnable() override;
    void OnPointerClick(PointerEventData& data) override;

private:
    void ShowGraphic();
    bool isOn_ = true;
};
