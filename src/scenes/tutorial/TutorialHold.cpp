/*
 * Runs four checks every frame, in a fixed order: settings first, then the mask, whose control may
 * be gone or covered, and last the time scale, so that it follows what the earlier checks showed
 * or hid. The highlighted control comes from the RectGuidanceController singleton, and two flags
 * keep the last state so that the canvas and the time scale are touched only on a change.
 */
#include "scenes/tutorial/TutorialHold.h"

#include <optional>

#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "scenes/panels/PanelClosing.h"
#include "scenes/tutorial/TutorialEnd.h"
#include "tutorial/GuidanceEventPenetrate.h"
#include "tutorial/RectGuidanceController.h"

namespace {

bool Shown(const ObjectRef& object) { return object && object->activeInHierarchy(); }

// The ancestor itself counts as within; a null object does not.
bool Within(const GameObject* object, const GameObject& ancestor) {
    for (const Transform* t = object ? &object->transform() : nullptr; t; t = t->parent())
        if (&t->gameObject() == &ancestor) return true;
    return false;
}

// A press going down in this frame: a raycast now would count as the press on the mask.
bool PressBegan() {
    if (Input::GetMouseButtonDown(0)) return true;
    for (int i = 0; i < Input::touchCount(); ++i)
        if (Input::GetTouch(i).phase == TouchPhase::Began) return true;
    return false;
}

Image* HighlightedControl() {
    RectGuidanceController* hole = RectGuidanceController::_Instance.get();
    return hole ? hole->Target.get() : nullptr;
}

}  // namespace

void TutorialHold::Update() {
    HoldForSettings();
    DropMaskOfHiddenControl();
    UncoverTarget();
    HoldTheBattle();
}

bool TutorialHold::WaitingForPlayer() const {
    // With the canvas put away, whatever waits on it reads as hidden, so the answer stored
    // beforehand stands in.
    if (heldForSettings_) return waitedWhenHeld_;
    for (const ObjectRef& wait : waits)
        if (Shown(wait)) return true;
    return false;
}

void TutorialHold::HoldForSettings() {
    bool open = Shown(settings);
    GameObject* canvas = tutorialCanvas.get();
    if (!canvas || open == heldForSettings_) return;
    if (open) {
        // Must come before the flag is set and the canvas hidden, or it would return the old
        // stored answer.
        waitedWhenHeld_ = WaitingForPlayer();
        heldForSettings_ = true;
        canvas->SetActive(false);
    } else {
        heldForSettings_ = false;
        canvas->SetActive(true);
        GiveBack();
    }
}

// The hole grows from the whole screen back onto its control, as when the step began;
// a step already taken just ends.
void TutorialHold::GiveBack() {
    RectGuidanceController* hole = RectGuidanceController::_Instance.get();
    Image* target = HighlightedControl();
    if (!hole || !target || !Shown(mask)) return;
    GuidanceEventPenetrate* filter = hole->_eventPenetrate.get();
    if (filter && filter->closing()) return;
    hole->NextTarget(*target);
}

void TutorialHold::HoldTheBattle() {
    // Once the end is finished the scale returns to 1, even if something in the waits still shows.
    bool hold = !(end && end->finished()) && WaitingForPlayer();
    if (hold == battleHeld_) return;
    battleHeld_ = hold;
    Time::SetTimeScale(hold ? 0.0f : 1.0f);
}

void TutorialHold::DropMaskOfHiddenControl() {
    Image* target = HighlightedControl();
    if (Shown(mask) && target && !target->gameObject().activeInHierarchy()) mask->SetActive(false);
}

void TutorialHold::UncoverTarget() {
    Image* target = HighlightedControl();
    GameObject* battle = battleCanvas.get();
    if (!Shown(mask) || !target || !battle || !Within(&target->gameObject(), *battle) || PressBegan()) return;
    std::optional<glm::vec2> centre = EventSystem::WidgetCenter(target->gameObject());
    if (!centre) return;
    GameObject* hit = EventSystem::Raycast(*centre);
    // A hit on the control's own child, such as a caption, still counts as uncovered.
    if (!hit || Within(hit, target->gameObject())) return;
    // At most one panel is closed per call, so stacked covers go one by one over the following
    // frames.
    EscapeClose* cover = PanelEscape::TopOpenPanel(*battle);
    if (Button* close = cover ? cover->close.get() : nullptr) close->onClick.Invoke();
}
