// The same screenshot command run twice gives the same picture, pixel for pixel,
// through the gatehold binary under a virtual display. The battle of a first launch
// (the showcase: a crowd of every kind against the tutorial's turrets) has everything
// that could tell two runs apart: overlapping shadows, health bars, particles, shots,
// hit flashes and the model motions.
#include <gtest/gtest.h>

#include <string>

#include "Screenshots.h"
#include "VirtualDisplay.h"

namespace {

RgbaImage Shoot(const std::string& name, double seconds) {
    const std::string png = TempShotPath("repeat_" + name);
    const std::string args = "--scene Game --seconds " + std::to_string(seconds);
    EXPECT_EQ(ShootGame(args, png), 0) << args;
    return ReadShot(png);
}

size_t DifferentPixels(const RgbaImage& a, const RgbaImage& b) {
    size_t different = 0;
    for (size_t i = 0; i + 3 < a.pixels.size(); i += 4)
        different += a.pixels[i] != b.pixels[i] || a.pixels[i + 1] != b.pixels[i + 1] || a.pixels[i + 2] != b.pixels[i + 2];
    return different;
}

class ScreenshotRepeatTest : public OnVirtualDisplay<> {};

TEST_F(ScreenshotRepeatTest, TwoRunsOfACrowdedBattleGiveTheSamePicture) {
    RgbaImage first = Shoot("first", 6.0);
    RgbaImage second = Shoot("second", 6.0);
    ASSERT_EQ(first.width, second.width);
    ASSERT_EQ(first.height, second.height);
    ASSERT_FALSE(first.pixels.empty());
    EXPECT_EQ(DifferentPixels(first, second), 0u);
}

}  // namespace
