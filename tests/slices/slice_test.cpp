/*
 * Checks single slices against values worked out by hand, mostly on one block 4 wide whose base
 * rises from 1 to 4 under ground at 10. The list cuts the section, and weight, pore force and
 * strength are then worked out from the case when they are asked for. Several tests therefore
 * change the case, the soil or a global switch after the cut and expect new answers from the same
 * slices. The last test needs no section and adds up plain result records.
 */
#include "orucalc/slice.h"

#include "slice_fixture.h"

namespace oru::test {
namespace {

using Slice = SliceFixture;

TEST_F(Slice, MeasuresAndWeighsItsLayers) {
    ASSERT_EQ(cut(block().water(level(8))), 1);
    // The water line at 8 parts the single stratum into a moist layer, 4 × 2, and a saturated one,
    // 4 × (7 + 4) / 2.
    ASSERT_EQ(slice().GetTisoCount(), 2);
    EXPECT_DOUBLE_EQ(slice().GetArea(0), 8);
    EXPECT_DOUBLE_EQ(slice().GetArea(1), 22);
    EXPECT_DOUBLE_EQ(slice().GetWeight(theCase(), kAllLayers), 8 * 18 + 22 * 20);
    EXPECT_DOUBLE_EQ(slice().GetWwater(), 220);
    EXPECT_DOUBLE_EQ(slice().GetLength(), 5);
    EXPECT_DOUBLE_EQ(slice().GetDepthLeft(), 9);
    EXPECT_NEAR(slice().GetBottomAngle(theCase()), std::asin(0.6), 1e-12);

    // A moist rectangle of 8 m², a saturated one of 16 m² and a saturated triangle of 6 m².
    const CDPoint expected =
        (CDPoint(12, 9) * 144 + CDPoint(12, 6) * 320 + CDPoint(10 + 4.0 / 3, 3) * 120) / 584;
    EXPECT_NEAR(slice().TotalJuushin(theCase()).x, expected.x, 1e-12);
    EXPECT_NEAR(slice().TotalJuushin(theCase()).y, expected.y, 1e-12);
    // The point on the base straight below the centroid, on a line that rises 3 over a width of 4.
    EXPECT_NEAR(slice().TotalJuushinBtm(theCase()).y, 1 + 0.75 * (expected.x - 10), 1e-12);
    // With a layer index, only the saturated rectangle and triangle count. They share one unit
    // weight, so their areas can serve as weights.
    EXPECT_NEAR(slice().TotalJuushin(theCase(), 1).y, (6 * 16 + 3 * 6) / 22.0, 1e-12);

    CDPoint points[3];
    ASSERT_EQ(slice().GetPointRight(section.theCase.slipFace(&section.list), points), 1);
    EXPECT_EQ(points[0], CDPoint(14, 4));
    EXPECT_EQ(slice().GetPointLeft(-1).x, kHuge);
}

TEST_F(Slice, FollowsTheRoundingSwitchAndTheCaseAfterItWasWeighed) {
    cut(plain().polyline({{10, 10}, {10, 6.66666}, {13.0004, 6.66666}, {13.0004, 10}}));
    const double exactWeight = 3.0004 * 3.33334 * 18;
    EXPECT_NEAR(weight(), exactWeight, 1e-9);
    {
        // Rounding is applied when the slice is weighed, not when it is cut, so the exact weight
        // returns as soon as the switch is put back.
        const ScopedRounding rounded(true);
        EXPECT_DOUBLE_EQ(weight(), 179.982);  // 3.000 × 3.333 × 18
    }
    EXPECT_NEAR(weight(), exactWeight, 1e-9);

    // The level of 20 covers the whole slice, so the unit weight drops from 18 to 18 - 10 = 8,
    // again without a new cut.
    section.method(ImpoundingSubType::ReferenceWater).impounded(20);
    EXPECT_NEAR(weight(), exactWeight / 18 * 8, 1e-9);
}

TEST_F(Slice, HasNoWeightWithoutAUnitWeight) {
    TestSection given = block().water(level(8));
    given.soil().saturatedUnitWeight = kUndefined;
    cut(given);
    EXPECT_EQ(slice().GetWeight(theCase(), 0), 144);
    // One layer without a unit weight makes the whole sum undefined, where a partial sum of 144
    // would pass for a real weight.
    EXPECT_EQ(slice().GetWeight(theCase(), kAllLayers), kUndefined);
}

TEST_F(Slice, GivesThePoreForceAndTheWeightOfEachMethod) {
    using enum ImpoundingSubType;
    // Generic because the codes come from three different enums.
    const auto of = [](auto code) { return FormulaCodes::of(code); };
    // The water line stands at 8, which is 5.5 over the middle of the base.
    const struct {
        FormulaCodes formula;
        double level, poreForce, weight;
    } rows[] = {
        {of(FormulaType::Fellenius), 9, 10 * 5.5 * 5, 584},
        {of(FormulaType::ModifiedFellenius), 9, 10 * 5.5 * 5 * 0.64, 584},
        {of(FormulaType::RoadEarthwork), 9, 10 * 5.5 * 4 * 0.8, 584},
        {of(FormulaType::ResidentialModified), 9, 10 * 5.5 * 4 * 0.8, 584},
        {of(JanbuVariant::FreeGroundwater), 9, 10 * 5.5 * 4, 584},
        {of(FormulaType::Chebotarioff), 9, 10 * 6.5 * 5, 4 * 18 + 26 * 20},
        {of(ReferenceWater), 0, 10 * 5.5 * 5, 584},
        {of(ReferenceWater), 6, 10 * 2 * 5, 584 - 14 * 10},
        {of(ModifiedReferenceWater), 6, 10 * 2 * 5 * 0.64, 584 - 14 * 10},
        {of(RoadReferenceWater), 6, 10 * 2 * 4 * 0.8, 584 - 14 * 10},
        {of(ReferenceWater), 9, 0, 4 * 18 + 26 * 10},
        {of(ReferenceWater), 12, 0, 30 * 10},
        {of(FillDam), 6, 10 * 5.5 * 5, 584},
        {of(ModifiedFillDam), 9, 10 * 6.5 * 5 * 0.64, 4 * 18 + 26 * 20},
        {of(RoadFillDam), 12, 10 * 9.5 * 4 * 0.8, 30 * 20 + 8 * 10},
    };
    // The middle of the base is at 2.5. The first five formulas ignore the impounded level. The
    // reference-water ones take the head above that level, 8 - 6 = 2, or none once it is over the
    // water line, and weigh the soil below it less 10: at 6 that is 4 × (5 + 2) / 2 = 14 m². The
    // fill-dam ones take the higher of the two levels, 9 - 2.5 = 6.5, keep the saturated weight
    // and add the water over the ground, 4 × 2 × 10 at level 12. The factors 0.8 and 0.64 are cos
    // α and its square.
    for (const auto& row : rows) {
        SCOPED_TRACE(&row - rows);
        ASSERT_EQ(cut(block().water(level(8)).method(row.formula).impounded(row.level)), 1);
        EXPECT_NEAR(slice().GetU(theCase()), row.poreForce, 1e-6);
        EXPECT_NEAR(weight(), row.weight, 1e-9);
    }
}

TEST_F(Slice, TellsTheAreasOfImpoundedWater) {
    cut(block().method(ImpoundingSubType::FillDam).impounded(12));
    EXPECT_TRUE(slice().IsSuibotu());
    // Water over the ground is a layer of its own and comes first.
    EXPECT_EQ(slice().GetTisoName(0), "水");
    EXPECT_DOUBLE_EQ(slice().GetTansuiArea(), 8);
    // Just the soil counts here, so the 8 m² of open water are not in the 30.
    EXPECT_DOUBLE_EQ(slice().GetUnderStdWaterArea(theCase()), 30);

    cut(block().method(ImpoundingSubType::ReferenceWater).impounded(6));
    EXPECT_EQ(slice().GetTansuiArea(), 0);
    EXPECT_DOUBLE_EQ(slice().GetUnderStdWaterArea(theCase()), 14);

    cut(block().method(ImpoundingSubType::ReferenceWater).impounded(0));
    EXPECT_EQ(slice().GetUnderStdWaterArea(theCase()), 0);
    EXPECT_EQ(slice().GetDepthWtoS(), -1);
}

TEST_F(Slice, KeepsTheResidualHeadOfADrawdown) {
    // The level falls from 9 to 6, which drains 4 × 3 = 12 m² of the slice.
    TestSection given = block().method(ImpoundingSubType::ReferenceWater).impounded(6, 9);
    given.theCase.impounding.residualWaterRatio = 0.5;
    given.soil().residualWaterPercent = 20;
    cut(given);
    EXPECT_DOUBLE_EQ(slice().GetRemainArea(), 12);
    // Half of the fall of 3 remains as head. By stratum it is the soil's 20 percent of 3, that is
    // 0.6.
    EXPECT_NEAR(slice().GetU(theCase()), 10 * 5 * 1.5, 1e-9);
    section.theCase.impounding.residualWaterByStratum = true;
    EXPECT_NEAR(slice().GetU(theCase()), 10 * 5 * 0.6, 1e-9);

    // From over the ground to under a circle, the whole mass is drained.
    cut(plain().circle({20, 15}, 10).method(ImpoundingSubType::FillDam).impounded(0, 12));
    for (const CSlice& each : list.slices())
        EXPECT_NEAR(each.GetRemainArea(), each.GetArea(kAllLayers), 1e-9);
}

TEST_F(Slice, CapsWaterOverTheGroundOnRequest) {
    cut(block().water(level(13)));
    EXPECT_NEAR(slice().GetU(theCase()), 10 * 10.5 * 5, 1e-6);
    // Water over the ground that comes from the water line, not from impounding, adds no weight:
    // this is 30 m² of saturated soil alone.
    EXPECT_DOUBLE_EQ(weight(), 30 * 20);
    // The head is now measured from the ground, 10 - 2.5 = 7.5, in place of 13 - 2.5 = 10.5.
    CCase::SetNoCalcUoverGeo(true);
    EXPECT_NEAR(slice().GetU(theCase()), 10 * 7.5 * 5, 1e-6);
    EXPECT_NEAR(slice().GetShowHwater(theCase()), 7.5, 1e-9);
}

TEST_F(Slice, TakesItsStrengthFromWhereItsTypeSays) {
    TestSection given = block().strengthSet(1, 11);
    given.list.strengthSets.back().residualCohesion = 2;
    given.list.strengthSets.back().residualFrictionAngle = 12;
    given.list.specifiedStrengths = {SCF{4, 14, 0.4, 1.4}, SCF{5, 15, 0.5, 1.5}, SCF{6, 16}};
    CStratumProp& soil = given.soil();
    soil.peakCohesion = 8;
    soil.peakFrictionAngle = 18;
    soil.residualCohesion = 9;
    soil.residualFrictionAngle = 19;
    cut(given);
    const auto strength = [this](StrengthType type) {
        slice().strengthType = type;
        Point2D found;
        // GetCF reports failure by its return value, and (-1, -1) stands for that in the tables
        // below.
        return list.GetCF(0, &found.x, &found.y) ? found : Point2D{-1, -1};
    };

    using enum StrengthType;
    const std::pair<StrengthType, Point2D> rows[] = {
        {CaseSet, {1, 11}},    {CaseFriction, {0, 11}}, {Stratum, {10, 30}},   {StratumFriction, {0, 30}},
        {Specified1, {4, 14}}, {Specified2, {5, 15}},   {Specified3, {6, 16}}, {Own, {10, 30}},
        {Peak, {8, 18}},       {Residual, {2, 12}},     {None, {-1, -1}}};
    for (const auto& [type, expected] : rows) {
        EXPECT_EQ(strength(type), expected) << static_cast<int>(type);
        EXPECT_EQ(slice().IsGyaku(), type == CaseSet || type == CaseFriction);
    }

    // The mode moves the residual strength from the case's set to the second specified record,
    // whose residual pair is used, not its (5, 15).
    section.theCase.residualStrengthMode = ResidualStrengthMode::Specified2;
    EXPECT_EQ(strength(Residual), (Point2D{0.5, 1.5}));
    section.theCase.residualStrengthMode = ResidualStrengthMode::Stratum;
    EXPECT_EQ(strength(Residual), (Point2D{9, 19}));

    // The soil now defers to the back-calculated values of the case, and there is no strength
    // until those are set.
    section.soil().usesBackCalculatedStrength = true;
    EXPECT_EQ(strength(Stratum), (Point2D{-1, -1}));
    section.theCase.backCohesion = 3;
    section.theCase.backFrictionAngle = 13;
    // The friction-only type would give a cohesion of 0, but the back-calculated pair is taken
    // whole.
    EXPECT_EQ(strength(StratumFriction), (Point2D{3, 13}));
    EXPECT_TRUE(slice().IsGyaku());
}

TEST_F(Slice, CohesionGrowsBelowTheReferenceElevation) {
    // The centroid of the trapezoid lies 28/15 from its left side, where the base is at 2.4.
    for (const auto& [elevation, expected] : {std::pair(6.0, 20 + 2 * 3.6), std::pair(2.0, 20.0)}) {
        TestSection given = block();
        given.soil().cohesionGrowsWithDepth = true;
        given.soil().referenceElevation = elevation;
        given.soil().referenceCohesion = 20;
        given.soil().cohesionGradient = 2;
        cut(given);
        EXPECT_NEAR(slice().ownC, expected, 1e-12);
    }
}

TEST(SliceResult, AddsOneGroupOfFieldsAtATime) {
    RESULTSLICE added;
    EXPECT_FALSE(added.load.IsExist());
    added.Set0();
    EXPECT_FALSE(added.load.IsExist());
    added.phi = added.weight = added.driving = added.moment.resisting = added.load.q3 = 2;
    added.load.count = 3;
    EXPECT_TRUE(added.load.IsExist());

    RESULTSLICE sum;
    sum.Set0();
    // Only the resisting and driving fields are added here, so driving is counted twice by the
    // end, but weight, moment and load once.
    sum.PlusData(&added, ResultGroup::ResistingAndDriving);
    sum.PlusData(&added, ResultGroup::All);
    EXPECT_EQ(sum.driving, 4);
    EXPECT_EQ(sum.weight, 2);
    EXPECT_EQ(sum.moment.resisting, 2);
    EXPECT_EQ(sum.load.q3, 2);
    // The count does not take over the 3 of the added record.
    EXPECT_EQ(sum.load.count, 1);
    // An angle is not a quantity to sum, and even the group of all fields leaves it alone.
    EXPECT_EQ(sum.phi, 0);
}

}  // namespace
}  // namespace oru::test
