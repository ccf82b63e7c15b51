/*
 * Arms itself when a press starts on the highlighted control, then runs the step's callback at the
 * release of a held control or the click of any other.
 */
#include "scenes/tutorial/TutorialPress.h"

#include "platform/GameObject.h"
#include "platform/ui/Image.h"
#include "tutorial/HeldControl.h"
#include "tutorial/RectGuidanceController.h"

namespace {

// The mask is up with its hole on `object`'s picture.
bool Highlighted(const GameObject& object) {
    RectGuidanceController* hole = RectGuidanceController::_Instance.get();
    Image* picture = object.GetComponent<Image>();
    return hole && picture && hole->gameObject().activeInHierarchy() && hole->Target.get() == picture;
}

}  // namespace

// Decided afresh at each press, which also clears the arming left by a press that slid off.
void TutorialPress::OnPointerDown(PointerEventData&) { armed_ = Highlighted(gameObject()); }

void TutorialPress::OnPointerUp(PointerEventData&) {
    if (Held()) FollowUp();
}

void TutorialPress::OnPointerClick(PointerEventData&) {
    if (!Held()) FollowUp();
}

bool TutorialPress::Held() const { return gameObject().GetComponent<HeldControl>() != nullptr; }

void TutorialPress::FollowUp() {
    if (!armed_) return;
    // Cleared before the callback, so one press runs it at most once.
    armed_ = false;
    if (onHighlightedPress) onHighlightedPress();
}
