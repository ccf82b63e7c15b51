/*
 * Turns each turret the player gets into a card in a slot, and runs the panel that upgrades or
 * sells the turret behind a card. MakeCard builds the card, links it to its turret and sets the
 * turret on the mount of its cell. A click on the card's badge opens the panel through OnClick,
 * which binds the panel's buttons to that turret and lets SwitchTa fill in the values. A sale
 * takes two steps: Sell records a question, and ConfirmSale pays for the turret and removes it.
 * Levels are read from the store by the turret's name, so the name must identify the turret.
 */
#include "ui/UPickup.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "battle/GameManager.h"
#include "names/Messages.h"
#include "names/ReinforceWidgets.h"
#include "names/ShopBarWidgets.h"
#include "names/Tags.h"
#include "names/Texts.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progress/PrefKeys.h"
#include "progress/Wallet.h"
#include "sound/Audioman.h"
#include "turrets/TurretLevels.h"
#include "tutorial/Novice.h"
#include "ui/UDragMove.h"
#include "ui/UIManager.h"
#include "ui/UpgradePreview.h"

namespace {

namespace panel_names = widgets::reinforce;
namespace card_names = widgets::card;
namespace bar_names = widgets::shop_bar;

// MakeCard parents the card to its slot, so a child is the only sign that a slot is taken; no
// separate record is kept.
bool IsFree(const GameObject& slot) { return slot.transform().childCount() == 0; }

// The unlocked cell count; a hand-edited negative count reads as the first run's 4.
int UnlockedCells() {
    return prefs::TurretNums.GetAtLeast(0, prefs::TurretNums.defaultValue, "a cell count of 0 or more");
}

Text* TextOf(GameObject& object) { return object.GetComponent<Text>(); }

// Accepts null, so the result of PanelPart can be passed straight in and a missing label is
// skipped.
void SetText(GameObject* object, const std::string& text) {
    if (!object) return;
    if (Text* label = TextOf(*object)) label->text = text;
}

void SetCardLevel(GameObject& card, int level) {
    if (card.transform().childCount() > card_names::kLevelChild)
        SetText(&card.transform().GetChild(card_names::kLevelChild).gameObject(),
                texts::battle::kCardLevel.With(level));
}

}  // namespace

void UPickup::Awake() { _Instance = this; }

// Marks the cells already unlocked in the store before any new one is bought.
void UPickup::Start() { TurretNum(); }

// ---------------------------------------------------------------------------------
// Cell slots

void UPickup::TurretNum() {
    // The stored count may exceed the cells placed in the scene: 16 unlocked with 12 places marks
    // 12.
    const int unlocked = std::min(UnlockedCells(), static_cast<int>(cells.size()));
    for (int i = 0; i < unlocked; ++i) {
        GameObject* slot = SlotAt(cells, i);
        if (!slot) continue;
        if (Image* picture = slot->GetComponent<Image>()) picture->sprite = TurretNumImage;
        // The tag, not the picture, is what tells an unlocked cell from a locked one when the slot
        // is clicked.
        slot->SetTag(std::string(tags::shop::kCell));
    }
}

// Buys one more cell for `unm` coins. Payment comes first, so a refusal leaves the count, the
// pictures and PTLV as they were.
void UPickup::TurretNum(std::int64_t unm) {
    UIManager* ui = UIManager::_Instance.get();
    if (!prefs::TryPay(prefs::Coin, unm)) {
        GameManager::DebugLog("金币不足");
        if (ui) ui->ShowMessage(texts::message::kShortCoins.english);
        return;
    }
    // The sum is made in 64 bits and then limited to the int range, so the largest stored count
    // cannot overflow.
    const int unlocked = prefs::SaturateToInt(static_cast<std::int64_t>(UnlockedCells()) + 1);
    prefs::TurretNums.Set(unlocked);
    TurretNum();
    // PTLV mirrors the stored count minus 3: going from 4 cells to 5 makes it 2.
    if (ui) ui->PTLV = unlocked - 3;
}

// ---------------------------------------------------------------------------------
// Placement

