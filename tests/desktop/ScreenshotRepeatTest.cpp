// The same screenshot command run twice gives the same picture, pixel for pixel: a
// crowded battle (overlapping shadows, health bars, particles, damage flashes) started
// from the same saved level, through the gatehold binary under a virtual display.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "VirtualDisplay.h"
#include "platform/Store.h"
#include "platform/desktop/PngFile.h"

namespace {

namespace fs = std::filesystem;

fs::path TempPath(const std::string& name) { return fs::temp_directory_path() / ("gatehold_repeat_" + name); }

// A fresh store that starts the battle at `level`, as a player who reached it has.
void MakeStore(const fs::path& path, int level) {
    fs::remove(path);
    SettingsStore store(path.string());
    store.SetInt("Leve", level);
    ASSERT_TRUE(store.Commit());
}

RgbaImage Shoot(const std::string& name, int level, double seconds) {
    fs::path store = TempPath(name + ".db"), png = TempPath(name + ".png");
    MakeStore(store, level);
    std::string command = std::string("'") + GATEHOLD_BINARY + "' --scene Game --store '" + store.string() +
                          "' --seconds " + std::to_string(seconds) + " --screenshot '" + png.string() + "' 2>/dev/null";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    RgbaImage image;
    std::string error;
    EXPECT_TRUE(ReadPng(png.string(), image, error)) << error;
    for (const fs::path& p : {store, png, fs::path(store.string() + "-wal"), fs::path(store.string() + "-shm")})
        fs::remove(p);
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
    RgbaImage first = Shoot("first", 121, 9.0);
    RgbaImage second = Shoot("second", 121, 9.0);
    ASSERT_EQ(first.width, second.width);
    ASSERT_EQ(first.height, second.height);
    ASSERT_FALSE(first.pixels.empty());
    EXPECT_EQ(DifferentPixels(first, second), 0u);
}

}  // namespace
