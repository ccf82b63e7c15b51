// Sits on a battle control that a tutorial step highlights (the spell buttons) and
// runs the step's follow-up when a press that began while the control was highlighted
// takes effect: its click for an instant spell (a press slid off the button casts
// nothing), its release for an aimed one, which is held and dragged (HeldControl).
// Presses made in free play, without the highlight, do not count.
#pragma once
#include <functional>

#include "platform/Component.h"

class TutorialPress : public Component {
public:
    std::function<void()> onHighlightedPress;

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnPointerClick(PointerEventData& data) override;

private:
    bool Held() const;
    void FollowUp();

    bool armed_ = false;
};
