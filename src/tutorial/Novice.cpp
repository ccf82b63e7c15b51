#include "tutorial/Novice.h"

#include "names/Messages.h"
#include "names/ShopBarWidgets.h"
#include "platform/GameObject.h"
#include "platform/ui/Image.h"
#include "progress/PrefKeys.h"
#include "tutorial/RectGuidanceController.h"

namespace {

void Show(const ObjectRef& object, bool shown) {
    if (GameObject* o = object.get()) o->SetActive(shown);
}

// The card badge in the cell `place`: its slot, the card in it, the card's badge; null
// where one is missing.
GameObject* ChildAt(GameObject* parent, int index) {
    if (!parent || parent->transform().childCount() <= index) return nullptr;
    return &parent->transform().GetChild(index).gameObject();
}
GameObject* BadgeInCell(GameObject* place) {
    GameObject* slot = ChildAt(place, widgets::shop_bar::kSlotChild);
    GameObject* card = ChildAt(slot, widgets::shop_bar::kCardChild);
    return ChildAt(card, widgets::card::kBadgeChild);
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
    GameObject* button = BadgeInCell(TaImage1.get());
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
    Invoke(messages::tutorial::ShowNewMofa, kAimedSpellHintDelay);
}

void Novice::ShowNewMofa() { Show(FirstNewMoFa, true); }

void Novice::ShowNewMofaBtn() {
    Highlight(MoFaImage.get());
    Show(FirstNewMoFa, false);
}
