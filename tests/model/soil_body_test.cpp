// Whether the strata under a ground are one soil body, on small sections worked out by hand.

#include <gmock/gmock.h>

#include "model/shapes/soil_body.h"
#include "model/shapes/stratum.h"

namespace oru::test {
namespace {

using Kind = SoilBodyFault::Kind;
using Points = std::vector<CDPoint>;

// A slope from (0, 60) down to (180, 20) over one block of soil down to y = 0, and the same ground over
// an upper stratum on a lower one that meet at y = 10, or miss it by a little.
const Points kSlope = {{0, 60}, {60, 60}, {140, 20}, {180, 20}};
const Points kBlock = {{0, 60}, {60, 60}, {140, 20}, {180, 20}, {180, 0}, {0, 0}};
Points upper() {
    return {{0, 60}, {60, 60}, {140, 20}, {180, 20}, {180, 10}, {0, 10}};
}
Points lowerFrom(double top) {
    return {{0, top}, {180, top}, {180, 0}, {0, 0}};
}
// Two strata that meet, or nearly, on an upright edge at x from the bottom up to the slope.
Points leftOf(double x) {
    return {{0, 60}, {60, 60}, {x, 90 - x / 2}, {x, 0}, {0, 0}};
}
Points rightOf(double x) {
    return {{x, 90 - x / 2}, {140, 20}, {180, 20}, {180, 0}, {x, 0}};
}

// A seam 8 mm thick under the upper stratum, on a stratum down to y = 5.
const Points kSeam = {{0, 10}, {180, 10}, {180, 9.992}, {0, 9.992}};
const Points kUnderSeam = {{0, 9.992}, {180, 9.992}, {180, 5}, {0, 5}};

CShapeArray strataOf(const std::vector<Points>& polygons) {
    CShapeArray strata;
    for (const Points& polygon : polygons) strata.Add(std::make_unique<CSpStratum>(polygon));
    return strata;
}

struct Fault {
    Kind kind;
    int stratum;
    int other;
    double left, right, bottom, top;  ///< a box that holds the fault's point
};

struct Row {
    const char* name;
    std::vector<Points> strata;
    std::optional<Fault> fault;
};

TEST(SoilBody, RefusesEveryCrossingGapAndOverlapWiderThanTheTolerance) {
    const Row rows[] = {
        {"one block", {kBlock}, {}},
        {"two strata that meet", {upper(), lowerFrom(10)}, {}},
        {"a gap of 5 mm", {upper(), lowerFrom(9.995)}, {}},
        {"a gap of 1 cm", {upper(), lowerFrom(9.99)}, {}},
        {"an overlap of 5 mm", {upper(), lowerFrom(10.005)}, {}},
        {"an upright gap of 5 mm that reaches the ground", {leftOf(100), rightOf(100.005)}, {}},
        // Below the strata, and between the ground and their top, is for the checks of the ground.
        {"a block that ends above y = 0",
         {{{0, 60}, {60, 60}, {140, 20}, {180, 20}, {180, 10}, {0, 10}}},
         {}},
        {"a top 2 cm short of the ground", {{{0, 59.98}, {180, 59.98}, {180, 0}, {0, 0}}}, {}},
        {"a lens within the block", {kBlock, {{80, 40}, {120, 30}, {120, 20}, {80, 20}}}, {}},
        {"the block within a lens", {{{80, 40}, {120, 30}, {120, 20}, {80, 20}}, kBlock}, {}},
        {"a lens on the bottom of the block", {kBlock, {{80, 40}, {120, 30}, {120, 0}, {80, 0}}}, {}},
        {"a seam 8 mm thick", {upper(), kSeam, kUnderSeam, lowerFrom(5)}, {}},
        {"a lens 5 mm under the top of the block",
         {kBlock, {{80, 49.995}, {120, 29.995}, {120, 20}, {80, 20}}},
         {}},

        // The edge (180, 20)-(0, 0), on y = x / 9, crosses (180, 0)-(0, 60), on y = 60 − x / 3.
        {"a bow tie",
         {{{0, 60}, {60, 60}, {140, 20}, {180, 20}, {0, 0}, {180, 0}}},
         Fault{Kind::CrossesItself, 0, -1, 135, 135, 15, 15}},
        // The slot's side x = 88 crosses the slope y = 60 − (x − 60) / 2 at y = 46.
        {"a slot through the ground",
         {kBlock,
          {{0, 60}, {60, 60}, {140, 20}, {180, 20}, {180, 0}, {92, 0}, {92, 70}, {88, 70}, {88, 0}, {0, 0}}},
         Fault{Kind::CrossesItself, 1, -1, 88, 88, 46, 46}},
        {"a gap of 2 cm", {upper(), lowerFrom(9.98)}, Fault{Kind::Gap, 1, 0, 0, 180, 9.98, 10}},
        {"a gap of 1 m between two strata over a third",
         {{{0, 60}, {60, 60}, {100, 40}, {100, 10}, {0, 10}},
          {{100, 40}, {140, 20}, {180, 20}, {180, 10}, {100, 10}},
          lowerFrom(9)},
         Fault{Kind::Gap, 2, 0, 0, 180, 9, 10}},
        {"a hollow within one stratum",
         {{{0, 60}, {60, 60}, {140, 20}, {180, 20}, {180, 0}, {0, 0}, {0, 10}, {50, 10}, {50, 12}, {0, 12}}},
         Fault{Kind::Gap, 0, -1, 0, 50, 10, 12}},
        // On the slope, y = 90 − x / 2, from x = 80 to 120.
        {"a lens along the top of the block",
         {kBlock, {{80, 50}, {120, 30}, {120, 20}, {80, 20}}},
         Fault{Kind::LensAtTop, 1, 0, 80, 120, 30, 50.001}},
        {"a lens along the top of the block, given first",
         {{{80, 50}, {120, 30}, {120, 20}, {80, 20}}, kBlock},
         Fault{Kind::LensAtTop, 0, 1, 80, 120, 30, 50.001}},
        {"the same block twice", {kBlock, kBlock}, Fault{Kind::SameSoil, 1, 0, 0, 180, 0, 60}},
        // Closing the 5 mm gap would move the seam's bottom onto its top.
        {"a seam 8 mm thick over a gap of 5 mm",
         {upper(), kSeam, kUnderSeam, lowerFrom(4.995)},
         Fault{Kind::Thin, 1, -1, 0, 180, 9.992, 10}},
        {"a block that reaches out of another",
         {kBlock, {{100, 50}, {190, 50}, {190, 10}, {100, 10}}},
         Fault{Kind::Overlap, 1, 0, 100, 180, 10, 40}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const auto fault = findSoilBodyFault(CShape(kSlope), strataOf(row.strata));
        ASSERT_EQ(fault.has_value(), row.fault.has_value());
        if (!fault) continue;
        EXPECT_EQ(fault->kind, row.fault->kind);
        EXPECT_EQ(fault->stratum, row.fault->stratum);
        EXPECT_EQ(fault->other, row.fault->other);
        EXPECT_THAT(fault->at.x, testing::AllOf(testing::Ge(row.fault->left - 1e-9),
                                                testing::Le(row.fault->right + 1e-9)));
        EXPECT_THAT(fault->at.y, testing::AllOf(testing::Ge(row.fault->bottom - 1e-9),
                                                testing::Le(row.fault->top + 1e-9)));
    }
}

/// The area that the strata cover twice, or leave bare, within the block under the slope.
double mismatchOf(const CShapeArray& strata) {
    double area = 0;
    for (const CShape* stratum : strata) area += std::abs(stratum->GetArea());
    return std::abs(area - std::abs(CShape(kBlock).GetArea()));
}

TEST(SoilBody, MakesStrataThatMissEachOtherByAHairlineMeet) {
    const std::vector<Points> rows[] = {
        {upper(), lowerFrom(9.995)},     {upper(), lowerFrom(10.005)},       {upper(), lowerFrom(9.99)},
        {leftOf(100), rightOf(100.005)}, {leftOf(100.004), rightOf(99.998)},
    };
    for (const auto& polygons : rows) {
        CShapeArray strata = strataOf(polygons);
        ASSERT_GT(mismatchOf(strata), 1e-3);
        EXPECT_TRUE(closeHairlineJoints(strata));
        EXPECT_NEAR(mismatchOf(strata), 0, 1e-9);
        EXPECT_FALSE(findSoilBodyFault(CShape(kSlope), strata));
    }
    // Strata that meet, a lens and one stratum that stops short of the ground keep their vertices.
    const std::vector<Points> untouched[] = {
        {upper(), lowerFrom(10)},
        {kBlock, {{80, 40}, {120, 30}, {120, 20}, {80, 20}}},
        {{{0, 59.995}, {180, 59.995}, {180, 0}, {0, 0}}},
    };
    for (const auto& polygons : untouched) {
        CShapeArray strata = strataOf(polygons);
        EXPECT_FALSE(closeHairlineJoints(strata));
        for (int i = 0; i < strata.GetSize(); ++i) EXPECT_EQ(strata.GetAt(i)->points(), polygons[i]);
    }
}

TEST(SoilBody, ALensKeepsItsEdgesWhenTheJointsAroundItAreClosed) {
    // A lens 5 mm under the slope, y = 90 − x / 2, within the upper stratum, whose joint with the lower
    // one misses by 5 mm. Led through the lens's vertices, the slope of the upper stratum would run along
    // the lens's top, where nothing tells which of the two is meant.
    const Points lens = {{80, 49.995}, {120, 29.995}, {120, 20}, {80, 20}};
    CShapeArray strata = strataOf({upper(), lowerFrom(9.995), lens});
    EXPECT_TRUE(closeHairlineJoints(strata));
    EXPECT_EQ(strata.GetAt(0)->points(), upper());
    EXPECT_EQ(strata.GetAt(1)->points(), lowerFrom(10));
    EXPECT_EQ(strata.GetAt(2)->points(), lens);
    EXPECT_FALSE(findSoilBodyFault(CShape(kSlope), strata));
}

}  // namespace
}  // namespace oru::test
