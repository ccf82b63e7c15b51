/*
 * Decides for each pointer query whether the mask catches it, and schedules the mask's hiding
 * after a press on the target.
 */
#include "tutorial/GuidanceEventPenetrate.h"

#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace {

// The primary pointer went down in this frame: the left button, or a finger touching.
bool PressBegan() {
    if (Input::GetMouseButtonDown(0)) return true;
    for (int i = 0; i < Input::touchCount(); ++i)
        if (Input::GetTouch(i).phase == TouchPhase::Began) return true;
    return false;
}

}  // namespace

void GuidanceEventPenetrate::SetTargetImage(Image* target) {
    _targetImage = target;
    CancelInvoke("Close");
}

bool GuidanceEventPenetrate::IsRaycastLocationValid(glm::vec2 screenPoint) {
    // Outside the frame of a press the answer is false, so the pointer reaches what lies under the
    // mask.
    if (!PressBegan()) return false;
    Image* target = _targetImage.get();
    if (!target) return true;
    bool inside = target->rectTransform().ContainsScreenPoint(screenPoint);
    // The handler is found by name, the same name SetTargetImage cancels.
    if (inside) Invoke("Close", kCloseDelay);
    return !inside;
}

void GuidanceEventPenetrate::Close() { gameObject().SetActive(false); }
