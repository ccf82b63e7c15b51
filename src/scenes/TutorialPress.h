// Sits on a battle control that a tutorial step highlights (the spell buttons) and
// runs the step's follow-up when a press that began while the control was highlighted
// ends: after the click of an instant spell, after the drag and release of an aimed
// one. Presses made in free play, without the highlight, do not count.
#pragma once
#include <functional>

#include "platform/Component.h"

class TutorialPress : public Component {
public:
    std::function<void()> onHighlightedPress;

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;

private:
    bool armed_ = false;
};
