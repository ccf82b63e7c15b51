/*
 * Starts an Xvfb process, learns through a pipe which display number it took, and points this
 * process's environment at it, which child processes inherit. The constructor leaves pid_ positive
 * only once that number has arrived; otherwise it fills reason_ and the destructor has nothing to
 * stop. It must run before SDL opens a window.
 */
#include "VirtualDisplay.h"

#include <csignal>
#include <cstdlib>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

bool XvfbInstalled() { return std::system("command -v Xvfb > /dev/null 2>&1") == 0; }

// Reads the display number Xvfb writes once it accepts connections.
std::string ReadDisplayNumber(int fd) {
    std::string number;
    pollfd waiting{fd, POLLIN, 0};
    char c;
    while (poll(&waiting, 1, 15000) > 0 && read(fd, &c, 1) == 1 && c != '\n') number += c;
    return number;
}

}  // namespace

VirtualDisplay::VirtualDisplay(const char* size) {
    if (!XvfbInstalled()) {
        reason_ = "Xvfb is not installed (Debian package xvfb); the window tests need it";
        return;
    }
    int pipeFds[2];
    if (pipe(pipeFds) != 0) {
        reason_ = "cannot make a pipe for Xvfb";
        return;
    }
    pid_ = fork();
    if (pid_ == 0) {
        close(pipeFds[0]);
        std::string fd = std::to_string(pipeFds[1]);
        std::string screen = std::string(size) + "x24";
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp",
               static_cast<char*>(nullptr));
        // Reached only when execlp fails; _exit skips the exit handlers and buffers copied from
        // the parent.
        _exit(127);
    }
    // With the parent's write end closed, an Xvfb that dies ends the read at once instead of after
    // the 15 second wait.
    close(pipeFds[1]);
    std::string number = pid_ > 0 ? ReadDisplayNumber(pipeFds[0]) : "";
    close(pipeFds[0]);
    if (number.empty()) {
        reason_ = "Xvfb did not start";
        if (pid_ > 0) kill(pid_, SIGTERM), waitpid(pid_, nullptr, 0);
        pid_ = -1;
        return;
    }
    setenv("DISPLAY", (":" + number).c_str(), 1);
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    // Always llvmpipe (not softpipe), so that the docs' pictures, compared pixel for
    // pixel, are drawn by one renderer.
    setenv("GALLIUM_DRIVER", "llvmpipe", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

VirtualDisplay::~VirtualDisplay() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
    unsetenv("DISPLAY");
}
