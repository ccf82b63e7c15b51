/*
 * Round-trips a small RGBA picture through WritePng and ReadPng on disk, and checks that a failed
 * write names its path in the error text.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "../app/GameProcess.h"
#include "platform/gl/PngFile.h"

namespace {

TEST(PngFileTest, WritesAndReadsBackTheSamePixels) {
    RgbaImage image{3, 2, {}};
    // Pixel i is (40 * i, 255 - i, 7, 255), so no two are alike; the last, i = 5 at column 2 of
    // row 1, has red 200.
    for (int i = 0; i < 6; ++i) image.pixels.insert(image.pixels.end(), {uint8_t(i * 40), uint8_t(255 - i), 7, 255});
    std::string path = ProcessTempPath("png_test.png").string();
    std::string error;
    ASSERT_TRUE(WritePng(path, image, error)) << error;
    RgbaImage back;
    ASSERT_TRUE(ReadPng(path, back, error)) << error;
    EXPECT_EQ(back.width, 3);
    EXPECT_EQ(back.height, 2);
    EXPECT_EQ(back.pixels, image.pixels);
    EXPECT_EQ(back.At(2, 1)[0], 200);
    std::filesystem::remove(path);
}

TEST(PngFileTest, ReportsAnUnwritablePath) {
    RgbaImage image{1, 1, {0, 0, 0, 255}};
    std::string error;
    EXPECT_FALSE(WritePng("/nonexistent-dir/x.png", image, error));
    EXPECT_NE(error.find("/nonexistent-dir/x.png"), std::string::npos);
}

}  // namespace
