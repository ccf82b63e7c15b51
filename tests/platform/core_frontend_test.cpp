// Scenario scripts, the command line and the headless runner.
#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/headless/CommandLine.h"
#include "platform/headless/HeadlessRunner.h"

namespace {

// Feeds script text and argument lists to the two parsers, then runs a scripted session against
// live game code. A parsed script becomes a flat list of timed commands, which the headless runner
// plays into the engine frame by frame. Malformed scripts throw ScriptError and bad arguments
// throw UsageError, while a command that fails during a run makes Run return false and fill in the
// error text.
TEST(ScenarioScript, ParsesEveryCommandAndSortsByTime) {
    auto s = ScenarioScript::Parse(
        "# comment\n"
        "at 3 click /Canvasui/Main/Btn\n"
        "at 2.5 key Space   # trailing comment\r\n"
        "at 4 press 100 200\n"
        "at 4 release\n"
        "at 5 host IosData Call ok\n"
        "every 0.5 from 1 to 2 key A\n",
        "t.txt");
    const auto& c = s.commands();
    // The repeating line expands to 1, 1.5 and 2 with both ends included; those three and the five
    // single commands make eight.
    ASSERT_EQ(c.size(), 8u);
    EXPECT_EQ(c[0].time, 1.0);
    EXPECT_EQ(c[2].time, 2.0);
    EXPECT_EQ(c[3].kind, ScriptCommand::Kind::Key);
    EXPECT_EQ(c[3].key, "Space");
    EXPECT_EQ(c[4].path, "/Canvasui/Main/Btn");
    EXPECT_EQ(c[5].kind, ScriptCommand::Kind::Press);
    EXPECT_EQ(c[5].x, 100.0f);
    // Press and release share time 4 and must keep their written order, so the release, which
    // gives no coordinates, comes at index 6.
    EXPECT_FALSE(c[6].hasPosition);
    EXPECT_EQ(c[7].method, "Call");
    EXPECT_EQ(c[7].text, "ok");
}

TEST(ScenarioScript, BadLinesNameFileLineAndReason) {
    struct Case {
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {"at x key A", "s.txt:1: 'x' is not a number"},
        {"\nat 1 key Banana", "s.txt:2: unknown key 'Banana'"},
        {"at 1 jump", "s.txt:1: unknown command 'jump'"},
        {"at 1 press 5", "s.txt:1: missing y"},
        {"at 1 key A B", "s.txt:1: unexpected 'B'"},
        {"every 0 from 1 to 2 key A", "s.txt:1: period must be positive"},
        {"when 1 key A", "s.txt:1: a line starts with 'at' or 'every'"},
    };
    for (const auto& c : cases) {
        try {
            ScenarioScript::Parse(c.text, "s.txt");
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const ScriptError& e) {
            EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
        }
    }
}

TEST(CommandLine, ParsesOptionsAndRejectsUnknownOnes) {
    auto cl = CommandLine::Parse({"--headless", "--scene", "Game", "--seconds", "12.5", "--dt", "0.02", "--seed", "7",
                                  "--store", "s.db", "--report", "-"});
    EXPECT_TRUE(cl.headless);
    EXPECT_EQ(cl.scene, "Game");
    EXPECT_EQ(*cl.seconds, 12.5);
    EXPECT_EQ(cl.seed, 7u);
    EXPECT_EQ(cl.report, "-");
    // In turn: an unknown option, a missing value, text for a number, a zero step and a negative
    // seed.
    for (std::vector<std::string> bad : {std::vector<std::string>{"--bogus"}, {"--seconds"}, {"--seconds", "abc"},
                                         {"--dt", "0"}, {"--seed", "-3"}})
        EXPECT_THROW(CommandLine::Parse(bad), UsageError) << bad[0];
}

TEST(HeadlessRunner, KeyCommandsReachGameCodeInTheirFrame) {
    Engine engine;
    struct KeyWatcher : Component {
        std::vector<long> frames;
        void Update() override {
            if (Input::GetKeyDown(KeyCode::A)) frames.push_back(Time::frameCount());
        }
    };
    auto& w = GameObject::Create("w").AddComponent<KeyWatcher>();
    HeadlessRunner runner(engine);
    std::string error;
    HeadlessOptions options{1.0, 0.1, ScenarioScript::Parse("at 0.5 key A\nat 0.7 click /Nope", "s")};
    // The run fails because no object matches the click at 0.7, yet the key from 0.5 has already
    // been delivered.
    EXPECT_FALSE(runner.Run(options, error));
    EXPECT_NE(error.find("/Nope"), std::string::npos);
    // A single entry proves that key-down lasts one frame and is not repeated.
    EXPECT_EQ(w.frames, (std::vector<long>{6}));
}

}  // namespace
