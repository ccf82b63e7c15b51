// Whole battles run by the built game without a window, from a seeded settings store:
// the castle falls and the battle starts again, and a run is the same every time.
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "platform/Store.h"

namespace fs = std::filesystem;

namespace {

// A scratch folder of its own for each test.
class BattleScenarioTest : public ::testing::Test {
protected:
    fs::path dir = fs::temp_directory_path() /
                   ("gatehold_battle_" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));

    BattleScenarioTest() { fs::create_directories(dir); }
    ~BattleScenarioTest() override { fs::remove_all(dir); }

    // A store as a returning player's: past the tutorial, with a weak castle.
    fs::path SeededStore(const std::string& name, int castleHp) {
        fs::path path = dir / name;
        SettingsStore store(path.string());
        store.SetInt("Init", 2);
        store.SetInt("greenhand", 1);
        store.SetInt("BigCB", 0);
        store.SetInt("MyHP", castleHp);
        store.SetInt("Coin", 100);
        store.Commit();
        return path;
    }

    fs::path Script(const std::string& text) {
        fs::path path = dir / "script.txt";
        std::ofstream(path) << text;
        return path;
    }

    // Runs the game headless on "Game"; the report, or "" when it did not exit 0.
    std::string Run(const fs::path& store, double seconds, const fs::path& script = {}) {
        fs::path report = dir / "report.json";
        std::string command = std::string(GATEHOLD_BINARY) + " --headless --scene Game --seed 11 --seconds " +
                              std::to_string(seconds) + " --store " + store.string() + " --report " + report.string() +
                              (script.empty() ? "" : " --script " + script.string()) + " 2>/dev/null";
        if (std::system(command.c_str()) != 0) return "";
        std::stringstream text;
        text << std::ifstream(report).rdbuf();
        return text.str();
    }

    static std::string Field(const std::string& report, const std::string& name) {
        std::smatch match;
        std::regex pattern("\"" + name + "\": ([^,\\n]+)");
        return std::regex_search(report, match, pattern) ? match[1].str() : "<missing>";
    }
};

TEST_F(BattleScenarioTest, FallenCastleGivesWayToAFreshBattle) {
    // A castle of one hit point falls to the first blow of level 1; 1.1 seconds later
    // the game-over panel shows, and its 4-second countdown reloads "Game". A minute
    // is ample for the first enemies to walk up whatever their speed.
    std::string report = Run(SeededStore("fall.db", 1), 60.0);
    ASSERT_FALSE(report.empty());
    EXPECT_EQ(Field(report, "errors"), "[]");
    EXPECT_EQ(Field(report, "scene"), "\"Game\"");
    EXPECT_GE(std::stoi(Field(report, "scene_loads")), 2) << "the countdown reloaded the battle";
    EXPECT_EQ(Field(report, "castle_total_hp"), "1") << "each new castle starts from the store";
    EXPECT_EQ(Field(report, "level"), "1") << "a defeat inside a block restarts its first level";
    EXPECT_EQ(Field(report, "time_scale"), "1");
}

TEST_F(BattleScenarioTest, SameSeedAndScriptGiveTheSameReport) {
    fs::path script = Script(
        "every 0.5 from 3 to 25 key A\n"
        "at 6 click /Canvasui/AdMagicBtn\n"
        "at 9 host IosData Call ok\n"
        "at 12 press 640 360\n"
        "at 12.5 release\n");
    std::string first = Run(SeededStore("first.db", 3000), 40.0, script);
    std::string second = Run(SeededStore("second.db", 3000), 40.0, script);
    ASSERT_FALSE(first.empty());
    std::regex wallClock("\"wall_ms\": [^,\\n]+");
    EXPECT_EQ(std::regex_replace(first, wallClock, ""), std::regex_replace(second, wallClock, ""));
    EXPECT_NE(Field(first, "enemies_spawned"), "0");
    EXPECT_NE(Field(first, "host_requests"), "[]");
}

}  // namespace
