/*
 * Checks the geometry of ground lines and polygons against values worked out by hand. The
 * fixture's cases run under each placement: inputs and expected values pass through the same x, y
 * and at helpers, so one set of plain numbers also serves mirrored drawings, and only results that
 * depend on direction ask mirrored(). The tests after them stand alone. They compare the edge
 * search with a full scan and pin down which shapes an array deletes and what a copied ground
 * shares.
 */
#include <gmock/gmock.h>

#include <random>

#include "placements.h"

namespace oru {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;

class Shapes : public test::PlacedTest {
protected:
    // A slope of 3 in 4, a bench, and a vertical face.
    const CShape ground = placed({{0, 0}, {10, 0}, {18, 6}, {22, 6}, {22, 9}, {30, 9}});
    // A C that opens towards +x; its closing edge is the top one.
    const CPolygon hook = placed<CPolygon>({{0, 7}, {0, 0}, {8, 0}, {8, 2}, {2, 2}, {2, 4}, {8, 4}, {8, 9}});

    // The mid heights of the records over a strip, from the top.
    static std::vector<double> recordsOf(const CShape& shape, double x1, double x2, double base) {
        std::vector<DEVY> records;
        // Mirroring turns the order of x1 and x2 round, so the strip's limits are sorted after
        // they are placed.
        shape.GetDEVYArray(records, std::min(x(x1), x(x2)), std::max(x(x1), x(x2)), y(base));
        std::vector<double> heights;
        // Taking off y(0) leads back to the heights of the drawing, and rounding to 8 places lets
        // ElementsAre compare them exactly.
        for (const DEVY& record : records) heights.push_back(RoundValue(record.mid() - y(0), 8));
        std::ranges::sort(heights, std::greater());
        return heights;
    }
};
INSTANTIATE_TEST_SUITE_P(Placed, Shapes, test::placements());

TEST_P(Shapes, HeightsAndLevels) {
    EXPECT_NEAR(ground.GetY(x(14)), y(3), kClose);
    EXPECT_EQ(ground.GetY(x(30)), y(9));
    EXPECT_EQ(ground.GetY(x(30.001)), kUndefined);
    EXPECT_EQ(ground.GetY(kUndefined), kUndefined);
    EXPECT_EQ(ground.GetMinY(x(22)), y(6));
    EXPECT_EQ(ground.GetMaxY(x(22)), y(9));
    // The limits may come in either order. Between 14 and 25 the ground is lowest at x = 14,
    // halfway up the slope.
    EXPECT_NEAR(ground.GetMinimumHeight(x(25), x(14)), y(3), kClose);
    EXPECT_EQ(ground.GetMaximumHeight(x(-5), x(20)), y(6));
    // The bench lies on this level over its whole length; just its two ends are reported.
    EXPECT_THAT(ground.crossingsOfLevel(y(6)), ElementsAre(DoubleNear(x(18), kClose), x(22)));
    EXPECT_NEAR(ground.GetX(y(3)), x(14), kClose);
    EXPECT_EQ(ground.GetX(y(3), x(20), x(30)), kUndefined);
    EXPECT_EQ(ground.IsRightUpper(), !mirrored());
    EXPECT_FALSE(ground.turnsBack()) << "a vertical face is no turn";
    EXPECT_TRUE(placed({{0, 0}, {20, 0}, {18, 6}, {40, 6}}).turnsBack());
}

TEST_P(Shapes, BoundaryRecords) {
    // The closing edge rises from 7 at x = 0 to 9 at x = 8, which gives the mid height 8 at the
    // strip's centre, x = 4.
    EXPECT_THAT(recordsOf(hook, 3, 5, -1), ElementsAre(8, 4, 2, 0));
    EXPECT_THAT(recordsOf(hook, 3, 5, 1.99995), ElementsAre(8, 4)) << "an edge on the base is left out";
    EXPECT_THAT(recordsOf(hook, 9, 10, -1), ElementsAre());
    EXPECT_THAT(recordsOf(ground, 18, 18, 0), ElementsAre(6)) << "no width, at a vertex";
    EXPECT_THAT(recordsOf(ground, 30, 30, 0), ElementsAre(9)) << "no width, at the end";

    // The edge at the centre is extended past its own end.
    std::vector<DEVY> records;
    ground.GetDEVYArray(records, std::min(x(14), x(20)), std::max(x(14), x(20)), y(0));
    ASSERT_EQ(records.size(), 1U);
    // The strip's centre, x = 17, is on the slope, which ends at x = 18. Carried on to x = 20 it
    // reaches 0.75 * (20 - 10) = 7.5.
    EXPECT_NEAR(mirrored() ? records[0].leftY : records[0].rightY, y(7.5), kClose);
    EXPECT_EQ(records[0].shape, &ground);
}

TEST_P(Shapes, PositionsAlongALine) {
    EXPECT_NEAR(ground.GetTotalLength(), 35, kClose);
    // Both points are (1.5, 2) away from (14, 3), one on each side and square to the slope, hence
    // the distance 2.5.
    for (const CDPoint& point : {at(12.5, 5), at(15.5, 1)}) {
        EXPECT_NEAR(ground.GetOnlineNear(point).distance, 2.5, kClose);
        expectAt(ground.GetOnlineNear(point).point, 14, 3);
    }
    EXPECT_NEAR(ground.GetDifferential(at(14, 3)), std::atan(mirrored() ? -0.75 : 0.75), kClose);
    // From (14, 3) it is 5 to the top of the slope and 4 along the bench, which leaves 1 up the
    // face. Backwards, 5 lead to the toe and 2 more to (8, 0).
    expectAt(ground.GetDistanceAdditionalPoint(at(14, 3), 10), 22, 7);
    expectAt(ground.GetDistanceAdditionalPoint(at(14, 3), -7), 8, 0);
    // The point lies 10 + 5 = 15 along the line, so 16 back would be before its start.
    EXPECT_FALSE(ground.GetDistanceAdditionalPoint(at(14, 3), -16).IsValidPoint());
    EXPECT_FALSE(ground.GetDistanceAdditionalPoint(at(14, 3), kUndefined).IsValidPoint());
    // The ends are given against the line's direction, yet the range comes out in the order of the
    // line.
    expectVertices(ground.GetShapePointRange(at(22, 7), at(10, 0)), {{10, 0}, {18, 6}, {22, 6}, {22, 7}});
}

TEST_P(Shapes, Crossings) {
    // The segment stops at y = 1, short of the bottom edge. The closing edge comes last in the
    // polygon but first here, as it is nearest the segment's start.
    const std::vector<CDPoint> found = hook.GetCrossPointList(at(4, 20), at(4, 1));
    ASSERT_EQ(found.size(), 3U);
    expectAt(found[0], 4, 8);
    EXPECT_EQ(ground.GetCrossPointList(at(17, 8), at(19, 4)).size(), 1U) << "through a vertex";
    expectAt(ground.GetCrossPoint(at(15, 8), mirrored() ? 4 * std::atan(1) : 0).value(), 22, 8);

    std::vector<double> xs;
    const CShape clip = placed({{0, 3}, {30, 3}});
    // The segment is y = x - 2.5, which meets the hook's edges at (4.5, 2) and (6.5, 4).
    hook.GetCrossX(at(3, 0.5), at(7, 4.5), xs, &clip);
    EXPECT_THAT(xs, ElementsAre(DoubleNear(x(6.5), kClose))) << "the one at (4.5, 2) is below the clip";

    EXPECT_TRUE(ground.CrossShape(placed({{2, 0}, {5, 0}})));
    // At x = 13 the ground is at 2.25, so the piece at height 3 ends before it would touch the
    // slope at x = 14.
    EXPECT_FALSE(ground.CrossShape(clip.GetShapePointRange(at(0, 3), at(13, 3))));
    CShape line = clip;
    line.InsCrossPoint(hook);
    // The hook's side x = 0 meets the line at a vertex it already has, so (2, 3) is the one point
    // added.
    expectVertices(line, {{0, 3}, {2, 3}, {30, 3}});
}

TEST_P(Shapes, AreaAndInside) {
    // The parts are 16 below y = 2, 4 in the stem and 32 above y = 4. The sign tells the winding,
    // which mirroring turns round.
    EXPECT_NEAR(hook.GetArea(), mirrored() ? -52 : 52, kClose);
    // The same points as a plain line: area and inside test must close it themselves.
    const CShape open(hook.points());
    for (const CShape* outline : std::array<const CShape*, 2>{&hook, &open}) {
        EXPECT_NEAR(outline->GetArea(), hook.GetArea(), kClose);
        EXPECT_TRUE(outline->PolyRgn(at(2, 1))) << "under two vertices";
        EXPECT_TRUE(outline->PolyRgn(at(4, 8))) << "on the closing edge";
        EXPECT_FALSE(outline->PolyRgn(at(4, 3)));
    }
    EXPECT_TRUE(hook.PolyRgn(hook.CalcInnerPoint()));
    EXPECT_FALSE(hook.IsPointOnline(hook.CalcInnerPoint(), 0.5));
}

TEST_P(Shapes, TwoGroundLines) {
    // The toe moves from x = 10 to 14, so this line runs below the ground until both meet again at
    // (20, 6).
    const CShape cut = placed({{0, 0}, {14, 0}, {20, 6}, {22, 6}, {22, 9}, {30, 9}});
    EXPECT_TRUE(cut.IsShapeInclusiveRelation(ground, Earthwork::Cut));
    EXPECT_FALSE(cut.IsShapeInclusiveRelation(ground, Earthwork::Fill));
    EXPECT_TRUE(ground.IsShapeInclusiveRelation(cut, Earthwork::Fill));
    const auto [start, end] = cut.GetShapeNotOverlapRange(ground);
    expectVertices({start, end}, {{10, 0}, {20, 6}});
    EXPECT_FALSE(ground.GetShapeNotOverlapRange(ground).first.IsValidPoint());

    CSpWaterLevel fitted;
    ASSERT_TRUE(fitted.CreateFitSuii(ground, placed<CSpWaterLevel>({{0, 3}, {30, 3}})));
    // The fitted level is the lower of the two lines: the ground up to (14, 3), then the given
    // level.
    expectVertices(fitted, {{0, 0}, {10, 0}, {14, 3}, {30, 3}});
}

TEST_P(Shapes, StrataGiveTheirSurfaceAndTheStratumAtAPoint) {
    CSpTopograph model;
    const CSpStratum& base =
        model.addStratum(placed<CSpStratum>({{0, 0}, {30, 0}, {30, -5}, {15, -9}, {0, -5}}));
    const CSpStratum& fill = model.addStratum(placed<CSpStratum>({{10, 0}, {18, 6}, {22, 6}, {22, 0}}));
    const CShapeArray& strata = *model.GetPolyArray();

    expectVertices(*strata.CreateTopoFromStratum(), {{0, 0}, {10, 0}, {18, 6}, {22, 6}, {22, 0}, {30, 0}});
    expectAt(strata.Bottom(), 15, -9);
    EXPECT_EQ(strata.FindPolygon(at(15, -1)), &base);
    // The point is on the edge that both strata share, and the one added later is found. With
    // false, points on an edge belong to no stratum.
    EXPECT_EQ(strata.FindPolygon(at(15, 0)), &fill);
    EXPECT_EQ(strata.FindPolygon(at(15, 0), false), nullptr);
    EXPECT_EQ(strata.FindPolygon(at(5, 1)), nullptr);
}

TEST_P(Shapes, LinesDivideAPolygon) {
    // The cell has area 9. The upright cuts off 1 * 3 = 3, the line from the corner a triangle of
    // 3 * 1 / 2 = 1.5, and 4.5 remain. That line starts 1e-8 off the corner and must still be
    // joined to it.
    CShape cell = placed({{0, 0}, {3, 1}, {3, 4}, {0, 3}, {0, 0}});
    CShape across = placed({{1, 1.0 / 3}, {1, 10.0 / 3}});
    CShape fromCorner = placed({{3, 1 + 1e-8}, {2, 11.0 / 3}});
    CShapeArray shapes;
    for (CShape* shape : {&cell, &across, &fromCorner}) shapes.Add(shape);

    std::vector<double> areas;
    const auto regions = shapes.CreatePolygon_RoundEdge();
    for (const CShape* region : *regions) areas.push_back(RoundValue(std::abs(region->GetArea()), 6));
    EXPECT_THAT(areas, testing::UnorderedElementsAre(3, 4.5, 1.5));
}

TEST(LongShape, BisectionFindsWhatAScanFinds) {
    std::mt19937 random(1);
    std::uniform_int_distribution step(-2, 3);
    CPolygon shape{{0, 0}};
    for (int round = 0; round < 40; ++round) {
        // Steps from -2 to 3 drift to the right but also turn back or stand upright. As the shape
        // grows between searches, anything remembered about its edges has to follow.
        for (int i = 0; i < 3; ++i) shape.Add(shape.GetEndPoint()->x + step(random), step(random));
        for (double left = -5; left < 70; left += 0.5) {
            std::vector<int> scanned, found;
            const auto into = [left](std::vector<int>& indices) {
                return [&indices, left](const Edge& edge, int index) {
                    const auto [low, high] = std::minmax(edge.from.x, edge.to.x);
                    if (low <= left + 1 && high >= left) indices.push_back(index);
                };
            };
            shape.forEachEdge(into(scanned));
            shape.forEachEdgeOver(left, left + 1, into(found));
            ASSERT_EQ(found, scanned);
        }
    }

    CShape line;
    for (int i = 0; i < 500; ++i) line.Add(i, i % 2);
    int visits = 0;
    // The callback above filters the edges itself, so equal lists don't show that far edges are
    // skipped. This count does: one edge out of 499 is visited.
    line.forEachEdgeOver(250.5, 250.5, [&](const Edge&, int) { ++visits; });
    EXPECT_EQ(visits, 1);
}

TEST(ShapeArray, DeletesOnlyWhatItOwns) {
    struct Counted : CShape {
        std::shared_ptr<int> token;
    };
    Counted borrowed;
    borrowed.token = std::make_shared<int>();
    // Each copy shares the token, so its use count, less one for the original, is the number of
    // copies not yet deleted.
    const auto copiesAlive = [&] { return borrowed.token.use_count() - 1; };
    {
        CShapeArray shapes;
        CShape* displaced = shapes.Add(std::make_unique<Counted>(borrowed));
        shapes.SetActive(shapes.Add(std::make_unique<Counted>(borrowed)));
        shapes.Add(nullptr);
        // The replaced shape leaves its slot but isn't deleted, so both copies live on.
        shapes.SetAt(0, &borrowed);
        EXPECT_EQ(copiesAlive(), 2);
        shapes.RemoveAt(1);
        EXPECT_EQ(copiesAlive(), 1);
        EXPECT_EQ(shapes.GetActive(), nullptr);
        // Removal moved the null entry to index 1. Back in that slot, the displaced copy goes when
        // the array does, while the borrowed local must not be deleted.
        shapes.SetAt(1, displaced);
    }
    EXPECT_EQ(copiesAlive(), 0);
}

TEST(Ground, CopyHasItsOwnPolygonsOfTheSameSoil) {
    CSpTopograph ground{{0, 0}, {1, 0}};
    CSpStratum& stratum = ground.addStratum({{0, 0}, {1, 0}, {1, -1}});
    const CSpTopograph copy = ground;
    // The soil is shared and the vertices are not: the copy sees this change but keeps its three
    // points after RemoveAll.
    stratum.prop().cohesion = 12;
    stratum.RemoveAll();
    EXPECT_EQ(copy.GetPolyArray()->GetAt(0)->GetSize(), 3);
    EXPECT_EQ(copy.GetPolyArray()->at<CSpStratum>(0)->GetPropValue(StratumProperty::Cohesion), 12);
}

}  // namespace
}  // namespace oru
