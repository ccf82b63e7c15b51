// Scenario scripts, the command line, the headless runner, its report and its recording
// audio.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <utility>

#include "platform/Engine.h"
#include "platform/headless/CommandLine.h"
#include "platform/headless/HeadlessRunner.h"
#include "platform/headless/RunReport.h"

namespace {

// Feeds script text, argument lists and environment values to the front end's parsers and checks
// either the values that come back or the words of the ScriptError or UsageError thrown. Most
// tests walk a table of cases, so a new rule usually means a new row. The later tests write a
// report to real paths, overfill the recording audio, and let a parsed script drive an engine
// through HeadlessRunner until a component sees the key. Each test builds its own objects, so
// their order does not matter.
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
    // The 'every' line comes last in the text but expands to key presses at 1, 1.5 and 2, which
    // sort ahead of the rest: three repetitions and five single commands make eight, and the 2.5
    // key lands at index 3.
    const auto& c = s.commands();
    ASSERT_EQ(c.size(), 8u);
    EXPECT_EQ(c[0].time, 1.0);
    EXPECT_EQ(c[2].time, 2.0);
    EXPECT_EQ(c[3].kind, ScriptCommand::Kind::Key);
    // The key name ends before the spaces and the trailing comment.
    EXPECT_EQ(c[3].key, "Space");
    EXPECT_EQ(c[4].path, "/Canvasui/Main/Btn");
    EXPECT_EQ(c[5].kind, ScriptCommand::Kind::Press);
    EXPECT_EQ(c[5].x, 100.0f);
    // Press and release share time 4 and stay in the order they were written, so sorting must not
    // swap equal times. This release was given no coordinates.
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
        // Repetitions are counted before they are made: none of these loops or fills memory.
        {"every 0.000001 from 0 to 1 key A", "s.txt:1: too many repetitions"},
        {"every 1 from 0 to 1e308 key A", "s.txt:1: too many repetitions"},
        {"every 1e-300 from 0 to 1 key A", "s.txt:1: too many repetitions"},
        {"every 0.001 from 0 to 60 key A\nevery 0.001 from 0 to 60 key B", "s.txt:2: too many repetitions"},
        {"every 1 from 1e17 to 1.00000000000001e17 key A", "s.txt:1: period too small for times this large"},
        // Recorded values the runner cannot apply.
        {"at 0 screen 1e30 720", "s.txt:1: a screen size is two whole numbers of pixels, 1 to 16384"},
        {"at 0 screen 1280 0", "s.txt:1: a screen size is two whole numbers of pixels"},
        {"at 0 speed 1e30", "s.txt:1: a speed is above 0, at most 16"},
        {"steps 0.016 2", "s.txt:1: a frame length is between 0 and 1 second"},
        {"seed 18446744073709551616", "s.txt:1: '18446744073709551616' is not a whole number (seed)"},
    };
    for (const auto& c : cases) {
        try {
            ScenarioScript::Parse(c.text, "s.txt");
            // Reached only when nothing was thrown. It records the failure without leaving the
            // loop, so the remaining rows still run.
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const ScriptError& e) {
            // A substring match, because some rows give only the start of the message: the second
            // screen row leaves out the allowed range.
            EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
        }
    }
}

TEST(ScenarioScript, RepeatsEveryPeriodUpToTheEndTime) {
    struct Case {
        const char* line;
        size_t count;
        double last;
    };
    // The end time itself is included: 59 / 0.2 is 295 periods, hence 296 presses, and rounding
    // must not lose the one at 60. With 0.7 only 14 whole periods fit into 10 seconds, so the
    // fifteenth and last press is at 1 + 14 * 0.7 = 10.8.
    const Case cases[] = {
        {"every 0.2 from 1 to 60 key A", 296, 60.0},
        {"every 0.7 from 1 to 11 key A", 15, 10.8},
        {"every 3 from 2 to 2 key A", 1, 2.0},
        {"every 1 from 1e300 to 1e300 key A", 1, 1e300},  // once: the next time would be the same
    };
    for (const Case& c : cases) {
        const ScenarioScript script = ScenarioScript::Parse(c.line, "s.txt");
        const auto& commands = script.commands();
        // Stops the test on a wrong count, which also keeps back() off an empty list.
        ASSERT_EQ(commands.size(), c.count) << c.line;
        EXPECT_DOUBLE_EQ(commands.back().time, c.last) << c.line;
    }
}

