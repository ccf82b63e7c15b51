// An X server of our own (Xvfb) for the tests that open a window, with Mesa's software
// renderer selected, so they run on machines without a display or a GPU; and a fixture
// that shares one with a whole suite.
#pragma once
#include <gtest/gtest.h>
#include <sys/types.h>

#include <string>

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

// A fixture whose suite shares one virtual display of Width x Height; each test is
// skipped, with the reason, when there is none to be had.
template <class Base = ::testing::Test, int Width = 1280, int Height = 720>
class OnVirtualDisplay : public Base {
protected:
    static void SetUpTestSuite() {
        display_ = new VirtualDisplay((std::to_string(Width) + "x" + std::to_string(Height)).c_str());
    }
    static void TearDownTestSuite() {
        delete display_;
        display_ = nullptr;
    }
    void SetUp() override {
        if (!display_->available()) GTEST_SKIP() << "no virtual display: " << display_->reason();
        Base::SetUp();
    }

private:
    static inline VirtualDisplay* display_ = nullptr;
};
