// The autoplay player in whole battles run by the built game without a window, from the
// store the tutorial leaves behind: the same seed plays the same game, and a reasonable
// player gets through the first two blocks of levels.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "ReportFields.h"
#include "platform/Store.h"

namespace fs = std::filesystem;

namespace {

std::string Slurp(const fs::path& path) {
    std::stringstream text;
    text << std::ifstream(path).rdbuf();
    return text.str();
}

class AutoplayScenarioTest : public ::testing::Test {
protected:
    fs::path dir = fs::temp_directory_path() /
                   ("gatehold_autoplay_" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));

    AutoplayScenarioTest() { fs::create_directories(dir); }
    ~AutoplayScenarioTest() override { fs::remove_all(dir); }

    // The store as the tutorial leaves it: the next battle wipes it and hands out the
    // starter turret.
    fs::path TutorialDoneStore(const std::string& name) {
        fs::path path = dir / name;
        SettingsStore store(path.string());
        store.SetInt("Init", 1);
        store.SetInt("greenhand", 1);
        store.Commit();
        return path;
    }

    struct Played {
        std::string report;  // "" when the game did not exit 0
        std::string log;
    };

    Played Autoplay(const std::string& name, int seed, double seconds, const std::string& extra = "") {
        fs::path report = dir / (name + ".json");
        fs::path log = dir / (name + ".csv");
        std::string command = std::string(GATEHOLD_BINARY) + " --headless --autoplay --seed " + std::to_string(seed) +
                              " --seconds " + std::to_string(seconds) + " --store " +
                              TutorialDoneStore(name + ".db").string() + " --autoplay-log " + log.string() +
                              " --report " + report.string() + " " + extra + " 2>/dev/null";
        if (std::system(command.c_str()) != 0) return {};
        return {Slurp(report), Slurp(log)};
    }

    static std::string Field(const std::string& report, const std::string& name) {
        std::smatch match;
        std::regex pattern("\"" + name + "\": ([^,\\n]+)");
        return std::regex_search(report, match, pattern) ? match[1].str() : "<missing>";
    }
    static int Count(const std::string& text, const std::string& what) {
        int count = 0;
        for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++count;
        return count;
    }
};

// Four minutes of play from the loading screen on: the battle, its purchases, its casts
// and the level log are the same for the same seed, field by field.
TEST_F(AutoplayScenarioTest, TheSameSeedPlaysTheSameGame) {
    Played first = Autoplay("first", 7, 240.0);
    Played second = Autoplay("second", 7, 240.0);
    ASSERT_FALSE(first.report.empty());
    ReportFields a = ReportFields::Parse(first.report).Without("wall_ms");
    ReportFields b = ReportFields::Parse(second.report).Without("wall_ms");
    EXPECT_EQ(a.Differences(b), "");
    EXPECT_EQ(first.log, second.log);

    EXPECT_EQ(Field(first.report, "errors"), "[]");
    EXPECT_EQ(Field(first.report, "scene"), "\"Game\"");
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
        reached += " " + Field(played.report, "level");
    }
    FAIL() << "levels reached in 30 minutes by seeds 1, 2, 3:" << reached;
}

}  // namespace