GameObject* UPickup::SlotAt(const std::vector<ObjectRef>& places, int index) const {
    // The slot is a child of the listed place, not the place itself. The negative check must
    // precede the cast to size_t, which would turn -1 into a huge index. Null means no such slot,
    // and callers skip it.
    if (index < 0 || index >= static_cast<int>(places.size())) return nullptr;
    GameObject* place = places[static_cast<size_t>(index)].get();
    if (!place || place->transform().childCount() <= bar_names::kSlotChild) return nullptr;
    return &place->transform().GetChild(bar_names::kSlotChild).gameObject();
}

// The lowest free index wins; null means the warehouse is full or its slots are missing.
GameObject* UPickup::FreeWarehouseSlot() const {
    for (int i = 0; i < kWarehouseSlots; ++i)
        if (GameObject* slot = SlotAt(warehouse, i); slot && IsFree(*slot)) return slot;
    return nullptr;
}

// Stops at the unlocked count, so an empty but locked cell is not offered.
GameObject* UPickup::FreeCellSlot() const {
    const int unlocked = std::min(UnlockedCells(), static_cast<int>(cells.size()));
    for (int i = 0; i < unlocked; ++i)
        if (GameObject* slot = SlotAt(cells, i); slot && IsFree(*slot)) return slot;
    return nullptr;
}

GameObject& UPickup::MakeCard(GameObject& ga, int ta, int taimage, GameObject& slot) {
    // New cards appear at the spawn point, UPickup's first child, then move to the slot.
    Transform& own = transform();
    // Without a spawn child the card starts at this object itself.
    GameObject* spawn =
        own.childCount() > bar_names::kNewCardChild ? &own.GetChild(bar_names::kNewCardChild).gameObject() : &gameObject();
    GameObject& card = Instantiate(instantiate, spawn->transform().position(), spawn->transform().rotation(), spawn);
    // `ta` counts from 0 and card names from 1, so `ta` 0 gives the name for 1.
    card.SetName(card_names::Name(ta + 1));
    // An image number outside _Sprite leaves the copy's own picture in place.
    if (Image* picture = card.GetComponent<Image>();
        picture && taimage >= 0 && taimage < static_cast<int>(_Sprite.size()))
        picture->sprite = _Sprite[static_cast<size_t>(taimage)];
    SetCardLevel(card, turret_levels::StoredLevel(ga.name()));
    card.BroadcastMessage(messages::card::SetTa, ObjectRef(&ga));
    BindCardButton(card, ga, taimage);
    RectTransform& rect = RectTransform::Of(card);
    rect.SetParent(slot, false);
    // Made at the spawn point with the world's scale; in its slot it takes the slot's.
    card.transform().SetLocalScale(glm::vec3(1.0f));
    rect.StretchToFillParent();
    // Has to come after the parenting and the SetTa message: MountTurret finds the cell through
    // the card's parent and the turret through the card's UDragMove.
    MountTurret(card);
    return card;
}

void UPickup::BindCardButton(GameObject& card, GameObject& ga, int taimage) {
    if (card.transform().childCount() <= card_names::kBadgeChild) return;
    Button* button = card.transform().GetChild(card_names::kBadgeChild).gameObject().GetComponent<Button>();
    if (!button) return;
    Ref<UPickup> self(this);
    ObjectRef turret(&ga);
    ObjectRef cardRef(&card);
    // The references are tested at click time, because a sale destroys both turret and card. The
    // sound plays even when they are gone.
    button->onClick.AddListener([self, turret, taimage, cardRef] {
        if (self && turret && cardRef) self->OnClick(*turret, taimage, *cardRef);
        Audioman::PlayButtonSound();
    });
}

void UPickup::PickupWarehouse(GameObject& ga, int ta, int taimage) {
    // The slot is looked up before the turret is switched off, so a full warehouse changes
    // nothing.
    GameObject* slot = FreeWarehouseSlot();
    if (!slot) return;
    ga.SetActive(false);
    MakeCard(ga, ta, taimage, *slot).SetTag(std::string(tags::shop::kCardInWarehouse));
}

