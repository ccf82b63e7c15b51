// The command line of the autoplay player: the options that go together, the level log
// and the early end of a run once the asked level is held.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

#include "GameProcess.h"
#include "platform/Store.h"

namespace fs = std::filesystem;

namespace {

class AutoplayCommandLine : public ::testing::Test {
protected:
    std::string Path(const std::string& name) const { return folder_.File(name); }

    ProcessTempDir folder_{"autoplay_cli"};
};

TEST_F(AutoplayCommandLine, OptionsThatDoNotGoTogetherAreRefused) {
    struct Case {
        std::string args;
        int exitCode;
        std::string message;
    };
    const Case cases[] = {
        {"--autoplay --memory-store", 2, "--autoplay plays headless"},
        {"--headless --memory-store --autoplay-log x.csv", 2, "go with --autoplay"},
        {"--headless --memory-store --until-level 3", 2, "go with --autoplay"},
        {"--headless --memory-store --autoplay --until-level 0", 2, "is not a level"},
        {"--headless --memory-store --autoplay --until-level 2x", 2, "is not a level"},
        {"--headless --memory-store --autoplay --until-level 2147483648", 2, "is not a level"},
        {"--headless --memory-store --autoplay --autoplay-log", 2, "--autoplay-log needs a value"},
        {"--headless --memory-store --monkey --autoplay", 2, "--monkey and --autoplay both play: give one"},
        {"--headless --memory-store --autoplay --bogus", 2, "--until-level N     (autoplay) end the run once level N"},
        {"--headless --memory-store --autoplay --autoplay-log /nonexistent/log.csv", 1, "cannot write the autoplay log"},
    };
    std::string out = Path("out.txt");
    for (const Case& c : cases) {
        EXPECT_EQ(RunGame(c.args, out), c.exitCode) << c.args;
        EXPECT_NE(Slurp(out).find(c.message), std::string::npos) << c.args << "\n" << Slurp(out);
    }
}

// From the store the tutorial leaves, the run stops when level 1 is held, long before
// its ten minutes; the log ends with that level's end and the next one's start.
TEST_F(AutoplayCommandLine, TheRunEndsOnceTheLevelAskedForIsHeld) {
    std::string store = Path("store.db");
    {
        SettingsStore seeded(store);
        seeded.SetInt("Init", 1);
        seeded.SetInt("greenhand", 1);
        seeded.Commit();
    }
    std::string report = Path("report.json"), log = Path("log.csv"), err = Path("err.txt");
    ASSERT_EQ(RunGame("--headless --autoplay --seconds 600 --until-level 1 --store " + store + " --autoplay-log " + log +
                          " --report " + report,
                      Path("out.txt"), err),
              0)
        << Slurp(err);
    std::smatch seconds;
    std::string json = Slurp(report);
    ASSERT_TRUE(std::regex_search(json, seconds, std::regex("\"sim_seconds\": ([0-9.]+)")));
    EXPECT_LT(std::stod(seconds[1].str()), 120.0);
    std::string lines = Slurp(log);
    EXPECT_EQ(lines.rfind("event,game_seconds,level,castle_hp,", 0), 0u) << lines;
    EXPECT_TRUE(std::regex_search(lines, std::regex("\nend,[0-9.]+,1,[^\n]*\nstart,[0-9.]+,2,[^\n]*\n$"))) << lines;
}

}  // namespace