TEST(ScenarioScript, AFolderIsNoScript) {
    // The temporary folder already exists, so there is nothing to create or clean up.
    const std::string folder = std::filesystem::temp_directory_path().string();
    try {
        ScenarioScript::Load(folder);
        ADD_FAILURE() << "a folder loaded as a script";
    } catch (const ScriptError& e) {
        EXPECT_EQ(std::string(e.what()), folder + ": a folder, not a script");
    }
}

TEST(CommandLine, ParsesOptionsAndRejectsUnknownOnes) {
    // The lone dash after --report is its value, not another option.
    auto cl = CommandLine::Parse({"--headless", "--scene", "Game", "--seconds", "12.5", "--dt", "0.02", "--seed", "7",
                                  "--store", "s.db", "--report", "-"});
    EXPECT_TRUE(cl.headless);
    EXPECT_EQ(cl.scene, "Game");
    EXPECT_EQ(*cl.seconds, 12.5);
    EXPECT_EQ(cl.seed, 7u);
    EXPECT_EQ(cl.report, "-");
    // The first list spells out its type because the loop deduces the element type from it; bare
    // braces alone would give it nothing to deduce.
    for (std::vector<std::string> bad : {std::vector<std::string>{"--bogus"}, {"--seconds"}, {"--seconds", "abc"},
                                         {"--dt", "0"}, {"--seed", "-3"}})
        EXPECT_THROW(CommandLine::Parse(bad), UsageError) << bad[0];
}

// Values that parse as numbers but that the runner cannot count or time, and options
// that do not go together.
TEST(CommandLine, RefusesWhatARunCannotDo) {
    // 1e10 seconds in steps of 0.000001 would be 1e16 frames. The pair is refused in either order,
    // so the check needs both values and cannot depend on which is read first. 1e400 is beyond the
    // range of a double, and the seed is 2^64, one more than 64 bits hold.
    const std::vector<std::string> refused[] = {
        {"--headless", "--seconds", "1e308"},
        {"--headless", "--dt", "0.000001", "--seconds", "1e10"},
        {"--headless", "--seconds", "1e10", "--dt", "0.000001"},
        {"--headless", "--seconds", "1e400"},
        {"--headless", "--seconds", "inf"},
        {"--headless", "--dt", "nan"},
        {"--headless", "--dt", "1e-7"},
        {"--headless", "--speed", "1e308"},
        {"--headless", "--seed", "18446744073709551616"},
        {"--headless", "--screenshot", "shot.png"},
    };
    for (const auto& args : refused) {
        // Every row starts with --headless, so a failure prints the whole line to tell which row
        // it was.
        std::string line;
        for (const auto& a : args) line += " " + a;
        EXPECT_THROW(CommandLine::Parse(args), UsageError) << line;
    }
    EXPECT_EQ(*CommandLine::Parse({"--headless", "--seconds", "1e9"}).seconds, 1e9);
    // The same length passes with a longer step: 1e10 / 0.01 is 1e12 frames.
    EXPECT_EQ(*CommandLine::Parse({"--seconds", "1e10", "--dt", "0.01"}).seconds, 1e10);
}

// What a parse refuses, in the words of the refusal; empty when it is accepted.
std::string Refusal(const std::vector<std::string>& args, const CommandLineExtension& extension) {
    // Only UsageError is caught; an exception of another type escapes and fails the calling test
    // instead of passing for a refusal.
    try {
        CommandLine::Parse(args, extension);
        return "";
    } catch (const UsageError& e) {
        return e.what();
    }
}

