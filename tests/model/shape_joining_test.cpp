/*
 * Checks how lists of shapes are joined: loose segments into lines, water lines into one line
 * along the ground, and a new polygon into existing strata. Input is built through placed() or
 * at() and results are compared through expectVertices or by area, so each case holds in mirror
 * image and far from the origin too.
 */
#include "model/placements.h"

namespace oru::test {
namespace {

class ShapeJoining : public PlacedTest {
protected:
    static CShapeArray listOf(std::initializer_list<std::initializer_list<CDPoint>> shapes) {
        CShapeArray list;
        for (const auto& points : shapes) list.Add(placed(points).Copy());
        return list;
    }
};

// The piece from (1, 1) to (2, 1) comes twice, once in each direction, and must be used once. The
// end at (1, 1.00001) is close enough to join, and the result has the vertex at (1, 1).
TEST_P(ShapeJoining, JoinsSegmentsThatComeReversedAndTwice) {
    const auto lines =
        listOf(
            {{{2, 1}, {1, 1}}, {{7, 0}, {8, 0}}, {{2, 1}, {3, 0}}, {{1, 1}, {2, 1}}, {{0, 0}, {1, 1.00001}}})
            .JointEasy2();
    ASSERT_EQ(lines->GetSize(), 2);
    expectVertices(*lines->GetAt(0), {{0, 0}, {1, 1}, {2, 1}, {3, 0}});
    expectVertices(*lines->GetAt(1), {{7, 0}, {8, 0}});
}

TEST_P(ShapeJoining, ConnectsAlongTheGroundOnlyWhereTheSoilIsSaturated) {
    const CShape twoHills = placed({{0, 0}, {10, 5}, {20, 0}, {30, 5}, {40, 0}});
    const auto wet = [](double, double) { return true; };
    const auto dry = [](double, double) { return false; };
    // The lines come in reverse order and one runs backwards. Saturated soil makes the result
    // follow the ground from its left end, down through the valley at (20, 0) and on to its right
    // end.
    expectVertices(listOf({{{34, 3}, {26, 3}}, {{4, 2}, {16, 2}}}).SimpleConnect(twoHills, wet),
                   {{0, 0}, {4, 2}, {16, 2}, {20, 0}, {26, 3}, {34, 3}, {40, 0}});
    // Ends below the ground are led straight up to it, at (4, 2) and (34, 3).
    expectVertices(listOf({{{4, -1}, {34, 1}}}).SimpleConnect(twoHills, wet),
                   {{0, 0}, {4, 2}, {4, -1}, {34, 1}, {34, 3}, {40, 0}});
    // In dry soil the pieces are joined directly, without any vertex of the ground.
    expectVertices(listOf({{{4, -9}, {16, 2}}, {{26, -1}, {34, -9}}}).SimpleConnect(twoHills, dry),
                   {{4, -9}, {16, 2}, {26, -1}, {34, -9}});
    EXPECT_EQ(CShapeArray().SimpleConnect(twoHills, dry).GetSize(), 0);
}

// No vertex of one polygon lies on an edge of another without being its vertex too.
void expectSharedVertices(const CShapeArray& polygons) {
    for (const CShape* polygon : polygons) {
        for (const CShape* other : polygons) {
            // Equality works both ways: a vertex on an outline must be one of its vertices, and
            // one of its vertices must lie on the outline.
            for (const CDPoint& vertex : other->points())
                EXPECT_EQ(polygon->IsPointOnline(vertex, 1e-5), polygon->FindJustPoint(vertex) >= 0);
        }
    }
}

TEST_P(ShapeJoining, InsertsAPolygonWithoutGapsOverlapsOrSlivers) {
    // Two strata of 45 m² each, with a boundary from (0, 3) to (9, 7).
    CSpTopograph ground;
    ground.addStratum(placed<CSpStratum>({{0, 3}, {9, 7}, {9, 10}, {0, 10}})).id = 1;
    ground.addStratum(placed<CSpStratum>({{0, 0}, {9, 0}, {9, 7}, {0, 3}, {0, 0}})).id = 2;
    const auto onBoundary = [](double u, double above) { return CDPoint(u, 3 + u * 4 / 9 + above); };
    // A polygon inside a stratum splits it, since one outline cannot hold a hole: the upper
    // stratum, two pieces and the insert make 4. Across the boundary, half of the 2 × 2 square
    // comes off each stratum. The outline reaching 1e-6 over the boundary must not leave a sliver
    // as a further polygon. When sticking out, only 1 × 1 overlaps, yet the insert keeps its full
    // area of 9.
    const struct {
        const char* where;
        std::vector<CDPoint> outline;
        std::array<double, 2> areasLeft;
        int polygons;
    } cases[] = {
        {"inside one", {{2, 1}, {4, 1}, {4, 2}, {2, 2}}, {45, 43}, 4},
        {"right through one", {{0, 1}, {9, 1}, {9, 2}, {0, 2}}, {45, 36}, 4},
        {"across the boundary", {{3.5, 4}, {5.5, 4}, {5.5, 6}, {3.5, 6}}, {43, 43}, 3},
        {"on the boundary",
         {onBoundary(1, 1), onBoundary(4, 1), onBoundary(4, -1e-6), onBoundary(1, -1e-6)},
         {42, 45},
         3},
        {"under the boundary",
         {onBoundary(1, 0), onBoundary(4, 0), onBoundary(4, -1), onBoundary(1, -1)},
         {45, 42},
         3},
        {"sticking out", {{8, 9}, {11, 9}, {11, 12}, {8, 12}}, {44, 45}, 3},
    };
    for (const auto& [where, outline, areasLeft, polygons] : cases) {
        SCOPED_TRACE(where);
        CSpStratum inserted;
        for (const CDPoint& point : outline) inserted.Add(at(point.x, point.y));
        // The same ground serves all cases, so inserting must return a new list and leave the old
        // one as it was.
        const auto strata = ground.GetPolyArray()->InsertPolygon(inserted);

        EXPECT_EQ(strata->GetSize(), polygons);
        // Indexed by id; the inserted stratum has none assigned and counts under 0.
        std::array<double, 3> areas{};
        for (const CShape* stratum : *strata) areas[asStratum(stratum)->id] += std::abs(stratum->GetArea());
        EXPECT_NEAR(areas[0], std::abs(inserted.GetArea()), 1e-4);
        EXPECT_NEAR(areas[1], areasLeft[0], 1e-4);
        EXPECT_NEAR(areas[2], areasLeft[1], 1e-4);
        expectSharedVertices(*strata);
    }
}

INSTANTIATE_TEST_SUITE_P(Placed, ShapeJoining, placements());

}  // namespace
}  // namespace oru::test
