// The permanent upgrades bought in the battle's main menu with the real panels, spells
// and store: the castle tier and its requirements, the hit-point, energy and slot
// rows, the spell cards, and a new battle that reads what was bought.
#include <gtest/gtest.h>

#include "battle/My.h"
#include "names/ShopBarWidgets.h"
#include "platform/ui/Toggle.h"
#include "spells/Magic1.h"
#include "upgrade_scene.h"

namespace upgrade_test {
namespace {

namespace main_menu = widgets::main_menu;
namespace castle = widgets::main_menu::castle;
namespace spells = widgets::main_menu::spells;
using widgets::Under;

// A button of the castle page, from the scene's root.
std::string CastleButton(std::string_view inBox) { return Under(castle::kBoxPath, inBox); }
// Full paths from the scene's root, in the form that Click takes. The text helpers such as
// Castle() take the short names inside the box instead.
const std::string kTierButton = CastleButton(castle::kTierUpgradeIn);
const std::string kHitPointsBuy = CastleButton(castle::RowBuyIn(castle::kHitPointsRow));
const std::string kEnergyBuy = CastleButton(castle::RowBuyIn(castle::kEnergyRow));
const std::string kSlotsBuy = CastleButton(castle::RowBuyIn(castle::kSlotsRow));
// A card's price, below the card.
const std::string kCardPrice = Under(main_menu::kBuy, main_menu::kPrice);

// Adds the castle page's tier parts to the shared scene. The tests set stored values through Open,
// press the real widgets, then compare the store, the panel texts and the log.
class UpgradePanelsTest : public UpgradeScene {
protected:
    // A player whose slot, hit-point and energy levels meet the first tier's needs.
    static StoreValues TierOneMet(int coins) {
        // The store holds a count of slots while the panel speaks of levels, three lower: 7 slots
        // are turret level 4, 15 are level 12 and 16 are level 13.
        return {{"TurretNums", 7}, {"MyHPLV", 10}, {"MFLV", 10}, {"Coin", coins}};
    }
    // Leaves the castle tab open, so a test may click the rows of the same page right after it.
    void PressTier() {
        OpenTab(main_menu::kCastleTab);
        Click(kTierButton);
    }
    // Tiers count from 1 and the list from 0, so entry 0 is tier 1's model. Tier 0 matches no
    // entry and so asks for all of them to be hidden.
    bool OnlyModelShown(int tier) const {
        for (size_t entry = 0; entry < ui->MainCBMoedl.size(); ++entry)
            if (ui->MainCBMoedl[entry]->activeSelf() != (static_cast<int>(entry) + 1 == tier)) return false;
        // Without the count, an empty or shortened list would pass the loop above with nothing
        // compared.
        return ui->MainCBMoedl.size() == 5;
    }
    GameObject* TierPart(std::string_view inBox) const { return PartOf(ui->Castle, Under(main_menu::kBox, inBox)); }
    std::string TierPicture() const { return TierPart(castle::kTierPictureIn)->GetComponent<Image>()->sprite; }
};

TEST_F(UpgradePanelsTest, ANewPlayerIsToldTheTermsAreUnfulfilledEvenWithCoins) {
    // Far more than the first tier's 999, so the refusal can come from the requirements alone.
    Open({{"Coin", 100000}});
    EXPECT_EQ(Castle(castle::kTierRequirementsIn), "turret:4lvrampart:10lvMP:10lv");
    PressTier();
    EXPECT_EQ(Message(), "Unfulfilled terms");
    EXPECT_EQ(prefs::BigCB.Get(), 1);
    EXPECT_EQ(prefs::Coin.Get(), 100000);
    EXPECT_TRUE(Logged("未达成升级条件"));
    EXPECT_TRUE(Logged("yeyeyeye"));
}

// Each requirement one level short is refused before the coins are looked at.
TEST_F(UpgradePanelsTest, EveryRequirementOfTheTierIsTestedBeforeTheCoins) {
    struct Case {
        int slots, hpLevel, energyLevel, coins;
        const char* message;
    };
    // The first three cases hold the exact price and miss one requirement by one level. The fourth
    // lacks both a slot level and the coins, and the requirements' message must win. The last
    // meets all three and is one coin short of 999, so it reaches the coin check.
    for (Case c : {Case{6, 10, 10, 999, "Unfulfilled terms"}, Case{7, 9, 10, 999, "Unfulfilled terms"},
                   Case{7, 10, 9, 999, "Unfulfilled terms"}, Case{6, 10, 10, 0, "Unfulfilled terms"},
                   Case{7, 10, 10, 998, "Short Coins"}}) {
        Open({{"TurretNums", c.slots}, {"MyHPLV", c.hpLevel}, {"MFLV", c.energyLevel}, {"Coin", c.coins}});
        PressTier();
        EXPECT_EQ(Message(), c.message) << c.slots << " slots, levels " << c.hpLevel << "/" << c.energyLevel;
        EXPECT_EQ(prefs::BigCB.Get(), 1);
        EXPECT_EQ(prefs::Coin.Get(), c.coins);
    }
}

TEST_F(UpgradePanelsTest, TheTierIsRaisedWithExactlyItsPriceAndShowsTheNextModelAtOnce) {
    // The exact price must be enough: 999 - 999 leaves 0, where a strict comparison would refuse.
    Open(TierOneMet(999));
    EXPECT_EQ(ui->PTLV, 4);
    EXPECT_EQ(ui->CBLV, 10);
    EXPECT_EQ(ui->MFLV, 10);
    EXPECT_TRUE(OnlyModelShown(1));
    PressTier();
    EXPECT_EQ(Message(), "");
    EXPECT_EQ(prefs::BigCB.Get(), 2);
    EXPECT_EQ(prefs::Coin.Get(), 0);
    EXPECT_TRUE(OnlyModelShown(2));
    EXPECT_EQ(ui->ShownTier(), 2);
    EXPECT_EQ(TierPicture(), "castle_tier2");
    EXPECT_EQ(Castle(castle::kTierPriceIn), "1999");
    // The panel already shows the terms for leaving tier 2, as the price above does, while the
    // three bonus lines below tell what tier 2 itself gives.
    EXPECT_EQ(Castle(castle::kTierRequirementsIn), "turret:8lvrampart:20lvMP:20lv");
    EXPECT_EQ(Castle(castle::kTierLifeIn), "Upper limit of life+2%");
    EXPECT_EQ(Castle(castle::kTierEnergyIn), "Upper limit of energy+2%");
    EXPECT_EQ(Castle(castle::kTierDamageIn), "Damage+2%");
    // The panel's texts are read straight after the press; the canvas's coin counter is given one
    // more frame.
    Frame();
    EXPECT_EQ(TextAt(widgets::canvas::kCoinsPath), "0") << "the counter follows at once";
}

TEST_F(UpgradePanelsTest, AtTheTopTierTheButtonDoesNothing) {
    // The 5000 left after the purchase would cover 3999 again, so the second press cannot be
    // stopped by a lack of coins.
    Open({{"BigCB", 4}, {"TurretNums", 16}, {"MyHPLV", 40}, {"MFLV", 40}, {"Coin", 3999 + 5000}});
    EXPECT_EQ(Castle(castle::kTierPriceIn), "3999");
    PressTier();
    EXPECT_EQ(prefs::BigCB.Get(), 5);
    EXPECT_EQ(prefs::Coin.Get(), 5000);
    EXPECT_TRUE(OnlyModelShown(5));
    // The requirements text ends in a space and the price text does not; both are compared
    // exactly.
    EXPECT_EQ(Castle(castle::kTierRequirementsIn), "highest level ");
    EXPECT_EQ(Castle(castle::kTierPriceIn), "highest level");
    EXPECT_EQ(Castle(castle::kTierLifeIn), "Upper limit of life+5%");
    // With no listener left on the button, a press reaches no handler, which is why no refusal
    // message appears either.
    EXPECT_EQ(TierPart(castle::kTierUpgradeIn)->GetComponent<Button>()->onClick.listenerCount(), 0);
    Click(kTierButton);
    EXPECT_EQ(prefs::BigCB.Get(), 5);
    EXPECT_EQ(prefs::Coin.Get(), 5000);
    EXPECT_EQ(Message(), "");
}

TEST_F(UpgradePanelsTest, AStoredTierOutsideOneToFiveShowsNoModel) {
    Open({{"BigCB", 0}});
    EXPECT_TRUE(OnlyModelShown(0));
    EXPECT_EQ(ui->ShownTier(), 0);
}

// The hit-point and the energy row: the exact price buys one level and raises the
// stored amount; the next press, with nothing left, is refused.
TEST_F(UpgradePanelsTest, TheHitPointAndEnergyRowsSellALevelForExactlyTheirPrice) {
    struct Case {
        std::string_view row;
        const char* levelKey;
        const char* amountKey;
        int price, amountAfter, nextPrice;
        const char* debugLine;
    };
    // Prices rise by a fixed step per level: hit points 1500, then 2000 (500 a level), energy
    // 2060, then 2860 (800 a level). The amounts are what the store holds after one purchase from
    // a new player's values.
    for (Case c : {Case{castle::kHitPointsRow, "MyHPLV", "MyHP", 1500, 6000, 2000, "ksjgkjgk1500"},
                   Case{castle::kEnergyRow, "MFLV", "MFLVNum", 2060, 350, 2860, "oiuylhb2060"}}) {
        Open({{"Coin", c.price}});
        const std::string buy = CastleButton(castle::RowBuyIn(c.row));
        EXPECT_EQ(Castle(castle::RowLevelIn(c.row)), "lv1");
        EXPECT_EQ(Castle(castle::RowPriceIn(c.row)), std::to_string(c.price));
        OpenTab(main_menu::kCastleTab);
        // Counted after the tab is open, so that a sound from opening it cannot be taken for the
        // purchase's.
        int sounds = ButtonSounds();
        Click(buy);
        EXPECT_EQ(prefs::Coin.Get(), 0) << c.row;
        EXPECT_EQ(PlayerPrefs::GetInt(c.levelKey), 2) << c.row;
        EXPECT_EQ(PlayerPrefs::GetInt(c.amountKey), c.amountAfter) << c.row;
        EXPECT_EQ(Castle(castle::RowLevelIn(c.row)), "lv2");
        EXPECT_EQ(Castle(castle::RowPriceIn(c.row)), std::to_string(c.nextPrice));
        EXPECT_TRUE(Logged(c.debugLine)) << c.row;
        EXPECT_EQ(ButtonSounds(), sounds + 1);
        // The coins are at 0 and the next level costs more, so level and amount must both stay as
        // they were.
        Click(buy);
        EXPECT_EQ(Message(), "Short Coins");
        EXPECT_EQ(PlayerPrefs::GetInt(c.levelKey), 2) << c.row;
        EXPECT_EQ(PlayerPrefs::GetInt(c.amountKey), c.amountAfter) << c.row;
    }
    // The scene left by the loop is the energy row's, so this checks that the interface's own copy
    // of the level followed the store.
    EXPECT_EQ(ui->MFLV, 2);
}

TEST_F(UpgradePanelsTest, TheRowsHaveNoCap) {
    // The prices at level 200 by the same steps: 1500 + 199 * 500 = 101000 and 2060 + 199 * 800 =
    // 161260. Ending at 0 coins proves that both were charged in full.
    Open({{"MyHPLV", 200}, {"MFLV", 200}, {"Coin", 101000 + 161260}});
    OpenTab(main_menu::kCastleTab);
    Click(kHitPointsBuy);
    Click(kEnergyBuy);
    EXPECT_EQ(prefs::MyHPLV.Get(), 201);
    EXPECT_EQ(prefs::MFLV.Get(), 201);
    EXPECT_EQ(prefs::Coin.Get(), 0);
}

TEST_F(UpgradePanelsTest, TheSlotRowSellsTheSixteenthSlotThenOnlyPlaysItsSound) {
    // Slots start at 1000 for a player with 4 and rise by 250: 1000 + 11 * 250 = 3750 for one with
    // 15. The extra 100000 keeps coins from being the reason the later press buys nothing.
    Open({{"TurretNums", 15}, {"Coin", 3750 + 100000}});
    EXPECT_EQ(Castle(castle::RowLevelIn(castle::kSlotsRow)), "lv12");
    EXPECT_EQ(Castle(castle::RowPriceIn(castle::kSlotsRow)), "3750");
    OpenTab(main_menu::kCastleTab);
    Click(kSlotsBuy);
    EXPECT_EQ(prefs::TurretNums.Get(), 16);
    EXPECT_EQ(prefs::Coin.Get(), 100000);
    EXPECT_EQ(ui->PTLV, 13);
    EXPECT_EQ(Castle(castle::RowLevelIn(castle::kSlotsRow)), "lv13");
    EXPECT_EQ(Castle(castle::RowPriceIn(castle::kSlotsRow)), "highest level");
    // Cells count from 0, so 15 is the sixteenth. Its tag must change in the running battle,
    // without a reload.
    EXPECT_TRUE(GameObject::Find(widgets::shop_bar::CellSlotPath(15))->CompareTag("UCell"));
    int sounds = ButtonSounds();
    Click(kSlotsBuy);
    EXPECT_EQ(prefs::TurretNums.Get(), 16);
    EXPECT_EQ(prefs::Coin.Get(), 100000);
    EXPECT_EQ(ButtonSounds(), sounds + 1);
}

TEST_F(UpgradePanelsTest, ASlotWithTooFewCoinsIsRefused) {
    // One coin below the price of the first slot on sale.
    Open({{"Coin", 999}});
    OpenTab(main_menu::kCastleTab);
    Click(kSlotsBuy);
    EXPECT_EQ(Message(), "Short Coins");
    EXPECT_EQ(prefs::TurretNums.Get(), 4);
    EXPECT_EQ(Castle(castle::RowPriceIn(castle::kSlotsRow)), "1000");
}

// What each card shows at a stored level, from the spells of the scene.
TEST_F(UpgradePanelsTest, TheCardsShowTheirSpellsValuesAndPricesPerLevel) {
    struct Case {
        int card, level;
        const char* describe;
        const char* effect;
        const char* cost;
        const char* price;
    };
    // Effects and costs grow evenly: card 1 gains 1 % and 2 MP a level, so level 9 gives 30 + 8 =
    // 38 and 50 + 16 = 66. Prices are near the level times the first price, but some come out one
    // lower: 9 * 360 is 3240 and the card shows 3239, while card 4's 3 * 720 is exactly 2160. Keep
    // the strings as they are rather than rounding them.
    const Case cases[] = {
        {1, 1, "All towers increased damage30%", "Increased Damage 30%", "Expend MP 50", "360"},
        {1, 9, "All towers increased damage38%", "Increased Damage 38%", "Expend MP 66", "3239"},
        {2, 1, "Restore20%CastleHP", "RestoreHP 20%", "Expend MP 100", "720"},
        {2, 9, "Restore28%CastleHP", "RestoreHP 28%", "Expend MP 140", "6479"},
        {3, 1, "Deals damage to the selected position500", "Harm 500", "Expend MP 80", "960"},
        {3, 3, "Deals damage to the selected position600", "Harm 600", "Expend MP 96", "2879"},
        {4, 1, "Deals damage to the selected position200Slow Down", "Harm 200", "Expend MP 60", "720"},
        {4, 3, "Deals damage to the selected position300Slow Down", "Harm 300", "Expend MP 70", "2160"},
    };
    for (const Case& c : cases) {
        // Cards count from 1 in the store keys and paths, while prefs::MagicLV counts from 0, so
        // card 1 is MagicLV[0].
        Open({{"Magic" + std::to_string(c.card) + "LV", c.level}});
        EXPECT_EQ(Card(c.card, main_menu::kLevel), "Lv" + std::to_string(c.level));
        EXPECT_EQ(Card(c.card, spells::kDescribe), c.describe);
        EXPECT_EQ(Card(c.card, spells::kEffect), c.effect);
        EXPECT_EQ(Card(c.card, spells::kCost), c.cost);
        EXPECT_EQ(Card(c.card, kCardPrice), c.price) << "card " << c.card << " at level " << c.level;
    }
}

TEST_F(UpgradePanelsTest, ACardBuysItsSpellsNextLevelAndShowsItAtOnceWithoutASound) {
    Open({{"Coin", 360}});
    OpenTab(main_menu::kSpellsTab);
    int sounds = ButtonSounds();
    Click(spells::CardBuyPath(1));
    EXPECT_EQ(prefs::Coin.Get(), 0);
    EXPECT_EQ(prefs::MagicLV[0].Get(), 2);
    // The spell in the running scene must change too, not just the stored level: 30 at level 1
    // becomes 31.
    EXPECT_EQ(Magic1::_Instance->MagicMultiplying, 31);
    EXPECT_EQ(Card(1, main_menu::kLevel), "Lv2");
    EXPECT_EQ(Card(1, spells::kDescribe), "All towers increased damage31%");
    EXPECT_EQ(Card(1, spells::kCost), "Expend MP 52");
    EXPECT_EQ(Card(1, kCardPrice), "720");
    Click(spells::CardBuyPath(1));
    EXPECT_EQ(Message(), "Short Coins");
    EXPECT_EQ(prefs::MagicLV[0].Get(), 2);
    EXPECT_EQ(Card(1, main_menu::kLevel), "Lv2");
    // Covers both presses, the purchase and the refusal; the castle rows, in contrast, play a
    // sound when they sell.
    EXPECT_EQ(ButtonSounds(), sounds);
}

// The purchases of one visit to the menu, and the next battle on that store.
TEST_F(UpgradePanelsTest, TheNextBattleReadsTheBoughtHitPointsEnergyLimitAndDamage) {
    // The tier at 999, then one level of each row at level 10: 1500 + 9 * 500 = 6000 and 2060 + 9
    // * 800 = 9260.
    Open(TierOneMet(999 + 6000 + 9260));
    PressTier();
    Click(kHitPointsBuy);
    Click(kEnergyBuy);
    // Stops the test here unless all three purchases went through, since the numbers below depend
    // on each of them.
    ASSERT_EQ(prefs::Coin.Get(), 0);
    Frame();
    // One purchase brings the stored energy amount to 350, and tier 2 adds 2 %: 350 * 1.02 = 357.
    // The stored level 10 does not enter into it, because the test sets levels and leaves the
    // amounts at their defaults.
    EXPECT_EQ(TextAt(widgets::canvas::kEnergyPath), "0/357") << "the limit is kept every frame";
    EXPECT_FLOAT_EQ(GameManager::_Instance->DamageMultipler, 1.02f);
    // Up to here the running battle was checked; from here the values must come from the store.
    // Hit points are 6000 * 1.02 = 6120, and the castle starts with all of them.
    Reload();
    EXPECT_FLOAT_EQ(My::_Instance->totalHp, 1.02f * 6000.0f);
    EXPECT_FLOAT_EQ(My::_Instance->hp, 1.02f * 6000.0f);
    EXPECT_EQ(TextAt(widgets::canvas::kEnergyPath), "0/357");
    EXPECT_FLOAT_EQ(GameManager::_Instance->DamageMultipler, 1.02f);
    EXPECT_EQ(ui->ShownTier(), 2);
}

}  // namespace
}  // namespace upgrade_test
