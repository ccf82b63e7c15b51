// A battle played at 4x by the built game, headless, against the same battle at 1x from
// the same seeded store: four times the game time a frame, the same level in a quarter
// of the frames, and about the same kills (a frame of 4x is one long step for the game's
// timers, so a few kills fall a frame earlier or later).
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "platform/Store.h"

namespace fs = std::filesystem;

namespace {

class SpeedScenarioTest : public ::testing::Test {
protected:
    fs::path dir = fs::temp_directory_path() /
                   ("gatehold_speed_" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));

    SpeedScenarioTest() { fs::create_directories(dir); }
    ~SpeedScenarioTest() override { fs::remove_all(dir); }

    // A returning player with two cannons on the first two cells.
    fs::path SeededStore(const std::string& name) {
        fs::path path = dir / name;
        SettingsStore store(path.string());
        store.SetInt("Init", 2);
        store.SetInt("greenhand", 1);
        store.SetInt("Coin", 2000);
        store.SetString("T1", "1|2");
        store.SetInt("T1Name", 2);
        store.Commit();
        return path;
    }

    // `gameSeconds` of the battle at `speed`; the report, or "" when it did not exit 0.
    std::string Run(const std::string& storeName, double gameSeconds, int speed) {
        fs::path report = dir / "report.json";
        std::string command = std::string(GATEHOLD_BINARY) + " --headless --scene Game --seed 5 --seconds " +
                              std::to_string(gameSeconds / speed) + " --speed " + std::to_string(speed) +
                              " --store " + SeededStore(storeName).string() + " --report " + report.string() +
                              " 2>/dev/null";
        if (std::system(command.c_str()) != 0) return "";
        std::stringstream text;
        text << std::ifstream(report).rdbuf();
        return text.str();
    }

    static double Number(const std::string& report, const std::string& name) {
        std::smatch match;
        std::regex pattern("\"" + name + "\": ([-0-9.e]+)");
        return std::regex_search(report, match, pattern) ? std::stod(match[1].str()) : NAN;
    }
};

TEST_F(SpeedScenarioTest, FourTimesTheSpeedReachesTheSameLevelInAQuarterOfTheFrames) {
    // 80 seconds of game time: the middle of level 6, before the win panel of level 7.
    std::string normal = Run("normal.db", 80.0, 1);
    std::string fast = Run("fast.db", 80.0, 4);
    ASSERT_FALSE(normal.empty());
    ASSERT_FALSE(fast.empty());
    EXPECT_EQ(Number(fast, "speed"), 4);
    EXPECT_EQ(Number(fast, "frames") * 4, Number(normal, "frames"));
    EXPECT_NEAR(Number(fast, "game_seconds"), Number(normal, "game_seconds"), 1e-3);
    EXPECT_EQ(Number(normal, "level"), 6);
    EXPECT_EQ(Number(fast, "level"), Number(normal, "level"));
    double kills = Number(normal, "enemies_killed");
    EXPECT_GT(kills, 30);
    EXPECT_NEAR(Number(fast, "enemies_killed"), kills, 0.05 * kills);
    EXPECT_NE(fast.find("\"errors\": []"), std::string::npos);
}

}  // namespace
