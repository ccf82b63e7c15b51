// The values of the four spells level by level (boost or heal or damage, energy cost,
// cooldown, upgrade price), the upgrades that buy the next level, and their refusal.
#include "spell_scene.h"
#include "spells/Magic1.h"
#include "spells/Magic2.h"
#include "spells/Magic3.h"
#include "spells/Magic4.h"

using spell_test::SpellScene;

namespace {

// One level of all four spells: the effect, the energy cost and the price of the next
// level. Prices are truncated from double products, so some end in 9 (3239, 6479, 2879).
struct LevelRow {
    int level;
    // The boost grows by 1 and its cost by 2 a level; the price is 360 times the level, so level 4
    // has 33, 56 and 1440.
    int boost, boostCost, boostPrice;
    // The heal grows by 1 and its cost by 5; the price is 720 times the level, so level 9 would be
    // 6480 and is truncated to 6479.
    int heal, healCost, healPrice;
    // Damage grows by 50 and cost by 8; the price is 960 times the level, which falls one short at
    // levels 3 and 6.
    int meteor, meteorCost, meteorPrice;
    // Damage grows by 50 and cost by 5, at the same prices as the heal.
    int frost, frostCost, frostPrice;
};

// clang-format off
constexpr LevelRow kLevels[] = {
    {1, 30, 50,  360, 20, 100,  720, 500,  80,  960, 200,  60,  720},
    {2, 31, 52,  720, 21, 105, 1440, 550,  88, 1920, 250,  65, 1440},
    {3, 32, 54, 1080, 22, 110, 2160, 600,  96, 2879, 300,  70, 2160},
    {4, 33, 56, 1440, 23, 115, 2880, 650, 104, 3840, 350,  75, 2880},
    {5, 34, 58, 1800, 24, 120, 3600, 700, 112, 4800, 400,  80, 3600},
    {6, 35, 60, 2160, 25, 125, 4320, 750, 120, 5759, 450,  85, 4320},
    {7, 36, 62, 2520, 26, 130, 5040, 800, 128, 6720, 500,  90, 5040},
    {8, 37, 64, 2880, 27, 135, 5760, 850, 136, 7680, 550,  95, 5760},
    {9, 38, 66, 3239, 28, 140, 6479, 900, 144, 8640, 600, 100, 6479},
};
// clang-format on

class SpellLevelsTest : public SpellScene {
protected:
    Magic1* boost = nullptr;
    Magic2* heal = nullptr;
    Magic3* meteor = nullptr;
    Magic4* frost = nullptr;

    // Can be called repeatedly: the pointers then move to the new buttons while the older ones
    // stay in the scene. A level has to be stored before the call.
    void MakeSpells() {
        boost = &MakeButton<Magic1>("Magic1");
        heal = &MakeButton<Magic2>("Magic2");
        meteor = &MakeButton<Magic3>("Magic3");
        frost = &MakeButton<Magic4>("Magic4");
        Step();
    }

    void ExpectValuesOf(const LevelRow& row) {
        SCOPED_TRACE("level " + std::to_string(row.level));
        EXPECT_EQ(boost->MagicMultiplying, row.boost);
        EXPECT_EQ(boost->Expend, row.boostCost);
        EXPECT_EQ(boost->UpgradePrice(), row.boostPrice);
        EXPECT_EQ(heal->HPMultiplying, row.heal);
        EXPECT_EQ(heal->Expend, row.healCost);
        EXPECT_EQ(heal->UpgradePrice(), row.healPrice);
        EXPECT_EQ(meteor->Magic3Harm, row.meteor);
        EXPECT_EQ(meteor->Expend, row.meteorCost);
        EXPECT_EQ(meteor->UpgradePrice(), row.meteorPrice);
        EXPECT_EQ(frost->Magic4Harm, row.frost);
        EXPECT_EQ(frost->Expend, row.frostCost);
        EXPECT_EQ(frost->UpgradePrice(), row.frostPrice);
        // Cooldowns and the slow factor are the same at each level, so they are compared with
        // constants instead of the row.
        EXPECT_EQ(boost->m_CD_0, 30.0f);
        EXPECT_EQ(heal->m_CD_0, 50.0f);
        EXPECT_EQ(meteor->m_CD_0, 20.0f);
        EXPECT_EQ(frost->m_CD_0, 50.0f);
        EXPECT_EQ(frost->Magic4Speed, 0.5f);
    }
};

TEST_F(SpellLevelsTest, EachSpellTakesTheValuesOfItsStoredLevel) {
    for (const LevelRow& row : kLevels) {
        for (const prefs::IntKey& key : prefs::MagicLV) key.Set(row.level);
        MakeSpells();
        ExpectValuesOf(row);
    }
}

TEST_F(SpellLevelsTest, UpgradesChargeThePriceAndTakeTheNextLevelsValues) {
    MakeSpells();
    ExpectValuesOf(kLevels[0]);
    // Stops at the second-last row, since each round needs a next one to compare with: nine rows
    // give eight upgrades.
    for (int n = 0; n + 1 < static_cast<int>(std::size(kLevels)); ++n) {
        const LevelRow& row = kLevels[n];
        // Refilled each round; at level 1 the four prices 360 + 720 + 960 + 720 leave 97240.
        prefs::Coin.Set(100000);
        ASSERT_TRUE(boost->Upgrades());
        ASSERT_TRUE(heal->Upgrades());
        ASSERT_TRUE(meteor->Upgrades());
        ASSERT_TRUE(frost->Upgrades());
        EXPECT_EQ(prefs::Coin.Get(), 100000 - row.boostPrice - row.healPrice - row.meteorPrice - row.frostPrice);
        for (const prefs::IntKey& key : prefs::MagicLV) EXPECT_EQ(key.Get(), row.level + 1) << key.name;
        ExpectValuesOf(kLevels[n + 1]);
    }
}

TEST_F(SpellLevelsTest, AnUpgradeShortOfCoinsChangesNothing) {
    MakeSpells();
    // One coin below the level 1 price of 360.
    prefs::Coin.Set(359);
    EXPECT_FALSE(boost->Upgrades());
    EXPECT_EQ(prefs::Coin.Get(), 359);
    EXPECT_EQ(prefs::MagicLV[0].Get(), 1);
    EXPECT_EQ(boost->MagicMultiplying, 30);
    prefs::Coin.Set(360);
    EXPECT_TRUE(boost->Upgrades()) << "exactly the price is enough";
    EXPECT_EQ(prefs::Coin.Get(), 0);
}

TEST_F(SpellLevelsTest, AnUpgradeLeavesARunningCooldownAndBoostAsTheyAre) {
    MakeSpells();
    SetEnergy(300);
    boost->SpellCast();
    // Within both the 10 s boost and the 30 s cooldown, so 26 s are left when the upgrade comes.
    // No frame runs after that, so the remaining time must match exactly.
    Run(4.0f);
    float left = boost->m_CD_Left;
    prefs::Coin.Set(1000);
    ASSERT_TRUE(boost->Upgrades());
    EXPECT_EQ(boost->m_CD_Left, left);
    EXPECT_TRUE(boost->CD_Trigger);
    EXPECT_EQ(boost->Multiplying, 30) << "the boost in force keeps its level's percentage";
    EXPECT_EQ(boost->MagicMultiplying, 31);
}

}  // namespace
