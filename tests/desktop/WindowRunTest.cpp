// The window front end as a player meets it through the gatehold binary: no display,
// no sound card, a script that fails, and the report of a window run.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "../app/GameProcess.h"
#include "VirtualDisplay.h"
#include "platform/desktop/DesktopApp.h"
#include "platform/desktop/audio/AudioOutputProbe.h"

namespace {

class WindowRun : public ::testing::Test {
protected:
    std::string Path(const std::string& name) const { return folder_.File(name); }
    // No sound server reachable from the game: an empty runtime folder of its own.
    std::string WithoutSoundServer() const {
        return "env -u SDL_AUDIODRIVER -u PULSE_SERVER -u PIPEWIRE_RUNTIME_DIR XDG_RUNTIME_DIR='" + dir_.string() + "'";
    }

    ProcessTempDir folder_{"window"};
    const std::filesystem::path& dir_ = folder_.path();
};

TEST_F(WindowRun, WithoutADisplayExitsAtOnceWithAClearMessage) {
    std::string out = Path("out.txt");
    // An invisible game would run its thirty seconds into the time limit instead.
    std::string noDisplay = "timeout 20 env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_RUNTIME_DIR='" +
                            dir_.string() + "'";
    EXPECT_EQ(RunGame("--memory-store --seconds 30", out, "", noDisplay), kWindowFailedExit);
    EXPECT_NE(Slurp(out).find("gatehold: no display: use --headless, or run under a display"), std::string::npos)
        << Slurp(out);
    // A display that does not answer is no display either (SDL would fall back to drawing nowhere).
    std::string stale = "timeout 20 env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER DISPLAY=:4093 XDG_RUNTIME_DIR='" +
                        dir_.string() + "'";
    EXPECT_EQ(RunGame("--memory-store --seconds 30", out, "", stale), kWindowFailedExit) << Slurp(out);
}

class WindowRunOnDisplay : public OnVirtualDisplay<WindowRun> {};

TEST_F(WindowRunOnDisplay, WritesItsReportAndNoSoundCardGivesOneWarning) {
    std::string report = Path("report.json"), out = Path("out.txt"), err = Path("err.txt");
    ASSERT_EQ(RunGame("--memory-store --seconds 1 --report '" + report + "'", out, err, WithoutSoundServer()), 0)
        << Slurp(err);
    std::string json = Slurp(report);
    EXPECT_GT(ReportNumber(json, "frames"), 10) << json;
    double mean = ReportNumber(json, "mean_frame_ms"), worst = ReportNumber(json, "worst_frame_ms");
    EXPECT_GT(mean, 0.0) << json;
    EXPECT_GE(worst, mean) << json;
    EXPECT_GT(ReportNumber(json, "draw_calls"), 0) << json;
    EXPECT_NE(json.find("\"errors\": []"), std::string::npos) << json;

    AudioPlaces places;
    if (const char* home = std::getenv("HOME")) places.home = home;
    if (MissingAudioOutput(places).empty()) return;  // this machine has a sound card
    std::string log = Slurp(err);
    EXPECT_EQ(log.find("ALSA lib"), std::string::npos) << log;
    EXPECT_NE(log.find("No audio device (no sound server and no sound card): the game runs without sound"),
              std::string::npos)
        << log;
}

TEST_F(WindowRunOnDisplay, AFailedClickEndsTheRunWithItsLineInTheReport) {
    std::string script = Path("clicks.txt"), report = Path("report.json"), out = Path("out.txt");
    std::ofstream(script) << "# the button is not there\nat 0.2 click /Canvasui/Nowhere\n";
    EXPECT_EQ(RunGame("--memory-store --seconds 5 --script '" + script + "' --report '" + report + "'", out, "",
                      WithoutSoundServer()),
              2);
    const std::string expected = script + ":2: click: no active widget at '/Canvasui/Nowhere'";
    EXPECT_NE(Slurp(report).find("\"errors\": [\"" + expected + "\"]"), std::string::npos) << Slurp(report);
    EXPECT_NE(Slurp(out).find(expected), std::string::npos) << Slurp(out);
}

}  // namespace
