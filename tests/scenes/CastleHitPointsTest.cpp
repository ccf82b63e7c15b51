// The castle's hit points as its bar writes them: in full while they fit, then short, cut
// towards zero so the bar never shows more than the castle holds. (That the text fits
// the bar at every size is the layout test's.)
#include <gtest/gtest.h>

#include <cfloat>
#include <cstdint>

#include "scenes/looks/CastleLook.h"

namespace {

TEST(CastleHitPoints, LargeCountsAreWrittenInThreeFiguresCutTowardsZero) {
    struct Case {
        std::int64_t count;
        const char* shown;
    };
    for (const Case& c : {Case{0, "0"},
                          Case{9'999'999, "9999999"},
                          Case{10'000'000, "10.0M"},
                          Case{12'469'135, "12.4M"},
                          Case{999'999'999, "999M"},
                          Case{1'000'000'000, "1.00B"},
                          Case{3'007'000'000, "3.00B"},
                          Case{3'070'000'000, "3.07B"},
                          Case{2'147'483'647, "2.14B"},
                          Case{999'999'999'999'999, "999T"},
                          Case{999'999'999'999'999'999, "999Qa"},
                          Case{INT64_MAX, "9.22Qi"}}) {
        EXPECT_EQ(CastleLook::ShortCount(c.count), c.shown) << c.count;
    }
}

TEST(CastleHitPoints, TheBarWritesBothCountsSoAndNeverBelowZero) {
    EXPECT_EQ(CastleLook::HitPointsText(4811.2f, 5050.0f), "4812 / 5050");
    EXPECT_EQ(CastleLook::HitPointsText(-30.0f, 12469135.0f), "0 / 12.4M");
    EXPECT_EQ(CastleLook::HitPointsText(FLT_MAX, FLT_MAX), "9.22Qi / 9.22Qi");
}

}  // namespace
