// The click filter on the tutorial's highlight mask: while a press goes down, the mask
// swallows it everywhere but inside the highlighted control, which gets it. The step is
// taken when that press is let go on the control (the click it asks for), or at once
// for a control that is held and dragged (HeldControl); the mask then goes 0.1 s later.
// A press that began in the hole and was let go beside it took nothing: the mask stays,
// and slidOff() tells the caption to say how to press. Hovering, holding and releasing
// pass through the mask, so a press that began in the hole ends on its control.
//
// The mask counts its delay in real time: the player's pause and the tutorial's held
// battle stop game time, and a step must still end under them.
#pragma once
#include <glm/glm.hpp>

#include "names/Messages.h"
#include "platform/Component.h"
#include "platform/Message.h"
#include "platform/Ref.h"
#include "platform/ui/ClickFilter.h"

class Image;

class GuidanceEventPenetrate : public Component, public ClickFilter {
public:
    // Seconds between the step being taken and the mask going.
    static constexpr float kCloseDelay = 0.1f;

    // The control presses may reach; unset, the mask catches every press.
    Ref<Image> _targetImage;

    // A new target starts a new step: a close still pending from the last one is
    // dropped, or it would hide the mask the new step has just shown.
    void SetTargetImage(Image* target);
    // True: the mask catches the pointer at `screenPoint` (see above).
    bool IsRaycastLocationValid(glm::vec2 screenPoint) override;
    void Update() override;
    // Hides the mask.
    void Close();
    // The last press in the hole was let go beside the control.
    bool slidOff() const { return slidOff_; }
    // The step has been taken and the mask is about to go.
    bool closing() const { return closeIn_ >= 0.0f; }

    MESSAGE_HANDLERS(ON_NAMED_MESSAGE(messages::tutorial, GuidanceEventPenetrate, Close))

private:
    void PressedInHole(const Image& target);
    void JudgeRelease();

    bool pressInHole_ = false;
    bool slidOff_ = false;
    // Real seconds until the mask goes; below 0 when no close is pending.
    float closeIn_ = -1.0f;
};