void UPickup::NOPickupWarehouse(GameObject& ga, int ta, int taimage) {
    GameObject* slot = FreeCellSlot();
    if (!slot) return;
    MakeCard(ga, ta, taimage, *slot);
    // Counts only turrets that really got a card; with no free cell the method has already
    // returned.
    ++TempTurretNum;
}

// Cells are filled first. Once TempTurretNum equals the unlocked count, the flag sends later
// turrets to the warehouse. With 4 cells and a count from 0, the fourth turret sets the flag and
// the fifth is stored; if the warehouse is full, a free cell is tried instead.
void UPickup::Pickup(GameObject& ga, int ta, int taimage) {
    bool stored = false;
    if (TempTurretNumbool && FreeWarehouseSlot()) {
        PickupWarehouse(ga, ta, taimage);
        stored = true;
    }
    if (!stored) NOPickupWarehouse(ga, ta, taimage);
    if (TempTurretNum == UnlockedCells()) TempTurretNumbool = true;
}

// The caller names the slot `ui`, so no free slot is searched for, and TempTurretNum and the
// turret's active state stay untouched.
void UPickup::Pickup(GameObject& ui, GameObject& ga, int ta, int taimage) {
    GameObject& card = MakeCard(ga, ta, taimage, ui);
    if (ui.tag().find(tags::shop::kDepot) != std::string::npos) card.SetTag(std::string(tags::shop::kCardInWarehouse));
}

// ---------------------------------------------------------------------------------
// Mount points

int UPickup::CellIndexOf(const GameObject& slot) const {
    // Compares slots by identity. A warehouse slot gives -1, which is how MountTurret tells it
    // from a cell.
    for (int i = 0; i < static_cast<int>(cells.size()); ++i)
        if (SlotAt(cells, i) == &slot) return i;
    return -1;
}

// Null when the card has no UDragMove or its turret is gone.
GameObject* UPickup::TurretOf(const GameObject& card) {
    UDragMove* drag = card.GetComponent<UDragMove>();
    return drag ? drag->Ta.get() : nullptr;
}

// cells and mounts run in parallel: a card in cell 2 puts its turret at mount 2. A card in the
// warehouse leaves the turret where it is. Only the position is copied, not the rotation.
void UPickup::MountTurret(GameObject& card) {
    Transform* slot = card.transform().parent();
    if (!slot) return;
    int cell = CellIndexOf(slot->gameObject());
    if (cell < 0 || cell >= static_cast<int>(mounts.size())) return;
    GameObject* mount = mounts[static_cast<size_t>(cell)].get();
    GameObject* turret = TurretOf(card);
    if (mount && turret) turret->transform().SetPosition(mount->transform().position());
}

// ---------------------------------------------------------------------------------
// Queries

std::string UPickup::SlotOf(const GameObject& turret) const {
    auto search = [&](const std::vector<ObjectRef>& places, int count, const char* word) -> std::string {
        for (int i = 0; i < count; ++i) {
            GameObject* slot = SlotAt(places, i);
            if (!slot || IsFree(*slot)) continue;
            if (TurretOf(slot->transform().GetChild(bar_names::kCardChild).gameObject()) == &turret) return word + std::to_string(i);
        }
        return "";
    };
    // Searches all cells, locked ones included, before the warehouse. The result reads like "cell
    // 0" or "depot 2", and is empty when no card holds the turret.
    std::string cell = search(cells, static_cast<int>(cells.size()), "cell ");
    return cell.empty() ? search(warehouse, kWarehouseSlots, "depot ") : cell;
}

std::string UPickup::OpenPanel() {
    UIManager* ui = UIManager::_Instance.get();
    if (!ui) return "";
    // The order decides when several panels are open: a message over the information panel reports
    // the message panel.
    for (const ObjectRef& panel : {ui->NoCoin, ui->Over, ui->Purchase, ui->Reinforce})
        if (panel && panel->activeInHierarchy()) return panel->name();
    return "";
}

// ---------------------------------------------------------------------------------
// Information panel

