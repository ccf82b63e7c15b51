#include "tutorial/Novice.h"

#include "platform/GameObject.h"
#include "platform/ui/Image.h"
#include "progress/PrefKeys.h"
#include "tutorial/RectGuidanceController.h"

namespace {

void Show(const ObjectRef& object, bool shown) {
    if (GameObject* o = object.get()) o->SetActive(shown);
}

// The first child's first child's first child of `place`, or null.
GameObject* ThreeDown(GameObject* place) {
    for (int depth = 0; place && depth < 3; ++depth)
        place = place->transform().childCount() > 0 ? &place->transform().GetChild(0).gameObject() : nullptr;
    return place;
}

// Runs a once-only step: false (and nothing stored) when its key says it ran already.
bool FirstTime(const prefs::IntKey& key) {
    if (key.Get() != 0) return false;
    key.Set(1);
    return true;
}

}  // namespace

void Novice::Awake() { _Instance = this; }

// A mask with no hole would swallow every press, so a step whose control is missing
// (a card dragged off its cell) leaves the mask hidden.
void Novice::Highlight(Image* target) {
    RectGuidanceController* hole = RectGuidanceController::_Instance.get();
    if (!hole || !target) return;
    Show(Mask, true);
    hole->NextTarget(*target);
}

void Novice::NoviceBth() {
    for (const ObjectRef& page : NoviceImage) Show(page, false);
    ++Nun;
    if (Nun < static_cast<int>(NoviceImage.size())) Show(NoviceImage[static_cast<size_t>(Nun)], true);
    if (Nun != kLastIntroPage) return;
    Show(Btn, false);
    Highlight(Ta.get());
}

void Novice::FirstTaBtn() {
    GameObject* button = ThreeDown(TaImage1.get());
    Highlight(button ? button->GetComponent<Image>() : nullptr);
    Show(FirstTaBtnBtn, false);
}

void Novice::FirstTaBtn2() {
    Highlight(TaImage2.get());
    Show(FirstTaBtnBtn2, false);
}

void Novice::FirstClose() {
    if (!FirstTime(prefs::Fisrcl)) return;
    Show(Xinshoumf, true);
}

void Novice::FirstCloseBtn() {
    if (!FirstTime(prefs::FirstCloseBtnint)) return;
    Highlight(MoFa1.get());
    Show(FirstCloseBtnBtn, false);
}

void Novice::FirstMoFa() {
    if (!FirstTime(prefs::FirstMoFa)) return;
    Invoke("ShowNewMofa", kAimedSpellHintDelay);
}

void Novice::ShowNewMofa() { Show(FirstNewMoFa, true); }

void Novice::ShowNewMofaBtn() {
    Highlight(MoFaImage.get());
    Show(FirstNewMoFa, false);
}
