#include "scenes/panels/UnderEndPanel.h"

#include <vector>

#include "names/BattleCanvasWidgets.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/PointerEventData.h"
#include "progress/PrefKeys.h"
#include "progress/Wallet.h"
#include "scenes/panels/PanelClosing.h"
#include "spells/Magic3.h"
#include "spells/Magic3Plan.h"
#include "spells/Magic4.h"
#include "spells/Magic4Plan.h"
#include "ui/AndroidTouch.h"
#include "ui/UDragMove.h"

namespace {

// Enough rounds for every panel there is to close, a panel opened by a close included.
constexpr int kMostRounds = 16;

// The open panels with a close button under `root`, the one drawn last first (a panel's
// own parts, such as the sale question over the information panel, before the panel),
// leaving out `keep` and what lies in it.
void OpenPanels(GameObject& root, const GameObject& keep, std::vector<Button*>& closes) {
    if (&root == &keep || !root.activeInHierarchy()) return;
    Transform& parent = root.transform();
    for (int n = parent.childCount() - 1; n >= 0; --n) OpenPanels(parent.GetChild(n).gameObject(), keep, closes);
    if (const EscapeClose* mark = root.GetComponent<EscapeClose>())
        if (Button* close = mark->close.get()) closes.push_back(close);
}

}  // namespace

void ClearUnderEndPanel::OnEnable() {
    Transform* canvas = transform().parent();
    if (!canvas) return;
    ClosePanels();
    under_end_panel::DropDraggedCards();
    under_end_panel::CancelHeldAims();
    if (keepFieldOff)
        if (AndroidTouch* touch = AndroidTouch::_Instance.get()) touch->UIBool = false;
}

void ClearUnderEndPanel::ClosePanels() {
    GameObject& canvas = transform().parent()->gameObject();
    for (int round = 0; round < kMostRounds; ++round) {
        std::vector<Button*> closes;
        OpenPanels(canvas, gameObject(), closes);
        if (closes.empty()) return;
        // One at a time: a close may close more than its own panel.
        closes.front()->onClick.Invoke();
    }
}

namespace under_end_panel {

void DropDraggedCards() {
    GameObject* layer = GameObject::Find(widgets::drag_layer::kPath);
    if (!layer) return;
    std::vector<UDragMove*> dragged;
    Transform& lifted = layer->transform();
    for (int n = 0; n < lifted.childCount(); ++n)
        if (UDragMove* card = lifted.GetChild(n).gameObject().GetComponent<UDragMove>()) dragged.push_back(card);
    for (UDragMove* card : dragged) {
        // A release over nothing puts the card back where it was lifted from.
        PointerEventData release;
        release.button = PointerButton::Left;
        card->OnPointerUp(release);
        // The event system drops a press on an object that is deactivated, so the
        // player's real release later moves nothing.
        GameObject& object = card->gameObject();
        object.SetActive(false);
        object.SetActive(true);
    }
}

namespace {

template <class Plan, class Spell>
void CancelHeldAim() {
    Plan* plan = Plan::_Instance.get();
    Spell* spell = Spell::_Instance.get();
    if (!plan || !spell || !plan->keydown || !plan->fire) return;
    Destroy(plan->fire.get());
    plan->fire = ObjectRef{};
    prefs::Credit(prefs::Energy, spell->Expend);
}

}  // namespace

void CancelHeldAims() {
    CancelHeldAim<Magic3Plan, Magic3>();
    CancelHeldAim<Magic4Plan, Magic4>();
}

}  // namespace under_end_panel
