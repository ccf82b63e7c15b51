// The same screenshot command run twice gives the same picture, pixel for pixel,
// through the gatehold binary under a virtual display. The battle of a first launch
// (the showcase: a crowd of every kind against the tutorial's turrets) has everything
// that could tell two runs apart: overlapping shadows, health bars, particles, shots,
// hit flashes and the model motions.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "VirtualDisplay.h"
#include "platform/desktop/PngFile.h"

namespace {

namespace fs = std::filesystem;

RgbaImage Shoot(const std::string& name, double seconds) {
    const fs::path png = fs::temp_directory_path() / ("gatehold_repeat_" + name + ".png");
    const std::string command = std::string("'") + GATEHOLD_BINARY + "' --memory-store --scene Game --seconds " +
                                std::to_string(seconds) + " --screenshot '" + png.string() + "' 2>/dev/null";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    RgbaImage image;
    std::string error;
    EXPECT_TRUE(ReadPng(png.string(), image, error)) << error;
    fs::remove(png);
    return image;
}

size_t DifferentPixels(const RgbaImage& a, const RgbaImage& b) {
    size_t different = 0;
    for (size_t i = 0; i + 3 < a.pixels.size(); i += 4)
        different += a.pixels[i] != b.pixels[i] || a.pixels[i + 1] != b.pixels[i + 1] || a.pixels[i + 2] != b.pixels[i + 2];
    return different;
}

TEST(ScreenshotRepeatTest, TwoRunsOfACrowdedBattleGiveTheSamePicture) {
    VirtualDisplay display;
    if (!display.available()) GTEST_SKIP() << "screenshot tests skipped: " << display.reason();
    RgbaImage first = Shoot("first", 6.0);
    RgbaImage second = Shoot("second", 6.0);
    ASSERT_EQ(first.width, second.width);
    ASSERT_EQ(first.height, second.height);
    ASSERT_FALSE(first.pixels.empty());
    EXPECT_EQ(DifferentPixels(first, second), 0u);
}

}  // namespace
