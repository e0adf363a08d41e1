/*
 * Checks points, segments and arcs against figures that can be worked by hand. Tests of the
 * Geometry suite pass coordinates through at(), x() and y(), so each runs in every placement and
 * its expected values move along with the input. The plain tests cover the tolerance of points and
 * the numerical accuracy of arc areas and centroids.
 */
#include <numbers>

#include "placements.h"

namespace oru {
namespace {

using std::numbers::pi;

TEST(Point, EqualsWithinATenthOfAMillimetre) {
    // The diagonal distance is about 0.000099, just inside the limit; 0.0001 itself is already
    // outside.
    EXPECT_EQ(CDPoint(0, 0), CDPoint(0.00007, 0.00007));
    EXPECT_NE(CDPoint(0, 0), CDPoint(0.0001, 0));
}

TEST(Point, RangeOfACurveSkipsUndefinedValues) {
    const Point2DArray curve{{0, -3}, {1, kUndefined}, {2, -7}};
    EXPECT_EQ(curve.GetRangeY(), std::pair(-7.0, -3.0));
    EXPECT_EQ(Point2DArray().GetRangeY(), std::pair(kUndefined, kUndefined));
}

class Geometry : public test::PlacedTest {};
INSTANTIATE_TEST_SUITE_P(Placed, Geometry, test::placements());

TEST_P(Geometry, SegmentsCrossTouchOrMiss) {
    CDPoint found;
    // Lines are tried against the segment from (0, 0) to (4, 2). First and Second tell which of
    // the two segments contains the crossing of their lines.
    const auto against = [&](const CDPoint& from, const CDPoint& to, double tolerance = 0) {
        return CrossLL(tolerance, at(0, 0), at(4, 2), at(from.x, from.y), at(to.x, to.y), found);
    };
    EXPECT_EQ(against({0, 3}, {3, 0}), LineCrossing::Both);
    expectAt(found, 2, 1);
    EXPECT_EQ(against({4, 2}, {7, -5}), LineCrossing::Both);
    // The line stops 0.0005 short of (2, 1), which a tolerance of 0.001 bridges.
    EXPECT_EQ(against({2, 5}, {2, 1.0005}), LineCrossing::First);
    EXPECT_EQ(against({2, 5}, {2, 1.0005}, 0.001), LineCrossing::Both);
    EXPECT_EQ(found.x, x(2));
    EXPECT_EQ(against({6, 0}, {6, 9}), LineCrossing::Second);
    // Segments on one line have no single crossing, even where they overlap.
    EXPECT_EQ(against({2, 1}, {8, 4}), LineCrossing::Neither);
}

TEST_P(Geometry, FootAndDistanceOfAPoint) {
    CDPoint foot;
    EXPECT_TRUE(CrossLP(at(0, 0), at(8, 6), at(1, 7), foot));
    expectAt(foot, 4, 3);
    // The foot is 5 along the line but this segment is only 2.5 long. The distance is still
    // measured to the endless line; to the segment's end it would be about 5.6.
    EXPECT_FALSE(CrossLP(at(0, 0), at(2, 1.5), at(1, 7), foot));
    EXPECT_NEAR(GetDistLP(at(0, 0), at(2, 1.5), at(1, 7)), 5, kClose);
}

TEST_P(Geometry, ArcMeetsAVeryLongSegment) {
    const CArc arc{at(0, 0), 5, kPi, 0};
    const Crossings upright = arc.CrossAL(at(3, -1e7), at(3, 1e7));
    ASSERT_EQ(upright.size(), 1);
    expectAt(upright[0], 3, -4);

    const Crossings level = arc.CrossAL(at(-1e4, -3), at(1e4, -3));
    ASSERT_EQ(level.size(), 2);
    // Crossings come in the order of the segment, so −4 is first in mirror image too.
    expectAt(level[0], -4, -3);
    EXPECT_TRUE(arc.CrossAL(at(-9, 3), at(9, 3)).empty());
    EXPECT_FALSE(arc.CrossAL(at(5, -9), at(5, 9)).empty());
}

TEST_P(Geometry, CircleOfARadiusThroughTwoPointsHasItsCentreAbove) {
    CArc arc;
    ASSERT_TRUE(arc.Set2PR(at(-4, 0), at(4, 0), 5));
    // Half the chord is 4, so the centre is √(25 − 16) = 3 above it. A radius under 4 cannot span
    // the chord.
    expectAt(arc.centre, 0, 3);
    expectAt(arc.GetMid(0.5), 0, -2);
    EXPECT_FALSE(arc.Set2PR(at(-4, 0), at(4, 0), 3.9));
}

TEST(Arc, HalfCircleHasItsTextbookAreaAndCentroid) {
    const CArc arc{{2, 1}, 3, pi, 0};
    EXPECT_NEAR(arc.GetLength(), 3 * pi, 1e-12);
    EXPECT_NEAR(arc.GetKoArea(), 4.5 * pi, 1e-12);
    EXPECT_NEAR(arc.Juushin().x, 2, 1e-12);
    EXPECT_NEAR(arc.Juushin().y, 1 - 4 / pi, 1e-12);
    EXPECT_NEAR(arc.inclinationAt(-1), -pi / 2, 1e-12);
}

// A flat segment is a parabola's: ⅔ chord × rise, with its centroid ⅗ of the rise from the crown.
TEST(Arc, TinySegmentKeepsItsDigits) {
    // At 1e-6 a plain angle − sin(angle) keeps only about three digits, far too few for the
    // tolerance below.
    for (const double angle : {1e-3, 1e-6}) {
        const CArc arc{{0, 100}, 100, -pi / 2 - angle / 2, -pi / 2 + angle / 2};
        const double rise = 100 * angle * angle / 8;
        EXPECT_NEAR(arc.GetKoArea() / (2.0 / 3 * 100 * angle * rise), 1, 1e-6);
        EXPECT_NEAR(arc.Juushin().y, 0.6 * rise, 1e-12);
    }
    const CArc none{{0, 100}, 100, -pi / 2, -pi / 2};
    EXPECT_EQ(none.GetKoArea(), 0);
    EXPECT_EQ(none.Juushin(), CDPoint(0, 0));
    EXPECT_NEAR((CArc{{0, 0}, 1, 0, 0.249}).GetKoArea(), (0.249 - std::sin(0.249)) / 2, 1e-16);
}

}  // namespace
}  // namespace oru
