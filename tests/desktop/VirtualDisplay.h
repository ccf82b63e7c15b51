// An X server of our own (Xvfb) for the tests that open a window, with Mesa's software
// renderer selected, so they run on machines without a display or a GPU.
#pragma once
#include <string>
#include <sys/types.h>

class VirtualDisplay {
public:
    // Starts Xvfb with a screen of `size` (1280x720 unless given) and points DISPLAY at
    // it; `available()` is false (with `reason()`) when Xvfb is not installed or does not start.
    explicit VirtualDisplay(const char* size = "1280x720");
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    bool available() const { return pid_ > 0; }
    const std::string& reason() const { return reason_; }

private:
    pid_t pid_ = -1;
    std::string reason_;
};
