// Whole battles run by the built game without a window, from a seeded settings store:
// a fallen castle gives way to a battle at the block's stored level, a run is the same
// every time, and a seeded run gives the report committed beside this file.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "HeadlessGame.h"
#include "ReportFields.h"
#include "platform/Store.h"

namespace fs = std::filesystem;

namespace {

const fs::path kExpectedReport = fs::path(GATEHOLD_TEST_DIR) / "expected_report.json";
const char* const kRegenerate =
    "GATEHOLD_REGENERATE=1 build/tests/test_scenarios "
    "--gtest_filter=BattleScenarioTest.SeededRunGivesTheExpectedReport";

class BattleScenarioTest : public HeadlessGameTest {
protected:
    // A store as a returning player's: past the tutorial, with a weak castle, and the
    // level its last block began at (none stored: the first).
    fs::path SeededStore(const std::string& name, int castleHp, int level = 0) {
        fs::path path = dir / name;
        SettingsStore store(path.string());
        store.SetInt("Init", 2);
        store.SetInt("greenhand", 1);
        store.SetInt("BigCB", 0);
        store.SetInt("MyHP", castleHp);
        store.SetInt("Coin", 100);
        if (level > 0) store.SetInt("Leve", level);
        store.Commit();
        return path;
    }

    // Runs the game headless on "Game"; the report, or "" when it did not exit 0.
    std::string Run(const fs::path& store, double seconds, const fs::path& script = {}) {
        return RunHeadless({.store = store, .seconds = seconds, .seed = 11, .script = script});
    }

    // A 40-second battle of a 3000-hit-point castle with every kind of script command:
    // the test key A, a click, a host callback, a press and a release.
    std::string RunReferenceBattle(const std::string& storeName) {
        fs::path script = Script(
            "every 0.5 from 3 to 25 key A\n"
            "at 6 click /Canvasui/AdMagicBtn\n"
            "at 9 host IosData Call ok\n"
            "at 12 press 640 360\n"
            "at 12.5 release\n");
        return Run(SeededStore(storeName, 3000), 40.0, script);
    }
};

TEST_F(BattleScenarioTest, AFallenCastleGivesWayToABattleAtTheStoredLevel) {
    // Level 7 begins a block of six, so it is the level the store holds. The test key A
    // (30 damage to every enemy) clears level 7 in about four seconds; from 4.5 s on
    // nobody defends the castle, and level 8's enemies bring its 50 hit points down.
    // 1.1 seconds later the game-over panel shows, and its countdown reloads "Game".
    fs::path script = Script("every 0.25 from 0 to 4.5 key A\n");
    std::string advanced = Run(SeededStore("advance.db", 50, 7), 6.0, script);
    ASSERT_FALSE(advanced.empty());
    EXPECT_EQ(ReportField(advanced, "level"), "8") << "the battle went past the stored level";
    EXPECT_EQ(ReportField(advanced, "game_over"), "false");

    fs::path store = SeededStore("fall.db", 50, 7);
    std::string report = Run(store, 60.0, script);
    ASSERT_FALSE(report.empty());
    EXPECT_EQ(ReportField(report, "errors"), "[]");
    EXPECT_EQ(ReportField(report, "scene"), "\"Game\"");
    EXPECT_GE(std::stoi(ReportField(report, "scene_loads")), 2) << "the countdown reloaded the battle";
    EXPECT_EQ(ReportField(report, "level"), "7") << "a defeat restarts the block at its stored level, not the level reached";
    EXPECT_EQ(SettingsStore(store.string()).GetInt("Leve"), 7) << "a level inside a block is never stored";
    EXPECT_EQ(ReportField(report, "castle_total_hp"), "50") << "each new castle starts from the store";
    EXPECT_EQ(ReportField(report, "time_scale"), "1");
}

TEST_F(BattleScenarioTest, SameSeedAndScriptGiveTheSameReport) {
    std::string first = RunReferenceBattle("first.db");
    std::string second = RunReferenceBattle("second.db");
    ASSERT_FALSE(first.empty());
    std::regex wallClock("\"wall_ms\": [^,\\n]+");
    EXPECT_EQ(std::regex_replace(first, wallClock, ""), std::regex_replace(second, wallClock, ""));
    EXPECT_NE(ReportField(first, "enemies_spawned"), "0");
    EXPECT_NE(ReportField(first, "host_requests"), "[]");
}

// Every field but the wall-clock time is pinned, so a change of behaviour shows here
// field by field; when the change is meant, the file is regenerated and committed.
TEST_F(BattleScenarioTest, SeededRunGivesTheExpectedReport) {
    std::string report = RunReferenceBattle("reference.db");
    ASSERT_FALSE(report.empty());
    ReportFields got = ReportFields::Parse(report).Without("wall_ms");
    if (const char* regenerate = std::getenv("GATEHOLD_REGENERATE"); regenerate && std::string(regenerate) == "1") {
        std::ofstream(kExpectedReport) << got.Json();
        GTEST_SKIP() << "wrote " << kExpectedReport.string() << "; commit it with the change of behaviour";
    }
    std::stringstream expected;
    expected << std::ifstream(kExpectedReport).rdbuf();
    std::string differences = ReportFields::Parse(expected.str()).Differences(got);
    EXPECT_TRUE(differences.empty()) << "the seeded run's report differs from " << kExpectedReport.string() << ":\n"
                                     << differences
                                     << "If the change of behaviour is meant, regenerate the file with\n  "
                                     << kRegenerate
                                     << "\n(from the checkout, see tests/scenarios/README.md) and commit it.";
}

}  // namespace
