// A session played in a window and recorded (--record) replays headless to the same
// report, every field but the wall-clock ones and those only one front end writes: once
// driven by a scenario script whose input the recorder takes in again, once by real X
// events from xdotool (mouse moves, clicks, a drag, a middle-button pan, the wheel, keys).
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <fstream>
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

TEST_F(ReplayTest, ASessionPlayedWithXEventsReplaysToTheSameReport) {
    if (std::system("command -v xdotool > /dev/null 2>&1") != 0) GTEST_SKIP() << "xdotool is not installed";
    std::string out = Path("window.txt");
    std::string game = "'" + std::string(GATEHOLD_BINARY) + "' " + WindowArgs(Store("window.db"), 9) + " > '" + out +
                       "' 2>&1 & ";
    // X pixels from the top-left: a free cell, the cannon's purchase button, the starter
    // turret's card dragged to the warehouse, a pan with the middle button over the field.
    std::string player =
        "xdotool search --sync --name Gatehold > /dev/null && sleep 1.5 && "
        "xdotool mousemove 114 606 click 1 sleep 0.4 key a sleep 0.3 mousemove 325 350 click 1 sleep 0.5 "
        "mousemove 48 606 mousedown 1 sleep 0.05 mousemove 200 606 sleep 0.05 mousemove 400 606 sleep 0.05 "
        "mousemove 592 606 sleep 0.05 mouseup 1 sleep 0.4 "
        "mousemove 640 400 mousedown 2 sleep 0.05 mousemove 700 420 mousemove 760 450 sleep 0.05 mouseup 2 "
        "sleep 0.3 click 4 click 5 key a sleep 0.2 key a; wait";
    ASSERT_EQ(std::system(("timeout 60 sh -c \"" + game + player + "\"").c_str()), 0) << Slurp(out);
    std::string recording = Slurp(Path("recording.txt"));
    EXPECT_NE(recording.find(" middle\n"), std::string::npos) << "the pan was recorded";
    EXPECT_NE(recording.find(" wheel "), std::string::npos) << "the wheel was recorded";
    ExpectTheReplayGivesTheWindowsReport();
}

}  // namespace
