// Sits on a turret card's button: a press that begins there switches the card's drag
// off until the release, so the press stays a click and never moves the card.
#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"

class BtnDownPU : public Component {
public:
    // The card whose UDragMove is switched.
    ObjectRef TA;

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;

private:
    void SetDragEnabled(bool enabled);
};
