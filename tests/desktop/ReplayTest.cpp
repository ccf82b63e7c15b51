// A session played in a window and recorded (--record) replays headless to the same
// report, every field but the wall-clock ones and those only one front end writes: once
// driven by a scenario script whose input the recorder takes in again, once by real X
// events from xdotool (mouse moves, clicks, a drag, a middle-button pan, the wheel, keys),
// each sent once the frames took in the one before, so that a loaded machine plays the
// same session, only slower.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "../app/GameProcess.h"
#include "../scenarios/ReportFields.h"
#include "../scenarios/StoreFile.h"
#include "VirtualDisplay.h"
#include "platform/PlayerSettings.h"
#include "platform/Store.h"

namespace fs = std::filesystem;

namespace {

// What only a window run reports (its frame costs and window) or only a headless one
// (the simulated seconds and the recording back ends), and the wall-clock time.
ReportFields Shared(const std::string& report) {
    ReportFields fields = ReportFields::Parse(report);
    for (const char* name : {"wall_ms", "mean_frame_ms", "worst_frame_ms", "mean_game_ms", "draw_calls", "window_width",
                             "window_height", "sim_seconds", "sounds", "host_requests"})
        fields = fields.Without(name);
    return fields;
}

class ReplayTest : public OnVirtualDisplay<> {
protected:
    void SetUp() override {
        OnVirtualDisplay::SetUp();
        if (IsSkipped()) return;
        SeedStore(dir_ / "seed.db");
    }
    std::string Path(const std::string& name) const { return folder_.File(name); }

    // A returning player with coins to spend and the starter turret. The window stores
    // whether it is fullscreen among the settings; stored already, both runs report it.
    static void SeedStore(const fs::path& path) {
        SeedReturningPlayer(path);
        SettingsStore store(path.string());
        store.settings().SetInt(setting_keys::kFullscreen, 0);
        store.Commit();
    }
    // A fresh copy of the seeded store for one run.
    std::string Store(const std::string& name) const {
        fs::copy_file(dir_ / "seed.db", dir_ / name);
        return Path(name);
    }
    std::string WindowArgs(const std::string& store, double seconds) const {
        return "--store '" + store + "' --scene Game --seed 9 --seconds " + std::to_string(seconds) + " --record '" +
               Path("recording.txt") + "' --report '" + Path("window.json") + "'";
    }

    // The headless replay of the recording (its seed from the recording), compared with
    // the window's report.
    void ExpectTheReplayGivesTheWindowsReport() {
        std::string recording = Slurp(Path("recording.txt"));
        ASSERT_NE(recording.find("\nseed 9\n"), std::string::npos) << recording.substr(0, 200);
        std::string out = Path("replay.txt");
        ASSERT_EQ(RunGame("--headless --store '" + Store("replay.db") + "' --scene Game --script '" +
                              Path("recording.txt") + "' --report '" + Path("headless.json") + "'",
                          out),
                  0)
            << Slurp(out);
        std::string window = Slurp(Path("window.json")), headless = Slurp(Path("headless.json"));
        EXPECT_NE(window.find("\"errors\": []"), std::string::npos) << window;
        // The session did what it set out to: a cannon bought, the starter stored away.
        EXPECT_NE(window.find("{\"name\": \"T11\", \"kind\": 1, \"level\": 1, \"active\": false, \"slot\": \"depot 0\""),
                  std::string::npos)
            << window;
        EXPECT_NE(window.find("{\"name\": \"T12\", \"kind\": 1, \"level\": 1, \"active\": true, \"slot\": \"cell 1\""),
                  std::string::npos)
            << window;
        std::string differences = Shared(window).Differences(Shared(headless));
        EXPECT_TRUE(differences.empty()) << "the replay differs from the window run:\n" << differences;
    }

    ProcessTempDir folder_{"replay"};
    const fs::path& dir_ = folder_.path();
};

TEST_F(ReplayTest, AScriptedWindowSessionReplaysToTheSameReport) {
    std::string script = Path("session.txt");
    std::ofstream(script) << "every 0.7 from 1 to 11 key A\n"
                             "at 1.5 click /Canvasui/ShopBar/Cells/Cell1/Slot\n"
                             "at 2.5 click /Canvasui/Purchase/Box/Buy1\n"
                             "at 3.5 drag /Canvasui/ShopBar/Cells/Cell0/Slot/1 /Canvasui/ShopBar/Warehouse/Depot0/Slot\n"
                             "at 5 press /Canvasui/SpellBar/Magic4\n"
                             "at 5.2 move 600 380\n"
                             "at 5.5 release 600 380\n"
                             "at 7 press 640 300\n"
                             "at 7.3 move 700 350\n"
                             "at 7.6 release 700 350\n"
                             "at 9 click /Canvasui/SpellBar/Magic1\n";
    std::string out = Path("window.txt");
    ASSERT_EQ(RunGame(WindowArgs(Store("window.db"), 12) + " --script '" + script + "'", out), 0) << Slurp(out);
    ExpectTheReplayGivesTheWindowsReport();
}

// The window run's recording as it grows (each frame writes its input as it runs), read
// from where the last wait left off, so a player can wait for each input to be taken in
// by a frame of its own before it sends the next, however slowly the frames come.
class LiveRecording {
public:
    LiveRecording(std::string path, BackgroundProcess& game) : path_(std::move(path)), game_(game) {}

