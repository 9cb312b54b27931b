// The overlap test and measure by which drop targets are ranked.
#include <gtest/gtest.h>

#include "layout/rect_overlap.h"

namespace kst {
namespace {

TEST(RectsOverlap, CornersEdgesAndProbedRows) {
    PileRect b{100, 100, 200, 200};
    struct Case {
        PileRect a;
        bool overlap;
        int32_t area;
    };
    for (Case c : {
             Case{{50, 50, 100, 100}, true, 0},         // touching at one corner
             Case{{150, 150, 250, 250}, true, 50 * 50}, // top-left corner inside
             Case{{50, 50, 150, 150}, true, 50 * 50},   // bottom-right corner inside
             Case{{150, 50, 250, 150}, true, 50 * 50},  // bottom-left corner inside
             Case{{50, 150, 150, 250}, true, 50 * 50},  // top-right corner inside
             Case{{120, 120, 180, 180}, true, 80 * 80}, // inside: from its corner to b's
             Case{{150, 0, 160, 300}, true, 50 * 300},  // a tall strip: from its left to b's right
             Case{{150, 0, 160, 90}, false, 0},         // above b
             Case{{300, 100, 400, 200}, false, 0},      // beside b
         }) {
        EXPECT_EQ(fnRectsOverlap(c.a, b), c.overlap)
            << c.a.left << "," << c.a.top << "," << c.a.right << "," << c.a.bottom;
        EXPECT_EQ(fnRectsOverlapArea(c.a, b), c.area)
            << c.a.left << "," << c.a.top << "," << c.a.right << "," << c.a.bottom;
    }
}

TEST(RectsOverlap, RowsAreProbedEveryFiftyPixels) {
    // A strip whose probed rows (0, 50, 100, ...) all miss a thin target does not overlap it.
    PileRect strip{150, 0, 160, 300}, thin{100, 120, 200, 130}, band{100, 90, 200, 110};
    EXPECT_FALSE(fnRectsOverlap(strip, thin));
    EXPECT_EQ(fnRectsOverlapArea(strip, thin), 0);
    EXPECT_TRUE(fnRectsOverlap(strip, band));
    EXPECT_EQ(fnRectsOverlapArea(strip, band), (200 - 150) * 300);
}

} // namespace
} // namespace kst