// A front end's options are read in the same pass as the engine's: one takes its value
// whatever that looks like, the first fault in the line is the one reported, the front
// end's check sees the engine's options, and the usage text lists them before --help.
TEST(CommandLine, AFrontEndAddsItsOwnOptions) {
    std::string fruit;
    bool ripe = false;
    // The callbacks write to fruit and ripe by reference, so both must outlive the extension.
    // Nothing resets them between parses: once a parse has set ripe, the check sees it in every
    // later one.
    const CommandLineExtension extension{
        .options = {{"--fruit", "NAME", "the fruit to eat", [&](const std::string& name) { fruit = name; }},
                    {"--ripe", "", "only ripe ones", [&](const std::string&) { ripe = true; }}},
        .check = [&](const CommandLine& cl) {
            if (ripe && !cl.headless) throw UsageError("--ripe goes with --headless");
        }};
    CommandLine cl = CommandLine::Parse({"--fruit", "--headless", "--seed", "3"}, extension);
    // --fruit consumed the next word as its value, so that word did not also switch headless on.
    EXPECT_EQ(fruit, "--headless");
    EXPECT_FALSE(cl.headless);
    EXPECT_EQ(cl.seed, 3u);
    EXPECT_EQ(Refusal({"--headless", "--ripe"}, extension), "");
    EXPECT_TRUE(ripe);

    // ripe is still true here, yet the last two rows expect their own faults, so those must be
    // raised before the check gets to speak.
    const std::pair<std::vector<std::string>, std::string> refused[] = {
        {{"--ripe"}, "--ripe goes with --headless"},
        {{"--ripe", "--monkey"}, "--ripe goes with --headless"},
        {{"--fruit"}, "--fruit needs a value"},
        {{"--bogus", "--fruit"}, "unknown option '--bogus'"},
    };
    for (const auto& [args, refusal] : refused) EXPECT_EQ(Refusal(args, extension), refusal) << args[0];
    // With an empty extension the same option is unknown, so front end options exist only for the
    // parse they are passed to.
    EXPECT_EQ(Refusal({"--fruit", "pear"}, {}), "unknown option '--fruit'");

    const std::string usage = CommandLine::Usage(extension);
    // Two spaces, then the option and its value name padded to 20 characters: '--fruit NAME' takes
    // 12 and 8 spaces follow. The leading newline pins the match to the start of a line.
    const size_t fruitLine = usage.find("\n  --fruit NAME        the fruit to eat\n");
    EXPECT_NE(fruitLine, std::string::npos) << usage;
    EXPECT_NE(usage.find("\n  --ripe              only ripe ones\n"), std::string::npos) << usage;
    EXPECT_LT(usage.find("\n  --record FILE"), fruitLine);
    EXPECT_GT(usage.find("\n  --help"), fruitLine);
}

// The XDG base directory rules: a relative value counts as none, and a place that is not
// the usual one is said.
TEST(CommandLine, TheDefaultStoreFollowsTheDataHomeRules) {
    // A null xdg or home stands for a variable that is not set; account is the home folder used
    // when neither variable gives an absolute path.
    struct Case {
        const char* xdg;
        const char* home;
        const char* account;
        const char* path;
        const char* note;
    };
    const Case cases[] = {
        {"/data", "/home/ann", "/home/ann", "/data/gatehold/settings.db", ""},
        {nullptr, "/home/ann", "/home/ann", "/home/ann/.local/share/gatehold/settings.db", ""},
        {"", "/home/ann", "/home/ann", "/home/ann/.local/share/gatehold/settings.db", ""},
        {"rel/data", "/home/ann", "/home/ann", "/home/ann/.local/share/gatehold/settings.db",
         "XDG_DATA_HOME 'rel/data' is not an absolute path and is ignored; the settings are in "
         "/home/ann/.local/share/gatehold/settings.db"},
        {nullptr, nullptr, "/home/bob", "/home/bob/.local/share/gatehold/settings.db",
         "HOME is not set; the settings are in /home/bob/.local/share/gatehold/settings.db"},
        {"here", "there", "/home/bob", "/home/bob/.local/share/gatehold/settings.db",
         "XDG_DATA_HOME 'here' is not an absolute path and is ignored, HOME 'there' is not an absolute path; "
         "the settings are in /home/bob/.local/share/gatehold/settings.db"},
        {nullptr, "", "", "",
         "HOME is not set and the account has no home folder: give the settings a place with --store PATH, or keep "
         "them in memory with --memory-store"},
        {"/data", nullptr, "", "/data/gatehold/settings.db", ""},
    };
    for (const Case& c : cases) {
        // The variables come in as arguments, so the test leaves the environment of its own
        // process alone.
        StoreLocation where = DefaultStoreLocation(c.xdg, c.home, c.account);
        EXPECT_EQ(where.path, c.path) << (c.xdg ? c.xdg : "(unset)") << " " << (c.home ? c.home : "(unset)");
        EXPECT_EQ(where.note, c.note) << (c.xdg ? c.xdg : "(unset)") << " " << (c.home ? c.home : "(unset)");
    }
}

