/*
 * Checks how a surface load is turned into the forces on one slice, given the slice's two sides
 * and the inclination of its base. CalcQ returns false when nothing of the load acts there, and
 * the tests cover partial overlap, a shared side and incomplete input.
 */
#include "model/shapes/load.h"

#include <gtest/gtest.h>

namespace oru {
namespace {

TEST(Load, PressureIsResolvedOnTheLoadedPartOfAStrip) {
    CSpOverLoad load = CSpOverLoad::distributed(9, 3, 10);
    load.horizontalIntensity = -2.5;
    const double alpha = std::atan2(3, 4);
    sKaju q;
    // The load covers 3 to 5 of the slice, hence V = 10 × 2. With cos = 0.8 and sin = 0.6, q4 = 16
    // − 3 and q5 = 12 + 4; the other direction turns H round, so q5 = 12 − 4.
    ASSERT_TRUE(load.CalcQ(true, 1, 5, 4, alpha, q));  // V = 20; H = 5, the way the mass slides
    EXPECT_EQ(q.q1, 5);
    EXPECT_EQ(q.q2, 20);
    EXPECT_EQ(q.q3, 20);
    EXPECT_NEAR(q.q4, 13, 1e-12);
    EXPECT_NEAR(q.q5, 16, 1e-12);
    ASSERT_TRUE(load.CalcQ(false, 1, 5, 4, alpha, q));
    EXPECT_NEAR(q.q5, 8, 1e-12);

    // Touching the load's end is no overlap, and a failed call leaves no earlier result in q.
    EXPECT_FALSE(load.CalcQ(true, 9, 12, 3, alpha, q));
    EXPECT_FALSE(load.CalcQ(true, 5, 5, 0, alpha, q));
    EXPECT_FALSE(q.IsExist());
}

TEST(Load, ForceOnASliceSideCountsOnce) {
    CSpOverLoad load = CSpOverLoad::concentrated(4, 30);
    sKaju q;
    EXPECT_FALSE(load.CalcQ(true, 2, 4, 2, 0, q));
    ASSERT_TRUE(load.CalcQ(true, 4, 6, 2, 0, q));
    EXPECT_EQ(q.q2, 30);

    load.intensity = kUndefined;
    EXPECT_FALSE(load.IsValidWeight());
    EXPECT_FALSE(load.CalcQ(true, 4, 6, 2, 0, q));
    load.kind = LoadKind::Arbitrary;
    EXPECT_TRUE(load.IsValidSettings());
    EXPECT_FALSE(load.CalcQ(true, 4, 6, 2, 0, q));
}

TEST(Load, OnlyNegligibleComponentsAreCleared) {
    sKaju q{.vertical = 0.00005, .q1 = 0.00005, .q2 = 0.0002};
    q.ResetDelta0();
    EXPECT_EQ(q.vertical, 0.00005);
    EXPECT_EQ(q.q1, 0);
    EXPECT_EQ(q.q2, 0.0002);
    EXPECT_EQ(q.q3, kUndefined);
}

}  // namespace
}  // namespace oru
