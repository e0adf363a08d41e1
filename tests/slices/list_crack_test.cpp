/*
 * Checks how cutting a sliding body into slices treats a tension crack at the crown or a collapse
 * wall. The tests cut a section through the fixture, then look at the number of slices, the block
 * that belongs to the crack, the area or weight that is left and the water in the crack. Expected
 * indices are counted from the toe and turned round for the mirror image, so one set of numbers
 * serves both directions.
 */
#include "slice_fixture.h"

namespace oru::test {
namespace {

/// Each test runs on a slope that rises to the right, and on its mirror image.
class TensionCrack : public SliceFixture, public testing::WithParamInterface<bool> {
protected:
    int cutFacing(const TestSection& given) { return cut(GetParam() ? given.mirrored() : given); }
    /// A slice's index, counted from the toe.
    int fromToe(int i) const { return GetParam() ? list.GetSize() - 1 - i : i; }
    void expectBlock(int first, int last) const {
        // Mirroring reverses the order, so the ends are sorted: of three slices, 1 to 2 from the
        // toe become 0 to 1 in the list.
        EXPECT_EQ(list.crackBlock().first, std::min(fromToe(first), fromToe(last)));
        EXPECT_EQ(list.crackBlock().last, std::max(fromToe(first), fromToe(last)));
    }
};

// At x = 44 the plane lies 2 below the crest, and 6 m² of the wedge lie behind that.
TEST_P(TensionCrack, AVerticalCrownCrackIsASliceOfNoWidth) {
    // Two slices of soil and the crack itself, which holds none: 50 − 6 = 44 m² are left.
    ASSERT_EQ(cutFacing(wedge().method(FormulaType::Janbu).crownCrack(44, 90)), 3);
    expectBlock(2, 2);
    EXPECT_NEAR(area(), 44, 1e-9);
    const CSlice& crack = slice(fromToe(2));
    EXPECT_EQ(crack.GetWidth(), 0);
    EXPECT_EQ(crack.ownC, 0);
    EXPECT_EQ(crack.ownPhi, 30);
    EXPECT_NEAR(crack.GetBottomY(crack.GetLeftX()), 8, 1e-9);
    EXPECT_EQ(slice(fromToe(1)).ownC, 10);

    cutFacing(TestSection::slope().circle({25, 22}, 23).method(FormulaType::Janbu).crownCrack(43, 90));
    const SliceStatics& onArc = slice(list.crackBlock().first).statics(*theCase());
    // Without width there is neither weight nor base length, yet the centroid and the angle must
    // stay valid values.
    EXPECT_EQ(onArc.weight + onArc.length, 0);
    EXPECT_TRUE(onArc.centroid.IsValidPoint() && isvalids(onArc.angle));
}

TEST_P(TensionCrack, OneTooSteepForASliceIsVertical) {
    // An inclined slice would be just 2 / tan 89.99° = 0.00035 wide.
    ASSERT_EQ(cutFacing(wedge().method(FormulaType::Janbu).crownCrack(44, 89.99)), 3);
    expectBlock(2, 2);
    EXPECT_EQ(slice(fromToe(2)).GetWidth(), 0);
}

TEST_P(TensionCrack, OneWithoutDepthTakesNoSliceOfSoil) {
    for (const double angle : {90, 60}) {
        // The plane reaches the crest at x = 50, so the crack has no depth at either angle.
        ASSERT_EQ(cutFacing(wedge().method(FormulaType::Janbu).crownCrack(50, angle)), 2);
        EXPECT_FALSE(list.crackBlock().exists());
    }
}

TEST_P(TensionCrack, HoldsWaterUpToTheWaterLine) {
    // The crack reaches from y = 8 to 10. Water at 7 stays below it, 9.5 fills 1.5 of it, and 12
    // is limited to its depth of 2.
    for (const auto& [waterY, depth] : {std::pair(7.0, 0.0), std::pair(9.5, 1.5), std::pair(12.0, 2.0)}) {
        cutFacing(wedge().method(FormulaType::Janbu).crownCrack(44, 90).water(level(waterY)));
        EXPECT_NEAR(theCase()->crownCrack.waterDepth, depth, 1e-9);
    }
}

// From (46, 10) at 45°, the crack meets the plane at (44, 8).
TEST_P(TensionCrack, AnInclinedCrownCrackHasNoCohesionAndNoPorePressure) {
    ASSERT_EQ(cutFacing(wedge().method(FormulaType::Janbu).crownCrack(46, 45).water(level(11))), 3);
    expectBlock(2, 2);
    // The triangle (44, 8), (46, 10), (50, 10) behind the crack takes 4 m² off the 50.
    EXPECT_NEAR(area(), 46, 1e-6);
    EXPECT_EQ(slice(fromToe(2)).ownC, 0);
    EXPECT_EQ(slice(fromToe(2)).GetU(theCase()), 0);
    EXPECT_GT(slice(fromToe(1)).GetU(theCase()), 0);
    EXPECT_FALSE(list.IsSameGroup(fromToe(1), fromToe(2)));

    TestSection irregular = wedge().method(ShinJanbuVariant::Irregular).crownCrack(46, 45);
    // In the irregular variant the crack's face can take a specified strength, so its cohesion is
    // 3 instead of 0.
    irregular.theCase.crownCrack.faceStrength = StrengthType::Specified1;
    irregular.list.specifiedStrengths[0] = {3, 13};
    cutFacing(irregular);
    EXPECT_EQ(slice(fromToe(2)).ownC, 3);
}

TEST_P(TensionCrack, TheLastSectionMayBeTheCrack) {
    TestSection given =
        TestSection::slope().polyline({{20, 0}, {44, 6}, {46, 10}}).method(FormulaType::Janbu);
    // The steep section from (44, 6) to (46, 10) is itself the crack, so no position or angle is
    // given.
    given.theCase.crownCrack.considered = given.theCase.crownCrack.alongLastSection = true;
    ASSERT_EQ(cutFacing(given), 3);
    expectBlock(2, 2);
    EXPECT_EQ(slice(fromToe(2)).GetStrengthType(), StrengthType::Own);
}

// From (42, 10) at 45°, the wall meets the plane at (44, 8); the 2 m² over it have collapsed.
TEST_P(TensionCrack, TheSingleFormEndsAtTheCollapseWall) {
    const Soil collapsed{.unitWeight = 15};
    ASSERT_EQ(cutFacing(wedge().method(ShinJanbuVariant::Single).collapseWall(42, 45, collapsed)), 3);
    expectBlock(2, 2);
    // Of the 44 m² in front of x = 44, the triangle (42, 10), (44, 10), (44, 8) has the collapsed
    // soil's unit weight of 15, and the rest keeps 18.
    EXPECT_NEAR(weight(), 42 * 18 + 2 * 15, 1e-6);

    // No collapsed soil lies over a vertical wall, so there is no third slice and the block is the
    // last slice of the wedge.
    ASSERT_EQ(cutFacing(wedge().method(ShinJanbuVariant::Single).collapseWall(44, 90, collapsed)), 2);
    expectBlock(1, 1);
    EXPECT_NEAR(weight(), 44 * 18, 1e-6);
}

TEST_P(TensionCrack, WaterStandsLevelBehindTheCollapseWall) {
    // The water line passes through (44, 9), 1 above the plane at the wall.
    cutFacing(wedge().method(ShinJanbuVariant::Together).collapseWall(44, 90).water({{20, -3}, {60, 17}}));
    EXPECT_NEAR(area(), 50, 1e-6);
    EXPECT_NEAR(theCase()->collapseWall.waterDepth, 1, 1e-9);
    // The level of 9 reaches the plane at x = 47; the water line, leaving the ground, parts a slice at 46.
    const CSlice& behind = slice(fromToe(list.GetSize() - 2));
    EXPECT_NEAR(behind.GetWidth(), 1, 1e-9);
    // The depth falls from 9 − 8.667 = 1/3 at x = 46 to 0 at x = 47, which is 1/6 on average.
    EXPECT_NEAR(behind.GetDepthWtoS(), 1.0 / 6, 1e-6);
}

TEST_P(TensionCrack, EachCutBuildsItsOwn) {
    const TestSection cracked = wedge().method(FormulaType::Janbu).crownCrack(44, 90);
    cutFacing(cracked);
    // A second cut of the same section must not take the 6 m² off again.
    cutFacing(cracked);
    EXPECT_NEAR(area(), 44, 1e-9);

    // One section has no crack, and the other a wall at x = 60, beyond the wedge's end at x = 50.
    // The block and the coordinates from the cracked cut must be gone after either.
    for (const TestSection& whole :
         {wedge(), wedge().method(ShinJanbuVariant::Single).collapseWall(60, 90)}) {
        cutFacing(cracked);
        cutFacing(whole);
        EXPECT_NEAR(area(), 50, 1e-9);
        EXPECT_FALSE(list.crackBlock().exists());
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        list.GetCrackCoordinates(x1, y1, x2, y2);
        EXPECT_THAT((std::array{x1, y1, x2, y2}), testing::Each(kUndefined));
    }
}

INSTANTIATE_TEST_SUITE_P(Mirrored, TensionCrack, testing::Bool());

}  // namespace
}  // namespace oru::test
