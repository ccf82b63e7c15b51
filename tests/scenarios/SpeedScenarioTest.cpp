// A battle played at 4x by the built game, headless, against the same battle at 1x from
// the same seeded store: four times the game time a frame, the same level in a quarter
// of the frames, and about the same kills (a frame of 4x is one long step for the game's
// timers, so a few kills fall a frame earlier or later).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "HeadlessGame.h"
#include "platform/Store.h"

namespace fs = std::filesystem;

namespace {

class SpeedScenarioTest : public HeadlessGameTest {
protected:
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
        return RunHeadless({.store = SeededStore(storeName),
                            .seconds = gameSeconds / speed,
                            .options = "--speed " + std::to_string(speed)});
    }
};

TEST_F(SpeedScenarioTest, FourTimesTheSpeedReachesTheSameLevelInAQuarterOfTheFrames) {
    // 80 seconds of game time: the middle of level 6, before the win panel of level 7.
    std::string normal = Run("normal.db", 80.0, 1);
    std::string fast = Run("fast.db", 80.0, 4);
    ASSERT_FALSE(normal.empty());
    ASSERT_FALSE(fast.empty());
    EXPECT_EQ(ReportNumber(fast, "speed"), 4);
    EXPECT_EQ(ReportNumber(fast, "frames") * 4, ReportNumber(normal, "frames"));
    EXPECT_NEAR(ReportNumber(fast, "game_seconds"), ReportNumber(normal, "game_seconds"), 1e-3);
    EXPECT_EQ(ReportNumber(normal, "level"), 6);
    EXPECT_EQ(ReportNumber(fast, "level"), ReportNumber(normal, "level"));
    double kills = ReportNumber(normal, "enemies_killed");
    EXPECT_GT(kills, 30);
    EXPECT_NEAR(ReportNumber(fast, "enemies_killed"), kills, 0.05 * kills);
    EXPECT_NE(fast.find("\"errors\": []"), std::string::npos);
}

}  // namespace