    // Waits until a frame took in `command` (as the recording writes it, "move 114 113")
    // after what was waited for before; false when none does within a minute.
    bool WaitForCommand(const std::string& command) {
        const std::string ending = " " + command + "\n";
        for (auto deadline = Clock::now() + std::chrono::minutes(1); Clock::now() < deadline && !game_.Ended();) {
            std::string text = Slurp(path_);
            if (size_t at = text.find(ending, read_); at != std::string::npos) {
                read_ = at + ending.size();
                commandTime_ = std::stod(text.substr(text.rfind("\nat ", at) + 4));
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }
    // Waits until the recorded frames reach `seconds` after the command last waited for.
    bool WaitForFrames(double seconds) {
        for (auto deadline = Clock::now() + std::chrono::minutes(1); Clock::now() < deadline && !game_.Ended();) {
            if (RecordedSeconds() >= commandTime_ + seconds) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }

private:
    using Clock = std::chrono::steady_clock;

    // The frames' lengths written so far ("steps" lines), added up as the run did.
    double RecordedSeconds() const {
        std::istringstream lines(Slurp(path_));
        double seconds = 0.0;
        for (std::string line; std::getline(lines, line);) {
            if (line.rfind("steps ", 0) != 0) continue;
            std::istringstream steps(line.substr(6));
            for (float step; steps >> step;) seconds += static_cast<double>(step);
        }
        return seconds;
    }

    std::string path_;
    BackgroundProcess& game_;
    size_t read_ = 0;
    double commandTime_ = 0.0;
};

// What the player does with xdotool, the command a frame takes it in as (the game's y
// goes up from the bottom row, 719), and the game time it then leaves the game before
// the next (a panel opens, a drag starts).
struct XInput {
    const char* xdotool;
    const char* recorded;
    double then = 0.0;
};

TEST_F(ReplayTest, ASessionPlayedWithXEventsReplaysToTheSameReport) {
    if (std::system("command -v xdotool > /dev/null 2>&1") != 0) GTEST_SKIP() << "xdotool is not installed";
    // X pixels from the top-left: a free cell, the cannon's purchase button, the starter
    // turret's card dragged to the warehouse, a pan with the middle button over the field.
    const XInput session[] = {
        {"mousemove 114 606", "move 114 113"},      {"click 1", "release 114 113", 0.4},
        {"key a", "key A", 0.3},                    {"mousemove 325 350", "move 325 369"},
        {"click 1", "release 325 369", 0.5},        {"mousemove 48 606", "move 48 113"},
        {"mousedown 1", "press 48 113", 0.05},      {"mousemove 200 606", "move 200 113", 0.05},
        {"mousemove 400 606", "move 400 113", 0.05}, {"mousemove 592 606", "move 592 113", 0.05},
        {"mouseup 1", "release 592 113", 0.4},      {"mousemove 640 400", "move 640 319"},
        {"mousedown 2", "press 640 319 middle", 0.05}, {"mousemove 700 420", "move 700 299"},
        {"mousemove 760 450", "move 760 269", 0.05}, {"mouseup 2", "release 760 269 middle", 0.3},
        {"click 4", "wheel 0.100000001"},           {"click 5", "wheel -0.100000001"},
        {"key a", "key A", 0.2},                    {"key a", "key A", 0.3},
    };
    std::string out = Path("window.txt");
    // Long enough for the slowest machine: the run is closed (as a window is) once played.
    BackgroundProcess game("'" + std::string(GATEHOLD_BINARY) + "' " + WindowArgs(Store("window.db"), 600) + " > '" +
                           out + "' 2>&1");
    LiveRecording recording(Path("recording.txt"), game);
    ASSERT_TRUE(recording.WaitForCommand("screen 1280 720") && recording.WaitForFrames(1.5))
        << "the window never played:\n" << Slurp(out);
    for (const XInput& input : session) {
        ASSERT_EQ(std::system(("xdotool " + std::string(input.xdotool)).c_str()), 0) << input.xdotool;
        ASSERT_TRUE(recording.WaitForCommand(input.recorded))
            << "no frame took in '" << input.xdotool << "' as '" << input.recorded << "':\n"
            << Slurp(Path("recording.txt"));
        ASSERT_TRUE(recording.WaitForFrames(input.then)) << Slurp(out);
    }
    game.Signal(SIGTERM);  // SDL makes it the window's close
    ASSERT_EQ(game.WaitFor(std::chrono::minutes(1)), 0) << Slurp(out);
    ExpectTheReplayGivesTheWindowsReport();
}

}  // namespace
