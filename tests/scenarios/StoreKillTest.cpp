// The built game killed outright (SIGKILL) at random moments of a headless run with a
// store file: the file opens afterwards, SQLite finds it sound, and it holds exactly what
// the last finished frame committed: the same rows as an unbroken run of that many
// frames, or of one frame more when the kill fell between a commit and its trace line.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "../app/GameProcess.h"
#include "StoreFile.h"
#include "platform/Store.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kSeed = "21";
constexpr double kFrameSeconds = 1.0 / 60.0;

class StoreKillTest : public ::testing::Test {
protected:
    ProcessTempDir folder_;
    const fs::path& dir = folder_.path();
    fs::path seed = dir / "seed.db";

    StoreKillTest() { SeedReturningPlayer(seed); }

    // A fresh copy of the returning player's store.
    fs::path CopyOfSeed(const std::string& name) const {
        fs::path path = dir / name;
        fs::copy_file(seed, path);
        return path;
    }

    // Starts the game headless on "Game" with the monkey at four times the speed, tracing
    // its frames to `trace`.
    static pid_t Start(const fs::path& store, double seconds, const fs::path& trace) {
        std::vector<std::string> args = {GATEHOLD_BINARY, "--headless", "--scene",       "Game",
                                         "--seed",        kSeed,        "--monkey",      "--speed", "4",  "--trace-frames",
                                         "--seconds",     Seconds(seconds), "--store",   store.string(),
                                         "--report",      "/dev/null"};
        pid_t pid = fork();
        if (pid != 0) return pid;
        std::freopen(trace.c_str(), "w", stderr);
        std::freopen("/dev/null", "w", stdout);
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }

    static std::string Seconds(double seconds) {
        char text[32];
        std::snprintf(text, sizeof text, "%.17g", seconds);
        return text;
    }

    static int Wait(pid_t pid) {
        int status = 0;
        waitpid(pid, &status, 0);
        return status;
    }

    // The last frame the trace names as finished, 0 for none.
    static long LastTracedFrame(const fs::path& trace) {
        std::ifstream in(trace);
        long last = 0;
        for (std::string line; std::getline(in, line);)
            if (line.rfind("frame ", 0) == 0 && in.good()) last = std::stol(line.substr(6));
        return last;
    }

    // The rows of the store after an unbroken run of `frames` frames from the seed.
    std::string RowsAfter(long frames) {
        if (frames == 0) return StoredRows(seed);
        fs::path store = CopyOfSeed("reference" + std::to_string(frames) + ".db");
        int status = Wait(Start(store, static_cast<double>(frames) * kFrameSeconds, dir / "reference.txt"));
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the unbroken run of " << frames << " frames failed";
        EXPECT_EQ(LastTracedFrame(dir / "reference.txt"), frames);
        return StoredRows(store);
    }
};

TEST_F(StoreKillTest, AKilledRunLeavesTheStoreOfItsLastCommittedFrame) {
    std::mt19937 random(std::random_device{}());
    std::uniform_int_distribution<int> delayMs(150, 900);
    for (int kill = 0; kill < 4; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        fs::path store = CopyOfSeed("killed" + std::to_string(kill) + ".db");
        fs::path trace = dir / ("killed" + std::to_string(kill) + ".txt");
        pid_t pid = Start(store, 600.0, trace);
        int delay = delayMs(random);
        std::this_thread::sleep_for(std::chrono::milliseconds(delay));
        ASSERT_EQ(::kill(pid, SIGKILL), 0);
        int status = Wait(pid);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the run ended by itself within " << delay << " ms";

        long frames = LastTracedFrame(trace);
        EXPECT_NO_THROW(SettingsStore opened(store.string())) << "the game cannot open the store it left";
        EXPECT_EQ(IntegrityCheck(store), "ok\n");
        std::string rows = StoredRows(store);
        std::string atLastFrame = RowsAfter(frames);
        if (rows == atLastFrame) continue;
        EXPECT_EQ(rows, RowsAfter(frames + 1)) << "killed after " << delay << " ms at frame " << frames
                                               << "; the store holds neither that frame's rows nor the next one's";
    }
}

}  // namespace
