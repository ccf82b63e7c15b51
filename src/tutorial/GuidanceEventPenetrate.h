// The click filter on the tutorial's highlight mask: while a press goes down, the mask
// swallows it everywhere but inside the highlighted control, and a press inside lets
// the control have it and hides the mask 0.1 s later. Hovering, holding and releasing
// pass through the mask, so a press that began in the hole ends on its control.
#pragma once
#include "platform/Component.h"
#include "platform/Message.h"
#include "platform/Ref.h"
#include "platform/ui/ClickFilter.h"

class Image;

class GuidanceEventPenetrate : public Component, public ClickFilter {
public:
    // Seconds between the press in the hole and the mask going.
    static constexpr float kCloseDelay = 0.1f;

    // The control presses may reach; unset, the mask catches every press.
    Ref<Image> _targetImage;

    // A new target starts a new step: a close still pending from the last press in the
    // hole is dropped, or it would hide the mask the new step has just shown.
    void SetTargetImage(Image* target);
    // True: the mask catches the pointer at `screenPoint` (see above).
    bool IsRaycastLocationValid(glm::vec2 screenPoint) override;
    // Hides the mask.
    void Close();

    MESSAGE_HANDLERS(ON_MESSAGE(GuidanceEventPenetrate, Close))
};
