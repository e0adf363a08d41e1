/*
 * Checks how ViewInf maps model coordinates to device points and back, and what it draws through a
 * recording device context.
 */
#include "model/geometry/view.h"

#include <gtest/gtest.h>

#include "model/geometry/point.h"
#include "support/recorders.h"

namespace oru {
namespace {

constexpr Extent kSurveyed{100000, 100040, 0, 20};

TEST(View, FitsTheExtentBetweenTheMarginsAndCentresIt) {
    // The margins leave 400 by 340 for 40 by 20, so the width decides: 400 / 40 = 10. The 200
    // needed in height are centred in 400, from 100 to 300.
    ViewInf view(nullptr, kSurveyed, {460, 400}, {30, 30});
    EXPECT_EQ(view.scale(), 10);
    EXPECT_EQ(view.LPtoDP(100000, 0), (CPoint{30, 300}));
    EXPECT_EQ(view.LPtoDP(100040, 20), (CPoint{430, 100}));
    EXPECT_EQ(view.DPtoLP({130, 250}), CDPoint(100010, 5));

    // In this mode y grows upwards on the device too.
    view.outputMode = true;
    EXPECT_EQ(view.LPtoDP(100040, 20), (CPoint{430, 300}));
    EXPECT_EQ(view.DPtoLP({130, 150}), CDPoint(100010, 5));
}

TEST(View, BearsUndefinedPointsAndAnEmptyExtent) {
    test::RecordingDC dc;
    // An extent without size offers nothing to divide by; its point lands in the middle.
    const ViewInf view(&dc, {5, 5, 2, 2}, {100, 100});
    EXPECT_EQ(view.LPtoDP(5, 2), (CPoint{50, 50}));
    EXPECT_LT(view.LPtoDP(CDPoint()).x, -1000000);
    view.Line({0, 0}, CDPoint());
    view.Rectangle(CDPoint(), {0, 0});
    EXPECT_TRUE(dc.lines.empty());
}

TEST(View, TheGridThinsOutWhereItsLinesWouldCrowd) {
    test::RecordingDC dc;
    const ViewInf view(&dc, kSurveyed, {400, 200});
    view.DispGrid({.shown = true});
    EXPECT_EQ(dc.lines.size(), 5U + 3U);
    EXPECT_TRUE(dc.wrote("100030"));

    dc.lines.clear();
    // Taken literally, the first pitch means 40 million lines and the second never advances.
    view.DispGrid({.shown = true, .pitchX = 1e-6, .pitchY = 0});
    EXPECT_GE(dc.lines.size(), 5U);
    EXPECT_LE(dc.lines.size(), 14U);
    EXPECT_EQ(dc.pen(), Pen{});
}

}  // namespace
}  // namespace oru
