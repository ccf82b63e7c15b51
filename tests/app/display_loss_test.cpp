// A window run whose X display goes away in the middle (the X server is killed): the game
// ends at once with the window front end's failure code and says why, instead of Xlib's
// exit code 1.
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <optional>
#include <string>

#include "GameProcess.h"

namespace {

using namespace std::chrono_literals;

// An X server (Xvfb) of the test's own, so that the test can take it away.
class KillableDisplay {
public:
    KillableDisplay() {
        if (std::system("command -v Xvfb > /dev/null 2>&1") != 0) return;
        int fds[2];
        if (pipe(fds) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            close(fds[0]);
            std::string fd = std::to_string(fds[1]);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x720x24", "-nolisten", "tcp",
                   static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        pollfd waiting{fds[0], POLLIN, 0};
        char c;
        while (pid_ > 0 && poll(&waiting, 1, 15000) > 0 && read(fds[0], &c, 1) == 1 && c != '\n') number_ += c;
        close(fds[0]);
        if (number_.empty()) Kill();
    }
    ~KillableDisplay() { Kill(); }
    KillableDisplay(const KillableDisplay&) = delete;
    KillableDisplay& operator=(const KillableDisplay&) = delete;

    bool running() const { return pid_ > 0; }
    std::string name() const { return ":" + number_; }
    void Kill() {
        if (pid_ <= 0) return;
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }

private:
    pid_t pid_ = -1;
    std::string number_;
};

TEST(DisplayLoss, AWindowRunWhoseDisplayGoesAwayExitsWithTheWindowFailureCode) {
    KillableDisplay display;
    if (!display.running()) GTEST_SKIP() << "no Xvfb to run a window on (Debian package xvfb)";
    ProcessTempDir folder("display_loss");
    std::string out = folder.File("out.txt"), recording = folder.File("recording.txt");
    BackgroundProcess game("env DISPLAY=" + display.name() + " LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy '" +
                    GATEHOLD_BINARY + "' --memory-store --scene Game --seconds 60 --record '" + recording + "' > '" +
                    out + "' 2>&1");
    // The recording takes each frame's input as the frame runs, the screen size first.
    if (!game.WaitForText(recording, " screen ", 60s)) {
        if (game.WaitFor(5s) == 2 && Slurp(out).find("no desktop front end") != std::string::npos)
            GTEST_SKIP() << "this build has no window front end";
        FAIL() << "the window run never played a frame:\n" << Slurp(out);
    }
    display.Kill();
    std::optional<int> code = game.WaitFor(30s);
    ASSERT_TRUE(code) << "the game kept running without its display:\n" << Slurp(out);
    EXPECT_EQ(*code, 3) << Slurp(out);
    EXPECT_NE(Slurp(out).find("gatehold: the display went away; the game ends"), std::string::npos) << Slurp(out);
}

}  // namespace
