// The permanent upgrades bought with clicks only in battles run by the built game
// without a window, from a seeded store, and the next battle on that store.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "HeadlessGame.h"
#include "platform/Store.h"

namespace fs = std::filesystem;

namespace {

// What the store below pays, at its levels: the tier (999), hit points at level 10
// (6000), the eighth slot (7 × 250), energy at level 10 (9260), and each spell at level
// 1 (360, 720, 960 and 720).
constexpr int kTierPrice = 999;
constexpr int kEverythingPrice = kTierPrice + 6000 + 1750 + 9260 + 360 + 720 + 960 + 720;
constexpr int kSpare = 1234;

class UpgradeScenarioTest : public HeadlessGameTest {
protected:
    fs::path store = dir / "store.db";

    // A returning player without turrets (so no coin is earned) whose slots, hit-point
    // and energy levels meet the first tier's needs.
    void Seed(int coins) {
        SettingsStore seeded(store.string());
        seeded.SetInt("Init", 2);
        seeded.SetInt("greenhand", 1);
        seeded.SetInt("Coin", coins);
        seeded.SetInt("TurretNums", 7);
        seeded.SetInt("MyHPLV", 10);
        seeded.SetInt("MFLV", 10);
        seeded.Commit();
    }

    // Runs the battle headless on the store; the report, or "" on failure.
    std::string Run(double seconds, const std::string& script = "") {
        return RunHeadless({.store = store, .seconds = seconds, .script = Script(script)});
    }
};

const char* const kOpenMenu = "at 1 click Canvasui/MenuBtn\n";
const char* const kBuyTier = "at 1.5 click Canvasui/MainMenu/Castle/Box/Tier/Upgrade\n";
const char* const kBuyTheRest =
    "at 2 click Canvasui/MainMenu/Castle/Box/HitPoints/Buy\n"
    "at 2.5 click Canvasui/MainMenu/Castle/Box/Slots/Buy\n"
    "at 3 click Canvasui/MainMenu/Castle/Box/Energy/Buy\n"
    "at 3.5 click Canvasui/MainMenu/MF\n"
    "at 4 click Canvasui/MainMenu/Magic/Box/Card1/Buy\n"
    "at 4.5 click Canvasui/MainMenu/Magic/Box/Card2/Buy\n"
    "at 5 click Canvasui/MainMenu/Magic/Box/Card3/Buy\n"
    "at 5.5 click Canvasui/MainMenu/Magic/Box/Card4/Buy\n"
    "at 6 click Canvasui/MainMenu/Magic/Close\n";

TEST_F(UpgradeScenarioTest, TheTierBoughtWithClicksRaisesTheNextBattlesHitPointsAndEnergyLimit) {
    Seed(kTierPrice);
    std::string first = Run(2.5, std::string(kOpenMenu) + kBuyTier);
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(ReportField(first, "errors"), "[]");
    EXPECT_EQ(ReportField(first, "castle_total_hp"), "5050") << "the castle took its hit points when the battle began";
    EXPECT_EQ(ReportField(first, "energy_cap"), "306");
    EXPECT_EQ(ReportField(first, "ui"), "{\"PTLV\": 4, \"CBLV\": 10, \"MFLV\": 10, \"tier\": 2, \"tab\": \"CB\"}");

    std::string next = Run(1.0);
    ASSERT_FALSE(next.empty());
    EXPECT_EQ(ReportField(next, "castle_total_hp"), "5100");
    EXPECT_EQ(ReportField(next, "energy_cap"), "306");
    EXPECT_EQ(ReportField(next, "ui"), "{\"PTLV\": 4, \"CBLV\": 10, \"MFLV\": 10, \"tier\": 2, \"tab\": null}");
    EXPECT_EQ(SettingsStore(store.string()).GetInt("Coin"), 0);
}

TEST_F(UpgradeScenarioTest, OneOfEachUpgradeBoughtWithClicksIsKeptInTheStore) {
    Seed(kEverythingPrice + kSpare);
    std::string first = Run(7.0, std::string(kOpenMenu) + kBuyTier + kBuyTheRest);
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(ReportField(first, "errors"), "[]");
    EXPECT_EQ(ReportField(first, "ui"), "{\"PTLV\": 5, \"CBLV\": 11, \"MFLV\": 11, \"tier\": 2, \"tab\": null}");
    EXPECT_EQ(ReportField(first, "coin"), std::to_string(kSpare));

    SettingsStore saved(store.string());
    EXPECT_EQ(saved.GetInt("Coin"), kSpare);
    EXPECT_EQ(saved.GetInt("BigCB"), 2);
    EXPECT_EQ(saved.GetInt("MyHPLV"), 11);
    EXPECT_EQ(saved.GetInt("MyHP"), 6000);
    EXPECT_EQ(saved.GetInt("TurretNums"), 8);
    EXPECT_EQ(saved.GetInt("MFLV"), 11);
    EXPECT_EQ(saved.GetInt("MFLVNum"), 350);
    for (const char* spell : {"Magic1LV", "Magic2LV", "Magic3LV", "Magic4LV"}) EXPECT_EQ(saved.GetInt(spell), 2) << spell;

    std::string next = Run(1.0);
    ASSERT_FALSE(next.empty());
    EXPECT_EQ(ReportField(next, "castle_total_hp"), "6120");
    EXPECT_EQ(ReportField(next, "energy_cap"), "357");
    EXPECT_EQ(ReportField(next, "damage_multiplier"), "1.02");
}

}  // namespace
