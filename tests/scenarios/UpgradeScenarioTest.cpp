// The permanent upgrades bought with clicks only in battles run by the built game
// without a window, from a seeded store, and the next battle on that store.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "platform/Store.h"

namespace fs = std::filesystem;

namespace {

// What the store below pays, at its levels: the tier (999), hit points at level 10
// (6000), the eighth slot (7 × 250), energy at level 10 (9260), and each spell at level
// 1 (360, 720, 960 and 720).
constexpr int kTierPrice = 999;
constexpr int kEverythingPrice = kTierPrice + 6000 + 1750 + 9260 + 360 + 720 + 960 + 720;
constexpr int kSpare = 1234;

class UpgradeScenarioTest : public ::testing::Test {
protected:
    fs::path dir = fs::temp_directory_path() /
                   ("gatehold_upgrades_" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
    fs::path store = dir / "store.db";

    UpgradeScenarioTest() { fs::create_directories(dir); }
    ~UpgradeScenarioTest() override { fs::remove_all(dir); }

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
        fs::path scriptPath = dir / "script.txt";
        std::ofstream(scriptPath) << script;
        fs::path report = dir / "report.json";
        std::string command = std::string(GATEHOLD_BINARY) + " --headless --scene Game --seed 5 --seconds " +
                              std::to_string(seconds) + " --store " + store.string() + " --script " +
                              scriptPath.string() + " --report " + report.string() + " 2>/dev/null";
        if (std::system(command.c_str()) != 0) return "";
        std::stringstream text;
        text << std::ifstream(report).rdbuf();
        return text.str();
    }

    static std::string Field(const std::string& report, const std::string& name) {
        std::smatch match;
        return std::regex_search(report, match, std::regex("\n  \"" + name + "\": ([^\n]*?),?\n")) ? match[1].str()
                                                                                                 : "<missing>";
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
    EXPECT_EQ(Field(first, "errors"), "[]");
    EXPECT_EQ(Field(first, "castle_total_hp"), "5050") << "the castle took its hit points when the battle began";
    EXPECT_EQ(Field(first, "energy_cap"), "306");
    EXPECT_EQ(Field(first, "ui"), "{\"PTLV\": 4, \"CBLV\": 10, \"MFLV\": 10, \"tier\": 2, \"tab\": \"CB\"}");

    std::string next = Run(1.0);
    ASSERT_FALSE(next.empty());
    EXPECT_EQ(Field(next, "castle_total_hp"), "5100");
    EXPECT_EQ(Field(next, "energy_cap"), "306");
    EXPECT_EQ(Field(next, "ui"), "{\"PTLV\": 4, \"CBLV\": 10, \"MFLV\": 10, \"tier\": 2, \"tab\": null}");
    EXPECT_EQ(SettingsStore(store.string()).GetInt("Coin"), 0);
}

TEST_F(UpgradeScenarioTest, OneOfEachUpgradeBoughtWithClicksIsKeptInTheStore) {
    Seed(kEverythingPrice + kSpare);
    std::string first = Run(7.0, std::string(kOpenMenu) + kBuyTier + kBuyTheRest);
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(Field(first, "errors"), "[]");
    EXPECT_EQ(Field(first, "ui"), "{\"PTLV\": 5, \"CBLV\": 11, \"MFLV\": 11, \"tier\": 2, \"tab\": null}");
    EXPECT_EQ(Field(first, "coin"), std::to_string(kSpare));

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
    EXPECT_EQ(Field(next, "castle_total_hp"), "6120");
    EXPECT_EQ(Field(next, "energy_cap"), "357");
    EXPECT_EQ(Field(next, "damage_multiplier"), "1.02");
}

}  // namespace
