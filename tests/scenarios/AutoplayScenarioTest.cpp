// The autoplay player in whole runs of the built game without a window, from a fresh
// store (the tutorial's showcase battle, its "Start", then the game): the same seed plays
// the same game, and a reasonable player gets through the first two blocks of levels.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>

#include "HeadlessGame.h"
#include "ReportFields.h"

namespace fs = std::filesystem;

namespace {

class AutoplayScenarioTest : public HeadlessGameTest {
protected:
    struct Played {
        std::string report;  // "" when the game did not exit 0
        std::string log;
    };

    Played Autoplay(const std::string& name, int seed, double seconds, const std::string& extra = "") {
        fs::path log = dir / (name + ".csv");
        std::string report = RunHeadless({.store = dir / (name + ".db"),
                                          .seconds = seconds,
                                          .seed = seed,
                                          .scene = "",
                                          .options = "--autoplay --autoplay-log '" + log.string() + "' " + extra});
        if (report.empty()) return {};
        return {report, Slurp(log.string())};
    }
    static int Count(const std::string& text, const std::string& what) {
        int count = 0;
        for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++count;
        return count;
    }
};

// Four minutes of play from a first launch on: the tutorial, the battle, its purchases,
// its casts and the level log are the same for the same seed, field by field.
TEST_F(AutoplayScenarioTest, TheSameSeedPlaysTheSameGame) {
    Played first = Autoplay("first", 7, 240.0);
    Played second = Autoplay("second", 7, 240.0);
    ASSERT_FALSE(first.report.empty());
    ReportFields a = ReportFields::Parse(first.report).Without("wall_ms");
    ReportFields b = ReportFields::Parse(second.report).Without("wall_ms");
    EXPECT_EQ(a.Differences(b), "");
    EXPECT_EQ(first.log, second.log);

    EXPECT_EQ(ReportField(first.report, "errors"), "[]");
    EXPECT_EQ(ReportField(first.report, "scene"), "\"Game\"");
    EXPECT_GE(Count(first.report, "\"name\": \"T"), 3) << "turrets bought beside the starter";
    EXPECT_GE(Count(first.log, "\nend,"), 6) << first.log;
    EXPECT_NE(first.log.find("\nstart,"), std::string::npos);
}

// A designer's check as much as the player's: the first boss levels can be held.
TEST_F(AutoplayScenarioTest, OneOfThreeSeedsGetsPastLevelTwelve) {
    std::string reached;
    for (int seed = 1; seed <= 3; ++seed) {
        Played played = Autoplay("seed" + std::to_string(seed), seed, 1800.0, "--until-level 12");
        ASSERT_FALSE(played.report.empty());
        if (std::regex_search(played.log, std::regex("\nend,[^,]*,12,"))) return;
        reached += " " + ReportField(played.report, "level");
    }
    FAIL() << "levels reached in 30 minutes by seeds 1, 2, 3:" << reached;
}

}  // namespace
