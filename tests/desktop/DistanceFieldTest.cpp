#include <gtest/gtest.h>

#include "platform/gl/DistanceField.h"

namespace {

// A 10x10 filled square, with a half-covered column on its right edge.
TEST(DistanceFieldTest, MeasuresDistanceFromTheOutlineInBothDirections) {
    constexpr int kSpread = 4;
    std::vector<uint8_t> cover(12 * 10, 0);
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 10; ++x) cover[y * 12 + x] = 255;
        cover[y * 12 + 10] = 128;
    }
    DistanceField f = DistanceFieldFromCoverage(cover.data(), {12, 10}, 12, kSpread);
    ASSERT_EQ(f.size, glm::ivec2(20, 18));
    auto at = [&](int x, int y) { return static_cast<int>(f.values[(y + kSpread) * f.size.x + x + kSpread]); };
    EXPECT_NEAR(at(10, 5), 128, 2);             // the half-covered edge
    EXPECT_NEAR(at(0, 5), 128 + 16, 2);         // half a pixel inside
    EXPECT_NEAR(at(2, 5), 128 + 2.5 * 32, 2);   // two and a half pixels inside
    EXPECT_EQ(at(5, 5), 255);                   // deeper than the spread
    EXPECT_NEAR(at(-2, 5), 128 - 1.5 * 32, 2);  // outside on the left
    EXPECT_EQ(f.values[0], 0);                  // the far corner
    EXPECT_LT(at(-2, -2), at(-2, 5));           // a corner is farther than an edge
}

}  // namespace
