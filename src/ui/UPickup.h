// The battle's turret cards: makes the card of every owned turret on a cell slot or in
// the warehouse, unlocks cell slots the player buys, and runs the information panel a
// click on a card opens (statistics, upgrade, sale). One per battle scene; the scene
// creates it before GameManager, which calls the four placement operations.
//
// Layout it relies on (built in src/scenes/, listed in docs/interface.md):
// - `cells[i]` and `warehouse[i]` are places whose first child is the slot; a slot
//   holds at most one card, and "free" means it has no children.
// - A card is a copy of `instantiate`: child 0 the button (clicks open the panel),
//   child 1 the level text; it carries UDragMove.
// The names and child places are in names/ShopBarWidgets.h and names/ReinforceWidgets.h.
// - UIManager's `Reinforce` holds "Info" (with "Close" and "Content": "Picture" with
//   its "Level" text, "Describe", "Attack", "AttackSpeed", "Upgrade" with its "Price"
//   text, "Sell", and the upgrade's preview, see UpgradePreview.h) and "SellConfirm"
//   ("Text", "Confirm", "Cancel").
//
// The sale question ("SellConfirm") is about one turret as it was when asked: it goes
// away when the panel shows another card or closes, and when that turret's level
// changes (an upgrade, a test key), its card moves (a drag) or it is gone. Its Confirm
// pays what the turret it removes is worth at that moment.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/SceneInstance.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Template.h"

class UPickup : public Component {
public:
    // Only the first four warehouse places are used.
    static constexpr int kWarehouseSlots = 4;

    std::vector<ObjectRef> cells;
    std::vector<ObjectRef> warehouse;
    // Where the turret of a card on cell i stands: mount point i on the castle walls.
    std::vector<ObjectRef> mounts;
    // The turret card template.
    TemplateRef instantiate;
    // Turret pictures by kind index 0..5.
    std::vector<std::string> _Sprite;
    // Sale value of the turret last shown in the information panel.
    int SellCoin = 0;
    // The picture an unlocked cell slot shows.
    std::string TurretNumImage;
    // Cards the loader has put on cell slots in this scene.
    int TempTurretNum = 0;
    // Set once TempTurretNum reaches the unlocked slot count: later turrets go to the warehouse.
    bool TempTurretNumbool = false;
    static inline SceneInstance<UPickup> _Instance;

    void Awake() override;
    void Start() override;
    // Takes the sale question away once it no longer fits its turret.
    void LateUpdate() override;

    // Marks cell slots 0 .. "TurretNums" − 1 unlocked ("UCell", TurretNumImage). A
    // negative count (a hand edit) counts as 4.
    void TurretNum();
    // Buys one more cell slot for `unm` coins ("Short Coins" when too few, or when the
    // price is one no purchase can pay); the caller enforces the cap of 16.
    void TurretNum(std::int64_t unm);

    // Card of turret `ga` (kind index `ta`, picture `taimage`) into the first free
    // warehouse slot, deactivating the turret; nothing when the warehouse is full.
    void PickupWarehouse(GameObject& ga, int ta, int taimage);
    // Card into the first free unlocked cell slot; nothing when none is free.
    void NOPickupWarehouse(GameObject& ga, int ta, int taimage);
    // Card onto a cell slot, or into the warehouse once the loader has filled every
    // unlocked cell; exactly one card per call while any slot is free.
    void Pickup(GameObject& ga, int ta, int taimage);
    // Card onto the given slot; the turret's active state and the counters are left alone.
    void Pickup(GameObject& ui, GameObject& ga, int ta, int taimage);

    // Opens the information panel for turret `sender` whose card is `ui`.
    void OnClick(GameObject& sender, int image, GameObject& ui);
    // Fills the panel for turret `ga`, refreshes card `ui`'s level text and SellCoin.
    // A name of no turret kind leaves the panel's texts as they were.
    void SwitchTa(GameObject& ga, GameObject& ui);
    // What upgrading `turret` costs now, the Gold of its level row; none at its last
    // level or for a name of no turret kind.
    static std::optional<std::int64_t> UpgradePriceOf(const GameObject& turret);
    // What selling `turret` pays now: 60 % of the Gold of the levels up to its level
    // row's (the last row for a level past the table); 0 for a name of no turret kind.
    static int SaleValueOf(const GameObject& turret);

    // Moves the turret of `card` to the mount point of the cell slot the card lies on;
    // nothing for a card elsewhere.
    void MountTurret(GameObject& card);
    // The turret a card stands for, or null.
    static GameObject* TurretOf(const GameObject& card);

    // Where the card of `turret` lies: "cell N" or "depot N" (0-based place index), or
    // empty when it has no card on a slot (none made, or being dragged).
    std::string SlotOf(const GameObject& turret) const;
    // The turret the information panel shows (its range ring is up), or null.
    GameObject* Selected() const { return selected_.get(); }
    // The name of the panel in front ("NoCoin", "Over", "Purchase", "Reinforce"), or
    // empty when none of them is open.
    static std::string OpenPanel();

private:
    // The turret the sale question asks about, as it stood when asked.
    struct SaleQuestion {
        ObjectRef turret;
        ObjectRef card;
        ObjectRef slot;
        int level = 0;
    };

    GameObject* SlotAt(const std::vector<ObjectRef>& places, int index) const;
    GameObject* FreeWarehouseSlot() const;
    int CellIndexOf(const GameObject& slot) const;
    GameObject* FreeCellSlot() const;
    GameObject& MakeCard(GameObject& ga, int ta, int taimage, GameObject& slot);
    void BindCardButton(GameObject& card, GameObject& ga, int taimage);
    void CloseInfo();
    void Upgrade(const ObjectRef& sender, const ObjectRef& ui);
    void Sell(const ObjectRef& sender, const ObjectRef& ui);
    void ConfirmSale(const ObjectRef& sender, const ObjectRef& ui);
    void CancelSale();
    bool SaleAllowed(GameObject& sender) const;
    bool QuestionStillFits() const;
    void HideSaleQuestion();
    // The range ring of the selected turret shows until the panel closes.
    void Select(GameObject* turret);

    ObjectRef selected_;
    std::optional<SaleQuestion> question_;
};
