#include "tutorial/GuidanceEventPenetrate.h"

#include "names/Messages.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "tutorial/HeldControl.h"

namespace {

// The primary pointer went down in this frame: the left button, or a finger touching.
bool PressBegan() {
    if (Input::GetMouseButtonDown(0)) return true;
    for (int i = 0; i < Input::touchCount(); ++i)
        if (Input::GetTouch(i).phase == TouchPhase::Began) return true;
    return false;
}

// The button or a finger is still down.
bool PressHeld() {
    if (Input::GetMouseButton(0)) return true;
    for (int i = 0; i < Input::touchCount(); ++i) {
        TouchPhase phase = Input::GetTouch(i).phase;
        if (phase != TouchPhase::Ended && phase != TouchPhase::Canceled) return true;
    }
    return false;
}

// Where the primary pointer is (or was let go) in this frame.
glm::vec2 PointerPosition() { return Input::touchCount() > 0 ? Input::GetTouch(0).position : Input::mousePosition(); }

}  // namespace

void GuidanceEventPenetrate::SetTargetImage(Image* target) {
    _targetImage = target;
    CancelInvoke(messages::tutorial::Close);
    closeIn_ = -1.0f;
    pressInHole_ = false;
    slidOff_ = false;
}

bool GuidanceEventPenetrate::IsRaycastLocationValid(glm::vec2 screenPoint) {
    if (!PressBegan()) return false;
    Image* target = _targetImage.get();
    if (!target) return true;
    bool inside = target->rectTransform().ContainsScreenPoint(screenPoint);
    if (inside) PressedInHole(*target);
    return !inside;
}

void GuidanceEventPenetrate::PressedInHole(const Image& target) {
    slidOff_ = false;
    if (target.gameObject().GetComponent<HeldControl>())
        closeIn_ = kCloseDelay;
    else
        pressInHole_ = true;
}

// Runs before the interface delivers this frame's release, so the control is judged
// as the player let go of it.
void GuidanceEventPenetrate::JudgeRelease() {
    pressInHole_ = false;
    Image* target = _targetImage.get();
    bool onControl = target && target->rectTransform().ContainsScreenPoint(PointerPosition());
    if (onControl)
        closeIn_ = kCloseDelay;
    else
        slidOff_ = true;
}

void GuidanceEventPenetrate::Update() {
    if (pressInHole_ && !PressHeld()) JudgeRelease();
    if (closeIn_ < 0.0f) return;
    closeIn_ -= Time::unscaledDeltaTime();
    if (closeIn_ <= 0.0f) Close();
}

void GuidanceEventPenetrate::Close() {
    closeIn_ = -1.0f;
    gameObject().SetActive(false);
}
