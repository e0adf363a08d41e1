/*
 * Checks how a slip surface is cut at the ground and what can then be asked of it. A CSpSlideFace
 * holds the surface as given; its surface() yields a CSlideDrawObj, and partsBelow cuts that into
 * the pieces under a ground line. The tests then work on such pieces: strengths, slice bases,
 * depth, crossings and tension cracks. Circles are chosen so that their cuts have short closed
 * forms, and a last test compares the cutting with point samples on random grounds.
 */
#include <numbers>
#include <random>

#include "placements.h"
#include "platform/base/scoped.h"
#include "support/archives.h"

namespace oru {
namespace {

using std::numbers::pi;

class SlipSurface : public test::PlacedTest {
protected:
    const CShape slope = placed({{-40, 0}, {0, 0}, {10, 10}, {50, 10}});

    // In the order of the drawing that is not mirrored.
    static std::vector<CSlideDrawObj> fitted(const CSpSlideFace& face, const CShape& ground,
                                             SlideFit fit = SlideFit::Trial) {
        std::vector<CSlideDrawObj> parts = face.surface().partsBelow(ground, fit);
        // The parts come in order of rising x, which is the drawing's order backwards when it is
        // mirrored.
        if (mirrored()) std::ranges::reverse(parts);
        return parts;
    }
    static CSpSlideFace circle(double cx, double cy, double radius) {
        return CSpSlideFace::lowerHalfCircle(at(cx, cy), radius);
    }
    // From the toe through (15, 5) to (20, 10).
    CSlideDrawObj toeCircle() const { return fitted(circle(0, 25, 25), slope).at(0); }
};
INSTANTIATE_TEST_SUITE_P(Placed, SlipSurface, test::placements());

TEST_P(SlipSurface, CirclesAreCutAtTheGround) {
    const struct {
        const char* what;
        CShape ground;
        CSpSlideFace face;
        std::vector<std::vector<CDPoint>> parts;
    } cases[] = {
        {"tangent at the toe", slope, circle(0, 25, 25), {{{0, 0}, {20, 10}}}},
        {"through the toe",
         slope,
         circle(-7, 24, 25),
         {{{-14, 0}, {0, 0}}, {{0, 0}, {std::sqrt(429) - 7, 10}}}},
        {"through the crest", slope, circle(0, 10, 10), {{{0, 0}, {10, 10}}}},
        {"tangent", slope, circle(-20, 5, 5), {}},
        {"in the air", slope, circle(0, 40, 5), {}},
        {"one end buried",
         slope,
         circle(5, 5, 5),
         {{{5 - std::sqrt(12.5), 5 - std::sqrt(12.5)}, {10, 5}, {10, 10}}}},
        {"buried", slope, circle(30, 8, 5), {{{25, 10}, {25, 8}, {35, 8}, {35, 10}}}},
        {"out of the model", slope, circle(47, 10, 5), {{{42, 10}, {50, 6}, {50, 10}}}},
        {"vertical face",
         placed({{-9, 0}, {0, 0}, {0, 10}, {30, 10}}),
         circle(-7, 25, 25),
         {{{0, 1}, {13, 10}}}},
    };
    for (const auto& [what, ground, face, expected] : cases) {
        SCOPED_TRACE(what);
        const std::vector<CSlideDrawObj> parts = fitted(face, ground);
        ASSERT_EQ(parts.size(), expected.size());
        for (int i = 0; i < countOf(parts); ++i) expectVertices(parts[i], expected[i]);
    }
}

TEST_P(SlipSurface, GivenSurfaceIsNotPartedByATouch) {
    // The circle of "through the toe" above: a trial surface is split where it meets the toe, a
    // given one stays whole from end to end.
    const auto parts = fitted(circle(-7, 24, 25), slope, SlideFit::Given);
    ASSERT_EQ(parts.size(), 1U);
    expectVertices(parts[0], {{-14, 0}, {std::sqrt(429) - 7, 10}});
    expectAt(parts[0].Bottom(), -7, -1);
}

TEST_P(SlipSurface, OverhangBecomesAWall) {
    auto face = placed<CSpSlideFace>({{26, 10}, {30, 2}, {34, 10}});
    // The arc through the three points has its centre at (30, 7) and radius 5, so it bulges to x =
    // 25 and 35, beyond its ends at 26 and 34. The parts above the centre's height overhang and
    // turn into walls.
    face.setArc(0);
    expectAt(mirrored() ? face.Right() : face.Left(), 25, 7);
    expectVertices(fitted(face, slope, SlideFit::Given).at(0), {{25, 10}, {25, 7}, {35, 7}, {35, 10}});
}

TEST_P(SlipSurface, BuriedEndIsExtendedAsSet) {
    const auto face = placed<CSpSlideFace>({{0, 0}, {10, 2}, {16, 8}});
    expectVertices(fitted(face, slope, SlideFit::Given).at(0), {{0, 0}, {10, 2}, {16, 8}, {16, 10}});

    // The stretch setting is static and so shared with the other tests. The guard is made before
    // the change, so the default returns however this test ends.
    const ScopeExit restore([] { CSpSlideFace::SetStretchParam({}); });
    CSpSlideFace::SetStretchParam(
        {.shape = {StretchParam::Tangent, StretchParam::Tangent}, .strength = {4, 4}});
    const CSlideDrawObj extended = fitted(face, slope, SlideFit::Given).at(0);
    // The last edge rises 1 in 1, so from (16, 8) it meets the ground at (18, 10) instead of
    // straight above. The extension has a strength of its own, seen at x = 17.
    expectVertices(extended, {{0, 0}, {10, 2}, {16, 8}, {18, 10}});
    EXPECT_EQ(extended.GetStrengthOfPosition(x(17)), StrengthType::Specified1);
}

TEST_P(SlipSurface, CompositeKeepsItsArcsAndStrengthsThroughAnArchive) {
    // Points 0 to 2 lie on a circle about (0, 23) and points 3 to 5 on one about (10, 23), both of
    // radius 25. Between them runs a straight edge, the one that starts at point 2.
    auto face = placed<CSpSlideFace>({{-20, 8}, {-15, 3}, {0, -2}, {10, -2}, {17, -1}, {34, 16}});
    face.setArc(0);
    face.setArc(3);
    face.SetStrengthType(2, StrengthType::Residual);
    const CSlideDrawObj surface = fitted(face, slope, SlideFit::Given).at(0);
    // The ends follow from the radius: 625 - 23² = 96 at y = 0 on the left and 625 - 13² = 456 at
    // y = 10 on the right.
    expectVertices(surface, {{-std::sqrt(96), 0}, {0, -2}, {10, -2}, {10 + std::sqrt(456), 10}});
    expectAt(surface.GetArc(x(20)).value().centre, 10, 23);
    EXPECT_FALSE(surface.GetArc(x(5)));
    EXPECT_EQ(surface.GetStrengthOfPosition(x(5)), StrengthType::Residual);
    EXPECT_EQ(surface.GetStrengthOfPosition(at(17, -1)), StrengthType::Stratum);

    CSpSlideFace loaded;
    test::loadFrom(test::storedBytes(*surface.TransSpSlide()), loaded);
    CSlideDrawObj original = surface;
    EXPECT_EQ(test::storedBytes(*loaded.CreateDrawObj()), test::storedBytes(original));
    // The direction in which the points are given makes no difference to the resulting surface.
    loaded.Reverse();
    EXPECT_TRUE(loaded.surface().IsSamePoints(surface));
}

TEST_P(SlipSurface, SliceBasesAddUpToTheCircularSegment) {
    // The ground is 3 above the bottom and 3 below the centre, half the radius, so each side spans
    // 60°.
    const CSlideDrawObj bowl = fitted(circle(30, 13, 6), slope).at(0);  // spans 120°
    const auto [left, right] = bowl.GetShapeRange();
    double area = 0;
    for (int i = 0; i < 7; ++i) {
        const double xl = left + (right - left) * i / 7;
        const double xr = left + (right - left) * (i + 1) / 7;
        double yl = 0, yr = 0;
        const CArc base = bowl.GetSlideBottom(xl, xr, yl, yr).value();
        EXPECT_NEAR(Hypot(base.GetMid(0), {xl, yl}), 0, kClose);
        // A slice is the trapezium above the chord of its base plus the sliver between chord and
        // arc. Their sum must be the segment, r² / 2 * (angle - sin(angle)) with r = 6.
        area += (y(10) - (yl + yr) / 2) * (xr - xl) + base.GetKoArea();
    }
    EXPECT_NEAR(area, 18 * (2 * pi / 3 - std::sqrt(0.75)), kClose);
    EXPECT_NEAR(bowl.GetTotalLength(), 4 * pi, kClose);
}

TEST_P(SlipSurface, ArcThatBulgesUpwardsBecomesChords) {
    // These points lie on a circle of radius 5 about (0, 0), above its centre. The face keeps the
    // true arc, while the surface replaces it by chords that stay within 0.005 of it here.
    auto face = placed<CSpSlideFace>({{-4, 3}, {0, 5}, {4, 3}});
    face.setArc(0);
    EXPECT_NEAR(face.GetY(x(3)), y(4), kClose);
    EXPECT_FALSE(face.surface().GetFirstArc());
    EXPECT_NEAR(face.surface().GetY(x(3)), y(4), 0.005);
}

TEST_P(SlipSurface, Depth) {
    // Against a line the depth is measured along the radius: the crest (10, 10) is sqrt(325) from
    // the centre (0, 25).
    EXPECT_NEAR(toeCircle().GetDepth(slope), 25 - std::sqrt(325), kClose);
    EXPECT_NEAR(fitted(circle(30, 8, 5), slope).at(0).GetDepth(slope), 7, kClose);
    CShapeArray strata;
    strata.Add(placed<CSpStratum>({{0, 0}, {10, 10}, {50, 10}, {50, -9}}).Copy());
    // Against strata the depth is vertical: under the crest the circle is at 25 - sqrt(525), about
    // 2.09, which makes 7.91.
    EXPECT_NEAR(toeCircle().GetDepth(strata), std::sqrt(525) - 15, kClose);
}

TEST_P(SlipSurface, CrossesOnlyWhatItPassesThrough) {
    const CSlideDrawObj surface = toeCircle();
    EXPECT_TRUE(surface.IsCross(placed({{0, 5}, {30, 5}})));
    // The surface meets the slope just at its two ends, which is no crossing. Lying wholly inside
    // a polygon, as in the next check, counts as one.
    EXPECT_FALSE(surface.IsCross(slope));
    EXPECT_TRUE(surface.IsCross(placed<CPolygon>({{-9, -9}, {60, -9}, {60, 60}, {-9, 60}})));
    const auto seam = placed<CSpSlideFace>({{0, 0}, {10, 0}, {20, 10}});
    // The seam runs along the polygon's top edge without entering it.
    EXPECT_FALSE(seam.surface().IsCross(placed<CPolygon>({{-9, 0}, {30, 0}, {30, -5}})));
}

TEST_P(SlipSurface, CrackReplacesTheUpperEnd) {
    const auto cracked = [&](const CDPoint& top, const CDPoint& bottom) {
        CSlideDrawObj surface = toeCircle();
        // Putting the same crack in again must leave the surface as it is.
        for (int twice = 0; twice < 2; ++twice) {
            surface.MixCrackline(at(top.x, top.y), at(bottom.x, bottom.y), StrengthType::Own);
        }
        return surface;
    };
    expectVertices(cracked({15, 10}, {15, 10}), {{0, 0}, {20, 10}});
    // At x = 15 the surface is at y = 5. A crack that stops at 6 doesn't reach it and changes
    // nothing; one that stops 0.0004 short counts as reaching it.
    expectVertices(cracked({15, 10}, {15, 6}), {{0, 0}, {20, 10}});
    expectVertices(cracked({15, 10}, {15, 5.0004}), {{0, 0}, {15, 5}, {15, 10}});
    expectVertices(cracked({16, 10}, {14, 0}), {{0, 0}, {15, 5}, {16, 10}});

    const CSlideDrawObj surface = cracked({15, 10}, {15, 0});
    EXPECT_EQ(surface.GetAt(1).x, x(15));
    EXPECT_EQ(surface.GetStrengthOfPosition(at(15, 8)), StrengthType::Own);
    double yl = 0, yr = 0;
    // A slice without width at the crack has a base of no length at the crack's foot, not at its
    // top.
    EXPECT_EQ(surface.GetSlideBottom(x(15), x(15), yl, yr).value().GetLength(), 0);
    EXPECT_NEAR(yl, y(5), kClose);
}

TEST_P(SlipSurface, CrackInWeakSoil) {
    CSlideDrawObj surface = toeCircle();
    // Without a weak layer there is nothing to do, which counts as success. A layer whose bottom,
    // at y = -1, is below the whole surface is refused.
    EXPECT_TRUE(surface.MixCrackFromWeakSoil(slope, CShape(), StrengthType::Own));
    EXPECT_FALSE(surface.MixCrackFromWeakSoil(slope, placed({{-9, -1}, {30, -1}}), StrengthType::Own));
    const CShape fiveDeep = placed({{-40, -5}, {0, -5}, {10, 5}, {50, 5}});
    EXPECT_TRUE(surface.MixCrackFromWeakSoil(slope, fiveDeep, StrengthType::Own));
    // The bottom of the layer meets the surface twice, near x = 5.65 and at (15, 5). The crack
    // rises from the upper crossing.
    expectVertices(surface, {{0, 0}, {15, 5}, {15, 10}});
}

// Whole numbers make circles through vertices, tangents and vertical faces common.
TEST_P(SlipSurface, PartsAreWhereTheCircleIsBelowARaggedGround) {
    std::mt19937 random(7);
    // The standard fixes the numbers of mt19937 but not those of its distributions, so the
    // remainder gives the same grounds with every library.
    const auto upTo = [&](int limit) { return static_cast<int>(random() % (limit + 1)); };
    for (int round = 0; round < 1500; ++round) {
        CShape ground;
        // A step of 0 puts two vertices at the same x, which makes a vertical face.
        for (int along = 0; along <= 30; along += upTo(4)) ground.Add(at(along, upTo(6)));
        const CSpSlideFace face = circle(upTo(30), upTo(14), 1 + upTo(12));
        const CSlideDrawObj whole = face.surface();
        const std::vector<CSlideDrawObj> parts = fitted(face, ground);
        for (const CSlideDrawObj& part : parts) {
            ASSERT_TRUE(ground.IsPointOnline(*part.GetStartPoint(), 0)) << round;
            ASSERT_TRUE(ground.IsPointOnline(*part.GetEndPoint(), 0)) << round;
        }
        // The offset keeps the samples away from whole numbers, where the vertices are and where
        // "below" would hang on rounding.
        for (double along = 0.037; along < 30; along += 0.25) {
            const double base = whole.GetY(x(along));
            const auto covers = [&](const CSlideDrawObj& part) { return isvalids(part.GetY(x(along))); };
            // The count must be exactly 1 where the circle runs under the ground and 0 elsewhere,
            // so overlapping parts fail as well as missing ones.
            ASSERT_EQ(std::ranges::count_if(parts, covers), isvalids(base) && base < ground.GetY(x(along)))
                << round;
        }
    }
}

}  // namespace
}  // namespace oru
