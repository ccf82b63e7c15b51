/*
 * Carries a turret card through press, drag and release, and keeps its tag, its turret's active
 * state and its stored place in step. OnPointerDown notes the slot in Instead_gameObject and lifts
 * the card onto the drag layer, OnDrag moves it, and OnPointerUp hands what lies under the pointer
 * to Drop, which picks a case by tag. The tag is the state the rest follows: Swoptrue and
 * Swopfalse set it, and Update stores the place from it.
 */
#include "ui/UDragMove.h"

#include <string>

#include "battle/GameManager.h"
#include "names/BattleCanvasWidgets.h"
#include "names/Messages.h"
#include "names/ShopBarWidgets.h"
#include "names/Tags.h"
#include "platform/GameObject.h"
#include "platform/Store.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"
#include "progress/PrefKeys.h"
#include "ui/UPickup.h"

namespace {

// A lifted card is drawn a little smaller, so the slot under it stays visible.
constexpr float kLiftedScale = 0.8f;

bool IsPrimary(const PointerEventData& data) { return data.button == PointerButton::Left; }

}  // namespace

void UDragMove::Start() {
    if (GameObject* main = GameObject::Find(widgets::drag_layer::kRoot))
        if (Transform* layer = main->transform().Find(widgets::drag_layer::kLayer)) InitCanvas = &layer->gameObject();
}

void UDragMove::Update() {
    GameObject* turret = Ta.get();
    if (!turret) return;
    int place = gameObject().CompareTag(tags::shop::kCardInWarehouse) ? prefs::kPlaceWarehouse : prefs::kPlaceCell;
    PlayerPrefs::SetInt(prefs::TurretKeys::PlaceKeyFor(turret->name()), place);
}

void UDragMove::SetTa(ObjectRef ga) { Ta = ga; }

void UDragMove::Swopfalse() {
    gameObject().SetTag(std::string(tags::shop::kCardInWarehouse));
    if (GameObject* turret = Ta.get()) turret->SetActive(false);
}

void UDragMove::Swoptrue() {
    if (GameObject* turret = Ta.get()) turret->SetActive(true);
    gameObject().SetTag(std::string(tags::shop::kCardOnCell));
}

// ---------------------------------------------------------------------------------
// Press, drag, release

void UDragMove::OnPointerDown(PointerEventData& data) {
    if (!IsPrimary(data)) return;
    transform().SetLocalScale(glm::vec3(kLiftedScale));
    Transform* slot = transform().parent();
    // The slot is noted before the card moves to the drag layer; afterwards its parent would be
    // the layer, and ReturnToSlot and SwapWith would have no slot to give back.
    Instead_gameObject = slot ? &slot->gameObject() : nullptr;
    if (GameObject* layer = InitCanvas.get()) RectTransform::Of(gameObject()).SetParent(*layer, true);
    // If the lifted card still blocked raycasts, it would itself be the widget hit at the release;
    // switched off, the slot or card beneath is found.
    SetCatchesPointer(false);
    ShowParts(false);
}

void UDragMove::OnDrag(PointerEventData& data) {
    if (!IsPrimary(data)) return;
    // The pointer gives x and y; the card keeps its own depth.
    transform().SetPosition(glm::vec3(data.position, transform().position().z));
}

void UDragMove::OnPointerUp(PointerEventData& data) {
    if (!IsPrimary(data)) return;
    transform().SetLocalScale(glm::vec3(1.0f));
    GameObject* hit = data.pointerCurrentRaycast.gameObject.get();
    GameManager::DebugLog(hit ? hit->name() : "null");
    Drop(DropTarget(hit));
    SetCatchesPointer(true);
    // The stretch comes after Drop because it fits the card to the parent that Drop gave it.
    RectTransform::Of(gameObject()).StretchToFillParent();
    ShowParts(true);
}

GameObject* UDragMove::DropTarget(GameObject* hit) {
    for (GameObject* o = hit; o; o = o->transform().parent() ? &o->transform().parent()->gameObject() : nullptr)
        if (o->GetComponent<UDragMove>()) return o;
    return hit;
}

void UDragMove::Drop(GameObject* target) {
    // A release over nothing or over the card itself is no move, so the tag and the turret stay as
    // they were.
    if (!target || target == &gameObject()) return ReturnToSlot();
    if (target->CompareTag(tags::shop::kCell)) {
        MoveInto(*target);
        Swoptrue();
        Remount(gameObject());
    } else if (target->CompareTag(tags::shop::kDepot)) {
        if (target->transform().childCount() > 0) {
            GameManager::DebugLog("仓库");
            return ReturnToSlot();
        }
        GameManager::DebugLog("仓库无东西");
        GameManager::DebugLog("仓库");
        MoveInto(*target);
        Swopfalse();
    } else if (target->CompareTag(tags::shop::kCardOnCell)) {
        // Only a card coming from the warehouse changes sides with the other; between two cell
        // cards the tags and turrets stay, and just the slots are exchanged.
        if (gameObject().CompareTag(tags::shop::kCardInWarehouse)) {
            GameManager::DebugLog("当前炮塔位置有东西");
            target->BroadcastMessage(messages::card::Swopfalse);
            gameObject().BroadcastMessage(messages::card::Swoptrue);
        }
        SwapWith(*target);
    } else if (target->CompareTag(tags::shop::kCardInWarehouse)) {
        if (!gameObject().CompareTag(tags::shop::kCardInWarehouse)) {
            GameManager::DebugLog("仓库当前位置有东西");
            target->BroadcastMessage(messages::card::Swoptrue);
            gameObject().BroadcastMessage(messages::card::Swopfalse);
        }
        SwapWith(*target);
    } else {
        ReturnToSlot();
    }
}

// The other card takes the slot this one came from; this one takes the other's.
void UDragMove::SwapWith(GameObject& card) {
    // Read before the other card is moved: after SetParent its parent would be this card's old
    // slot, and both cards would end there.
    Transform* theirSlot = card.transform().parent();
    if (GameObject* mine = Instead_gameObject.get()) {
        RectTransform& rect = RectTransform::Of(card);
        rect.SetParent(*mine, false);
        rect.StretchToFillParent();
    }
    if (theirSlot) MoveInto(theirSlot->gameObject());
    // Both cards have changed slots, so MountTurret is called for each.
    Remount(card);
    Remount(gameObject());
}

void UDragMove::ReturnToSlot() {
    if (GameObject* slot = Instead_gameObject.get()) MoveInto(*slot);
}

void UDragMove::MoveInto(GameObject& slot) { RectTransform::Of(gameObject()).SetParent(slot, false); }

// The button and the level text, the card's first two children.
void UDragMove::ShowParts(bool shown) {
    Transform& card = transform();
    for (int i = 0; i < widgets::card::kShownWhileResting && i < card.childCount(); ++i) card.GetChild(i).gameObject().SetActive(shown);
}

void UDragMove::SetCatchesPointer(bool catches) {
    CanvasGroup* group = GetComponent<CanvasGroup>();
    // A card built without a CanvasGroup gets one at its first press.
    if (!group) group = &gameObject().AddComponent<CanvasGroup>();
    group->blocksRaycasts = catches;
}

void UDragMove::Remount(GameObject& card) const {
    if (UPickup* pickup = UPickup::_Instance.get()) pickup->MountTurret(card);
}
