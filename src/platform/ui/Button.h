// A pressable widget: a click (press and release on it) runs its listeners while it
// is interactable. Its state tells the renderer how to tint its target graphic.
#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/ui/UIEvent.h"

class Graphic;

class Button : public Component {
public:
    enum class State { Normal, Pressed, Disabled };

    UIEvent<> onClick;
    bool interactable = true;
    // The graphic that shows the state; null means the graphic on the button's object.
    Ref<Graphic> targetGraphic;

    // Interactable, active and enabled, and no canvas group above turns interaction off.
    bool IsInteractable() const;
    State state() const;
    Graphic* graphic() const;

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnPointerClick(PointerEventData& data) override;
    void OnDisable() override;

private:
    bool pressed_ = false;
};
