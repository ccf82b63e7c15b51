// The battle scene's interface singleton: it owns the panels (the main menu with its
// three tabs, the turret information and purchase panels, the castle and spell upgrade
// panels, the game-over panel, the one-line message panel, the boss banner) and sells
// the permanent upgrades: the castle tier, cell slots, castle hit points, the energy
// limit and the spell levels. Every price is paid in "Coin"; a refused purchase shows
// one message ("Short Coins", "Unfulfilled terms") and changes nothing. The levels live
// in the store; PTLV, CBLV and MFLV mirror them for the tier requirements.
//
// Layout it relies on (built in src/scenes/, listed in docs/interface.md; the names and
// child places are in names/MainMenuWidgets.h and names/BattleCanvasWidgets.h):
// - `Main`'s object is the menu; its children 2, 3, 4 carry the tab toggles of "FYT"
//   (turrets), "MF" (spells) and "CB" (castle).
// - `Castle`'s first child holds "Tier" ("Picture", "Requirements", "Life", "Energy",
//   "Damage", "Upgrade" with its "Price") and the rows "HitPoints", "Slots" and
//   "Energy", each with "Level" and "Buy" holding its "Price".
// - `Magic`'s first child holds "Card1".."Card4", each with "Level", "Describe",
//   "Effect", "Cost" and "Buy" holding its "Price".
// A part that is missing is skipped.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/SceneInstance.h"
#include "names/Messages.h"
#include "platform/Component.h"
#include "platform/Message.h"
#include "platform/Ref.h"

class Image;
class SpellButton;
class Toggle;

class UIManager : public Component {
public:
    // Rewarded video number of the energy button.
    static constexpr int kEnergyVideo = 1;
    // The castle tiers run 1..kTopTier; the tier button goes dead at the top.
    static constexpr int kTopTier = 5;
    // Cell slots can be bought while fewer than 16 are unlocked.
    static constexpr int kLastSlotBought = 15;
    // What the tier raised from tier T (1..4) asks: the slot level, the hit-point and
    // energy levels, and the price.
    struct TierStep {
        int slotLevel;
        int rowLevel;
        int price;
    };
    static constexpr TierStep kTierSteps[kTopTier - 1] = {{4, 10, 999}, {8, 20, 1999}, {10, 30, 2999}, {13, 40, 3999}};

    static inline SceneInstance<UIManager> _Instance;
    // The main menu: its object is shown and hidden.
    Ref<Image> Main;
    // Turret information panel (see UPickup for its layout).
    ObjectRef Reinforce;
    // Turret purchase panel: its buttons buy a turret for GameManager's UIitem.
    ObjectRef Purchase;
    // Castle upgrade panel and spell upgrade panel (layouts above).
    ObjectRef Castle;
    ObjectRef Magic;
    // Game-over panel: child 1 holds the countdown image, its child 0 the countdown text.
    ObjectRef Over;
    // Message panel: showing a message activates it and sets the text of its first grandchild.
    ObjectRef NoCoin;
    // Boss warning banner, shown by the spawner.
    ObjectRef BoosAnima;
    float ScreenWidth = 0.0f;
    float ScreenHeight = 0.0f;
    // The castle model and picture of each tier, entries 0..4 for tiers 1..5.
    std::vector<ObjectRef> MainCBMoedl;
    std::vector<std::string> MainCBMoedlImage;
    // Cell-slot level: "TurretNums" − 3.
    int PTLV = 0;
    // Castle hit-point level: "MyHPLV".
    int CBLV = 0;
    // Energy level: "MFLV".
    int MFLV = 0;

    void Awake() override;
    // Shows the castle tier, the three castle rows and the spell cards, in that order.
    void Start() override;

    // The tier section: the tier's model and picture, its bonuses, and what the next
    // tier asks and costs (nothing to buy at the top tier).
    void BigCBInit();
    // The cell-slot row.
    void PTInit();
    // The castle hit-point row.
    void CBInit();
    // The energy row.
    void MFInit();
    // The four spell cards, with the values of the spells in the scene.
    void InitMoFa();

    // Opens the main menu on tab `type` ("FYT", "MF", "CB"; any other leaves the tabs
    // as they were), or closes it when it is shown. The field loses the player's
    // attention while it is open.
    void ShowMP(std::string_view type);
    // Shows one short message ("Short Coins", "Can't sell"...) on the message panel.
    void ShowMessage(std::string_view message);
    // A click on slot `ga`: an unlocked cell ("UCell") or a warehouse slot ("Depot")
    // opens the purchase panel and makes `ga` the slot the next purchase goes to; a
    // locked or any other slot does nothing.
    void ShowBuyTaUI(GameObject& ga);
    // Restarts the battle: time runs again and the scene "Game" is loaded.
    void OverBtn();
    // Asks the host for the rewarded video that grants energy.
    void AdMagicBtn();

    // What the next purchase costs, none when nothing is left to buy: the castle tier,
    // the castle page's row `row` ("HitPoints", "Slots", "Energy") and spell card
    // `index` (0..3, none without its spell). The buttons' looks follow these.
    static std::optional<std::int64_t> TierPrice();
    static std::optional<std::int64_t> RowPrice(std::string_view row);
    static std::optional<std::int64_t> SpellCardPrice(int index);

    // The tier whose model is shown, 0 when none is.
    int ShownTier() const;
    // The tab the open menu shows ("FYT", "MF", "CB"), empty while it is closed.
    std::string OpenTab() const;

    MESSAGE_HANDLERS(ON_NAMED_MESSAGE(messages::ui, UIManager, OverBtn),
                     ON_NAMED_MESSAGE(messages::ui, UIManager, AdMagicBtn))

private:
    // The hit-point row and the energy row.
    struct CastleRow;
    static const CastleRow kHitPointRow;
    static const CastleRow kEnergyRow;

    // "TurretNums" as the slot row reads it.
    static int UnlockedSlots();
    void RaiseTier(const TierStep& step);
    void ShowTierBonus(int tier);
    void BuySlot();
    void ShowRow(const CastleRow& row);
    void BuyRow(const CastleRow& row);
    void ShowCard(int index);
    void BuyCard(int index);

    GameObject* CastlePart(std::string_view path) const;
    GameObject* MagicPart(std::string_view path) const;
    Toggle* TabToggle(int index) const;
    static SpellButton* SpellAt(int index);
};
