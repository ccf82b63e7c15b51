// The gatehold binary's handling of bad input: exit codes, messages, untouched files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "GameProcess.h"

namespace fs = std::filesystem;

namespace {

// googletest builds a new fixture for each test, so each one starts with an empty folder that is
// removed when it ends.
class GameBinary : public ::testing::Test {
protected:
    std::string File(const std::string& name, const std::string& text) const {
        std::string path = Path(name);
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // the game is started on it.
        std::ofstream(path) << text;
        return path;
    }
    std::string Path(const std::string& name) const { return folder_.File(name); }

    ProcessTempDir folder_{"cli"};
};

// No error file is passed, so `out` receives both streams and the messages are found there. Bad
// arguments and scripts exit with 2, an unusable store with 1.
TEST_F(GameBinary, BadInputExitsWithClearMessages) {
    std::string out = Path("out.txt");
    EXPECT_EQ(RunGame("--headless --memory-store --scene Nope", out), 2);
    EXPECT_NE(Slurp(out).find("unknown scene 'Nope'; known scenes: Loading"), std::string::npos) << Slurp(out);

    // The first line is valid and the second is not, which shows that the reported line number
    // counts from 1.
    std::string script = File("bad.txt", "at 1 key A\nat 2 explode\n");
    EXPECT_EQ(RunGame("--headless --memory-store --script " + script, out), 2);
    EXPECT_NE(Slurp(out).find("bad.txt:2: unknown command 'explode'"), std::string::npos) << Slurp(out);

    EXPECT_EQ(RunGame("--headless --frobnicate", out), 2);
    EXPECT_NE(Slurp(out).find("usage:"), std::string::npos);

    std::string notDb = File("notes.db", "plain text");
    EXPECT_EQ(RunGame("--headless --seconds 0.1 --store " + notDb, out), 1);
    EXPECT_NE(Slurp(out).find("notes.db"), std::string::npos);
    // The refused store file must keep its contents, as it may be a player's unrelated file.
    EXPECT_EQ(Slurp(notDb), "plain text");
}

// The report alone is on standard output, so it can be piped into a JSON reader.
TEST_F(GameBinary, HeadlessReportIsAllOfStandardOutput) {
    std::string out = Path("out.json"), err = Path("err.txt");
    // Standard error goes to its own file here; sharing one would let other messages mix with the
    // report.
    ASSERT_EQ(RunGame("--headless --memory-store --seconds 0.5", out, err), 0) << Slurp(err);
    std::string report = Slurp(out);
    ASSERT_FALSE(report.empty());
    EXPECT_EQ(report.front(), '{') << report;
    EXPECT_EQ(report.substr(report.size() - 2), "}\n") << report;
    // Half a second at 60 frames a second gives 30; the comma keeps 300 from matching.
    EXPECT_NE(report.find("\"frames\": 30,"), std::string::npos) << report;
}

// What the binary must refuse rather than run: a run it cannot count, a script that would
// never finish expanding, a script that is a folder, options that do not go together, and
// output that cannot reach the disk (reported, never an empty file and exit 0).
TEST_F(GameBinary, RefusesWhatItCannotRunOrWrite) {
    struct Case {
        std::string args;
        int exit;
        std::string message;
        std::string output = "out.txt";
    };
    std::string forever = File("forever.txt", "# a time so large that adding the period changes nothing\n"
                                              "every 1 from 1e300 to 2e300 key A\n");
    std::string huge = File("huge.txt", "every 0.000001 from 0 to 1 key A\n");
    const Case cases[] = {
        {"--seconds 1e308", 2, "--seconds: 1e+308 seconds of 0.0166667-second frames are more frames than a run can count"},
        {"--dt 0.000001 --seconds 1e10", 2, "more frames than a run can count"},
        {"--screenshot " + Path("shot.png"), 2, "--screenshot takes a picture of the window: drop --headless"},
        {"--script " + forever, 2, "forever.txt:2: too many repetitions"},
        {"--script " + huge, 2, "huge.txt:1: too many repetitions"},
        {"--script " + folder_.path().string(), 2, folder_.path().string() + ": a folder, not a script"},
        {"--seconds 0.1 --report /dev/full", 1, "cannot write the report to '/dev/full'"},
        {"--seconds 0.1 --record /dev/full", 1, "cannot write the recording to '/dev/full'"},
        {"--seconds 0.1", 1, "", "/dev/full"},
    };
    for (const Case& c : cases) {
        std::string out = c.output == "out.txt" ? Path("out.txt") : c.output, err = Path("err.txt");
        EXPECT_EQ(RunGame("--headless --memory-store " + c.args, out, err, "timeout 60"), c.exit) << c.args << "\n" << Slurp(err);
        EXPECT_NE(Slurp(err).find(c.message), std::string::npos) << c.args << "\n" << Slurp(err);
    }
}

TEST_F(GameBinary, ScriptErrorsReadFileLineReasonAndAFailedClickIsInTheReport) {
    std::string out = Path("out.json"), err = Path("err.txt");
    std::string clicks = File("clicks.txt", "at 0.1 key A\nat 0.2 click /Canvasui/Nowhere\n");
    const std::string expected = "clicks.txt:2: click: no active widget at '/Canvasui/Nowhere'";
    // The click fails while the game is running, so the exit code is 2 but a report is still
    // written.
    EXPECT_EQ(RunGame("--headless --memory-store --seconds 1 --script " + clicks, out, err), 2);
    EXPECT_NE(Slurp(err).find(expected), std::string::npos) << Slurp(err);
    std::string report = Slurp(out);
    // Path puts the folder in front of the whole message, giving the script's full path followed
    // by line and reason, as the report has it.
    EXPECT_NE(report.find("\"errors\": [\"" + Path(expected)), std::string::npos) << report;

    // A host callback without its text is refused before any frame runs: no report.
    std::string host = File("host.txt", "at 1 host IosData Call\n");
    EXPECT_EQ(RunGame("--headless --memory-store --script " + host, out, err), 2);
    EXPECT_NE(Slurp(err).find("host.txt:1: missing text argument"), std::string::npos) << Slurp(err);
    // The shell empties `out` when it redirects, so the report of the run above cannot linger
    // here.
    EXPECT_EQ(Slurp(out), "");
}

}  // namespace