namespace {

// The kind digit of a turret name "T1".."T6" followed by anything, else 0.
int KindOf(const std::string& turretName) {
    // Only the one digit after T counts: "T3x" gives 3, "T12" gives 1 and "T7" gives 0.
    if (turretName.size() < 2 || turretName[0] != 'T' || turretName[1] < '1' || turretName[1] > '6') return 0;
    return turretName[1] - '0';
}

// The row the upgrade of `turret` (of kind 1..6) reaches; none at its last level.
std::optional<TurretLevelRow2> NextLevelRow(int kind, const GameObject& turret) {
    const int level = turret_levels::StoredLevel(turret.name());
    if (turret_levels::AtLastLevel(kind, level)) return std::nullopt;
    return turret_levels::RowOf(kind, level + 1);
}

GameObject* PanelPart(const ObjectRef& panel, std::string_view path) {
    if (!panel) return nullptr;
    Transform* part = panel->transform().Find(path);
    return part ? &part->gameObject() : nullptr;
}

// Removes every handler of the button at `path` and binds `handler`.
void Rebind(const ObjectRef& panel, std::string_view path, std::function<void()> handler) {
    GameObject* part = PanelPart(panel, path);
    Button* button = part ? part->GetComponent<Button>() : nullptr;
    if (!button) return;
    // The panel's buttons serve every turret in turn. Without the clearing, opening the panel for
    // two turrets would make one upgrade click act on both.
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(std::move(handler));
}

// An empty reference stands for a missing UIManager; PanelPart accepts it, so callers need no
// check of their own.
ObjectRef Reinforce() {
    UIManager* ui = UIManager::_Instance.get();
    return ui ? ui->Reinforce : ObjectRef();
}

// The debug log of a sale value: the Gold of each level summed, up to the last row.
void LogSaleSum(int kind, int level) {
    if (!GameManager::DebugOn()) return;
    for (int l = 1; l <= level; ++l) {
        if (std::optional<TurretLevelRow2> row = turret_levels::RowOf(kind, l))
            GameManager::DebugLogWarning(std::to_string(row->Gold));
        // Tested after the row is logged, so the last level is included and a larger `level` ends
        // there too.
        if (turret_levels::AtLastLevel(kind, l)) return;
    }
}

// In the tutorial, the first close of the panel brings the tutorial's next hint.
void ShowTutorialCloseHint() {
    Novice* tutorial = Novice::_Instance.get();
    if (GameObject* hint = tutorial ? tutorial->NewbieClose.get() : nullptr) hint->SetActive(true);
}

}  // namespace

void UPickup::OnClick(GameObject& sender, int image, GameObject& ui) {
    ObjectRef panel = Reinforce();
    if (!panel) return;
    panel->SetActive(true);
    if (GameObject* picture = PanelPart(panel, panel_names::kPictureIn))
        if (Image* shown = picture->GetComponent<Image>();
            shown && image >= 0 && image < static_cast<int>(_Sprite.size()))
            shown->sprite = _Sprite[static_cast<size_t>(image)];
    // Drops a sale question left over from the turret shown before.
    HideSaleQuestion();
    Ref<UPickup> self(this);
    ObjectRef turret(&sender);
    ObjectRef card(&ui);
    Rebind(panel, panel_names::kCloseIn, [self] {
        if (self) self->CloseInfo();
    });
    Rebind(panel, panel_names::kUpgradeIn, [self, turret, card] {
        if (self) self->Upgrade(turret, card);
    });
    Rebind(panel, panel_names::kSellIn, [self, turret, card] {
        if (self) self->Sell(turret, card);
    });
    Select(&sender);
    SwitchTa(sender, ui);
}

