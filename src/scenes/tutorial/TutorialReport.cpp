/*
 * Describes the tutorial's current state as JSON for the engine's report. Tutorial assembles the
 * field from the Novice instance, the mask's hole, the buttons in the scene and the saved keys,
 * with a helper for each part that needs a search or a check.
 */
#include "scenes/tutorial/TutorialReport.h"

#include <string>
#include <utility>
#include <vector>

#include "names/ReinforceWidgets.h"
#include "names/TutorialWidgets.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Json.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "progress/PrefKeys.h"
#include "tutorial/Novice.h"
#include "tutorial/RectGuidanceController.h"

namespace {

// An active object under a hidden parent counts as not shown, and so does an empty reference.
bool Shown(const ObjectRef& object) { return object && object->activeInHierarchy(); }

// The result is ready-made JSON: a quoted path, or a bare null when the mask is down, even if the
// hole still has a target.
std::string Highlight(const Novice& tutorial) {
    RectGuidanceController* hole = RectGuidanceController::_Instance.get();
    Image* target = hole ? hole->Target.get() : nullptr;
    if (!Shown(tutorial.Mask) || !target) return "null";
    return JsonQuote(target->gameObject().path());
}

// Every button that can be pressed now on the tutorial's own objects: the "next"
// button, the last page's, the hint cards' and "Start".
std::vector<std::string> HintButtons() {
    std::vector<std::string> paths;
    std::vector<GameObject*> owners = {GameObject::Find(widgets::Path<widgets::kCanvas, widgets::reinforce::kPanel, widgets::reinforce::kHint>),
                                       GameObject::Find(widgets::tutorial::kCanvas)};
    // Either owner can be absent from the scene and is then skipped, so the list may be empty.
    for (GameObject* owner : owners)
        if (owner)
            for (Button* button : owner->GetComponentsInChildren<Button>())
                if (button->IsInteractable()) paths.push_back(button->gameObject().path());
    return paths;
}

std::string Keys() {
    std::vector<std::pair<std::string, std::string>> keys;
    for (const prefs::IntKey& key : {prefs::Fisrcl, prefs::FirstCloseBtnint, prefs::FirstMoFa, prefs::InitClose})
        keys.emplace_back(std::string(key.name), JsonNumber(key.Get()));
    return JsonObject(keys);
}

std::string Tutorial() {
    Novice* tutorial = Novice::_Instance.get();
    // Must come before the fields below, which dereference the instance.
    if (!tutorial) return "null";
    return JsonObject({
        {"Nun", JsonNumber(tutorial->Nun)},
        {"mask", Shown(tutorial->Mask) ? "true" : "false"},
        {"highlight", Highlight(*tutorial)},
        {"hints", JsonStringArray(HintButtons())},
        {"start", Shown(GameObject::Find(widgets::tutorial::kStartPath)) ? "true" : "false"},
        {"keys", Keys()},
    });
}

}  // namespace

// Hands over the function rather than its result, so the state is not read at registration.
void AddTutorialReport(Engine& engine) { engine.AddReportField("tutorial", Tutorial); }