// A report that cannot reach the disk is a failure, however short it is.
TEST(RunReport, AReportOnAFullDiskIsNotWritten) {
    // /dev/full opens normally and fails when data is written out. Three bytes fit in a stream's
    // buffer, so the error may surface only at the flush or close, and that result has to be
    // checked too.
    EXPECT_FALSE(WriteRunReport("/dev/full", "{}\n"));
    EXPECT_FALSE(WriteRunReport("/nonexistent/folder/report.json", "{}\n"));
    // The process id keeps test processes running at the same time off each other's file.
    const std::string path = (std::filesystem::temp_directory_path() / ("report_" + std::to_string(::getpid()))).string();
    EXPECT_TRUE(WriteRunReport(path, "{}\n"));
    std::filesystem::remove(path);
}

// However long a run, the recording back end holds a bounded window of the latest plays
// and the count of them all.
TEST(RecordingAudio, CountsEveryPlayAndKeepsTheLatest) {
    RecordingAudio audio;
    const size_t total = 5 * RecordingAudio::kRecentPlays + 7;
    for (size_t n = 0; n < total; ++n) {
        audio.Play(PlayRequest{.clip = "Hit"}, static_cast<double>(n));
        // Checked after every play, because the bound must hold during the run and not just at its
        // end.
        ASSERT_LE(audio.plays().size(), 2 * RecordingAudio::kRecentPlays);
    }
    // A play while paused is neither counted nor kept: the count below stays at total, and the
    // time 0.0 would break the sequence.
    audio.SetPaused(true);
    audio.Play(PlayRequest{.clip = "Unheard"}, 0.0);
    EXPECT_EQ(audio.playCount(), total);
    const auto& plays = audio.plays();
    ASSERT_GE(plays.size(), RecordingAudio::kRecentPlays);
    EXPECT_LE(plays.capacity(), 2 * RecordingAudio::kRecentPlays);
    // Each play's time is its number, so the first one kept must be total - size. With a window of
    // 10, total would be 57, and 17 kept plays would run from 40 to 56.
    for (size_t n = 0; n < plays.size(); ++n)
        ASSERT_EQ(plays[n].time, static_cast<double>(total - plays.size() + n)) << "the latest plays, in order";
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
    // The click on a missing object comes after the key press, so the run fails with the path in
    // its error but the key has already been delivered.
    HeadlessOptions options{1.0, 0.1, ScenarioScript::Parse("at 0.5 key A\nat 0.7 click /Nope", "s")};
    EXPECT_FALSE(runner.Run(options, error));
    EXPECT_NE(error.find("/Nope"), std::string::npos);
    // Five frames of 0.1 seconds pass before 0.5, so the press shows in frame 6, and in that frame
    // alone.
    EXPECT_EQ(w.frames, (std::vector<long>{6}));
}

}  // namespace
