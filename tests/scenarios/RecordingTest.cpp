// A recorded headless session (--record) replays to the same report: the monkey's
// careless input at four times the speed, taken in by the recorder and played back with
// the seed and the speed the recording names. And the lines only recordings use say
// where they are wrong.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "HeadlessGame.h"
#include "ReportFields.h"
#include "StoreFile.h"
#include "platform/headless/ScenarioScript.h"

namespace fs = std::filesystem;

namespace {

class RecordingTest : public HeadlessGameTest {
protected:
    RecordingTest() { SeedReturningPlayer(dir / "seed.db"); }

    // Runs the game headless on "Game" from a fresh copy of the seeded store; the report
    // without its wall-clock time, or "" when the run failed.
    std::string Run(const std::string& name, const std::string& args) {
        fs::path store = dir / (name + ".db");
        fs::copy_file(dir / "seed.db", store);
        std::string report = RunHeadless({.store = store, .seconds = std::nullopt, .seed = std::nullopt, .options = args});
        if (report.empty()) return "";
        return ReportFields::Parse(report).Without("wall_ms").Json();
    }
};

TEST_F(RecordingTest, TheMonkeysSessionReplaysToTheSameReport) {
    fs::path recording = dir / "session.txt";
    std::string played = Run("played", "--monkey --seed 33 --speed 4 --seconds 60 --record " + recording.string());
    ASSERT_FALSE(played.empty());
    std::string replayed = Run("replayed", "--script " + recording.string());
    ASSERT_FALSE(replayed.empty());
    EXPECT_EQ(played, replayed);
    EXPECT_NE(played.find("\"frames\": 3600"), std::string::npos) << played;
    EXPECT_EQ(StoredRows(dir / "played.db"), StoredRows(dir / "replayed.db"));

    ScenarioScript script = ScenarioScript::Load(recording.string());
    EXPECT_EQ(script.seed(), 33u);
    EXPECT_EQ(script.steps().size(), 3600u);
    EXPECT_GT(script.commands().size(), 300u) << "the monkey's taps, drags and keys are in the recording";
}

TEST(RecordedLines, BadOnesNameFileLineAndReason) {
    struct Case {
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {"seed 1\nseed 2", "r.txt:2: a second seed line"},
        {"seed -4", "r.txt:1: '-4' is not a whole number (seed)"},
        {"steps 0.016 -0.01", "r.txt:1: a frame length is between 0 and 1 second"},
        {"steps", "r.txt:1: missing frame length"},
        {"at 1 press 10 20 thumb", "r.txt:1: unknown button 'thumb'"},
        {"at 1 screen 1280.5 720", "r.txt:1: a screen size is two whole numbers of pixels"},
        {"at 1 speed 0", "r.txt:1: a speed is above 0"},
        {"at 1 axes 0.1", "r.txt:1: missing Mouse Y"},
    };
    for (const auto& c : cases) {
        try {
            ScenarioScript::Parse(c.text, "r.txt");
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const ScriptError& e) {
            EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
        }
    }
}

}  // namespace