// Fills the panel when it opens and again after an upgrade. A name of no known kind, or a level
// without a row, is logged and leaves the panel's texts unchanged.
void UPickup::SwitchTa(GameObject& ga, GameObject& ui) {
    int kind = KindOf(ga.name());
    if (kind == 0) return GameManager::DebugLog(ga.name());
    std::optional<TurretLevelRow2> row = turret_levels::RowOf(kind, turret_levels::StoredLevel(ga.name()));
    if (!row) return GameManager::DebugLog(ga.name());
    ObjectRef panel = Reinforce();
    SetText(PanelPart(panel, panel_names::kDescribeIn), row->Describe);
    SetText(PanelPart(panel, panel_names::kLevelIn), texts::turret::kLevel.With(row->LV));
    SetText(PanelPart(panel, panel_names::kAttackIn), upgrade_preview::PlainNumber(row->Attack));
    SetText(PanelPart(panel, panel_names::kAttackSpeedIn), upgrade_preview::PlainNumber(row->AttackSpeed));
    // The price of the next level stands in the row of the current one, so a level 2 turret shows
    // the Gold of row 2.
    SetText(PanelPart(panel, panel_names::kUpgradePriceIn), std::to_string(row->Gold));
    // At the last level the next row is none, and the preview gets that instead of a row.
    if (GameObject* shown = panel.get()) upgrade_preview::Show(*shown, *row, NextLevelRow(kind, ga));
    LogSaleSum(kind, row->LV);
    SellCoin = SaleValueOf(ga);
    SetCardLevel(ui, row->LV);
    GameManager::DebugLog("塔" + std::to_string(kind));
}

std::optional<std::int64_t> UPickup::UpgradePriceOf(const GameObject& turret) {
    const int kind = KindOf(turret.name());
    const int level = turret_levels::StoredLevel(turret.name());
    // Kind 0 is ruled out first, so the level table is asked only about kinds 1 to 6.
    if (kind == 0 || turret_levels::AtLastLevel(kind, level)) return std::nullopt;
    std::optional<TurretLevelRow2> row = turret_levels::RowOf(kind, level);
    if (!row) return std::nullopt;
    return row->Gold;
}

int UPickup::SaleValueOf(const GameObject& turret) {
    const int kind = KindOf(turret.name());
    std::optional<TurretLevelRow2> row = turret_levels::RowOf(kind, turret_levels::StoredLevel(turret.name()));
    return row ? turret_levels::SaleValue(kind, row->LV) : 0;
}

void UPickup::CloseInfo() {
    // The stored flag lets the hint appear on the first close only, also across later runs.
    if (prefs::InitClose.Get() == 0) {
        prefs::InitClose.Set(1);
        ShowTutorialCloseHint();
    }
    HideSaleQuestion();
    if (GameObject* panel = Reinforce().get()) panel->SetActive(false);
    Select(nullptr);
    Audioman::PlayButtonSound();
}

// Takes no coins itself; it only sends the turret the Upgrades message.
void UPickup::Upgrade(const ObjectRef& sender, const ObjectRef& ui) {
    GameObject* turret = sender.get();
    if (!turret) return;
    if (turret->activeSelf()) {
        turret->BroadcastMessage(messages::turret::Upgrades);
    } else {
        // A stored turret is inactive and would not hear the message.
        turret->SetActive(true);
        turret->BroadcastMessage(messages::turret::Upgrades);
        // Back to inactive, or a stored turret would stay active in the battle.
        turret->SetActive(false);
    }
    // Redrawn after the message because SwitchTa reads the stored level, so the panel shows
    // whatever level the turret has now.
    if (GameObject* card = ui.get()) SwitchTa(*turret, *card);
    Audioman::PlayButtonSound();
}

// Only asks; nothing is sold until ConfirmSale runs. The question keeps the card's slot and the
// turret's level, so a later change to either can be noticed.
void UPickup::Sell(const ObjectRef& sender, const ObjectRef& ui) {
    ObjectRef panel = Reinforce();
    GameObject* turret = sender.get();
    GameObject* card = ui.get();
    if (!turret || !card) return;
    SellCoin = SaleValueOf(*turret);
    Transform* slot = card->transform().parent();
    question_ = SaleQuestion{sender, ui, ObjectRef(slot ? &slot->gameObject() : nullptr),
                             turret_levels::StoredLevel(turret->name())};
    if (GameObject* confirm = PanelPart(panel, panel_names::kSellConfirm)) confirm->SetActive(true);
    SetText(PanelPart(panel, panel_names::kSellTextIn), texts::turret::kSellFor.With(SellCoin));
    Ref<UPickup> self(this);
    Rebind(panel, panel_names::kConfirmIn, [self, sender, ui] {
        if (self) self->ConfirmSale(sender, ui);
    });
    Rebind(panel, panel_names::kCancelIn, [self] {
        if (self) self->CancelSale();
    });
    Audioman::PlayButtonSound();
}

void UPickup::CancelSale() {
    HideSaleQuestion();
    Audioman::PlayButtonSound();
}

void UPickup::LateUpdate() {
    // The test for a question must come first, since QuestionStillFits reads question_ unchecked.
    if (question_ && !QuestionStillFits()) HideSaleQuestion();
}

// The question holds only while its box is visible, both objects exist, and slot and level are
// unchanged. Asked at level 2, an upgrade to 3 withdraws it, because the price shown was for level
// 2. A card without a slot fails too.
bool UPickup::QuestionStillFits() const {
    const GameObject* shown = PanelPart(Reinforce(), panel_names::kSellConfirm);
    const GameObject* turret = question_->turret.get();
    const GameObject* card = question_->card.get();
    if (!shown || !shown->activeInHierarchy() || !turret || !card) return false;
    const Transform* slot = card->transform().parent();
    return slot && &slot->gameObject() == question_->slot.get() &&
           turret_levels::StoredLevel(turret->name()) == question_->level;
}

// May be called with no question open; it then just keeps the box hidden.
void UPickup::HideSaleQuestion() {
    question_.reset();
    if (GameObject* confirm = PanelPart(Reinforce(), panel_names::kSellConfirm)) confirm->SetActive(false);
}

// The sale is refused in the tutorial run and for the last turret under Gun, which in
// our scene holds nothing but turrets.
bool UPickup::SaleAllowed(GameObject& sender) const {
    if (prefs::Init.Get() == prefs::kInitTutorial) return false;
    Transform* container = sender.transform().parent();
    GameManager* bootstrap = GameManager::_Instance.get();
    bool underGun = bootstrap && bootstrap->Gun && container == &bootstrap->Gun->transform();
    // The turret for sale is itself one of the children, so a count of 1 means it is the last. A
    // turret with another parent skips this test.
    if (underGun && container->childCount() <= 1) {
        GameManager::DebugLog("最后一个塔不能出售");
        return false;
    }
    return true;
}

// Coins are paid only once the inventory has let the turret go, so a name it cannot
// read refuses the sale instead of paying for a turret that stays owned. The value is
// the removed turret's own, read before it goes.
void UPickup::ConfirmSale(const ObjectRef& sender, const ObjectRef& ui) {
    GameObject* turret = sender.get();
    GameManager* bootstrap = GameManager::_Instance.get();
    const int value = turret ? SaleValueOf(*turret) : 0;
    // RemoveT stands last because it changes the inventory; the checks before it must all pass
    // first.
    bool sold = turret && bootstrap && SaleAllowed(*turret) && bootstrap->RemoveT(*turret);
    if (!sold) {
        if (UIManager* manager = UIManager::_Instance.get()) manager->ShowMessage(texts::message::kCantSell.english);
        // A refused sale leaves the question and the panel open.
        return Audioman::PlayButtonSound();
    }
    prefs::Credit(prefs::Coin, value);
    Destroy(turret);
    // The card is its slot's child, so the slot counts as free once the card is gone.
    Destroy(ui.get());
    HideSaleQuestion();
    if (GameObject* panel = Reinforce().get()) panel->SetActive(false);
    Select(nullptr);
    Audioman::PlayButtonSound();
}

// The ring is the turret's child "RangeRing", hidden while the turret is not selected.
void UPickup::Select(GameObject* turret) {
    auto showRing = [](GameObject* owner, bool shown) {
        if (!owner) return;
        if (Transform* ring = owner->transform().Find("RangeRing")) ring->gameObject().SetActive(shown);
    };
    // The old ring is hidden before the new one is shown; in the other order, selecting the same
    // turret again would hide its ring. Null only clears the selection.
    showRing(selected_.get(), false);
    selected_ = turret;
    showRing(turret, true);
}
