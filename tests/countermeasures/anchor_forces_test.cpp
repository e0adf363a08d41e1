/*
 * Checks the safety factor with anchors against figures that can be worked by hand. On the wedge
 * the slip dips at 30°, W is 732.05 and S = T = 366.03, so the bare factor is 1. Each of the two
 * standard anchors carries 36.605 per unit width. AnchorDesign::factor first calculates the bare
 * section, then crosses the anchors with the slip and adds their forces, leaving the results in
 * `point` and in the calculated anchors. Mirrored sections must give the same factors, which
 * guards the signs.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "anchor_design.h"
#include "orucalc/calc_driver.h"
#include "orucalc/slice_list.h"

namespace oru::test {
namespace {

// Wide enough for the rounding of intermediate values, yet far below the 0.1 that one standard
// anchor adds.
constexpr double kFactorTolerance = 0.002;
using enum AnchorEffect;
using enum AnchorFormula;

// Each part is a tenth of the wedge's S = T.
TEST(AnchorForces, EveryFormulaCodeOnTheWedgeAndItsMirrorImage) {
    // Restraint either reduces T or adds to S, while tightening adds to S in both formulas. With
    // both effects that is 1.1 / 0.9 = 1.222 or 1 + 0.1 + 0.1 = 1.2.
    const struct {
        AnchorFormula formula;
        AnchorEffect effect;
        double factor;
    } cases[] = {{ReduceDriving, Restraining, 1 / 0.9}, {ReduceDriving, Tightening, 1.1},
                 {ReduceDriving, Both, 1.1 / 0.9},      {AddResisting, Restraining, 1.1},
                 {AddResisting, Tightening, 1.1},       {AddResisting, Both, 1.2}};
    for (const bool mirrored : {false, true}) {
        for (const auto& expected : cases) {
            AnchorDesign design(mirrored ? wedge().mirrored() : wedge());
            design.data.m_formulaType = expected.formula;
            design.data.m_yokusiType = expected.effect;
            EXPECT_NEAR(design.withTwoAnchors().factor(), expected.factor, kFactorTolerance) << mirrored;
        }
    }
}

TEST(AnchorForces, RecordsTheGeometryAndThePartsOfEachAnchor) {
    AnchorDesign design;
    design.withTwoAnchors().factor();

    // Calculation runs from the top, so index 0 is the upper anchor although it was placed second.
    const CAnchor& upper = design.calculated(0);  // 7 − s/2 = (7 + s cos 30°) tan 30° at s = 2.9585
    EXPECT_NEAR(upper.m_crossPt.x, 9.562, 0.001);
    EXPECT_NEAR(upper.m_crossPt.y, 5.521, 0.001);
    EXPECT_NEAR(upper.m_forcePerWidth, 36.605, 1e-9);
    // The two parts happen to be equal here: 36.605 × cos 60° and 36.605 × sin 60° × tan 30° both
    // give 18.303.
    EXPECT_NEAR(upper.m_result.m_restrain, 18.303, 0.002);
    EXPECT_NEAR(upper.m_result.m_tighten, 18.303, 0.002);
    // The anchor's own inclination of 30° and the slip's dip of 30° add up to β = 60°.
    EXPECT_NEAR(design.data.Get_BetaAngle(1), 60, 0.001);
    EXPECT_NEAR(design.data.Get_ThetaAngle(1), 30, 0.001);
    // The sum runs on from anchor to anchor: 2 × 36.605 after the second.
    EXPECT_NEAR(design.calculated(1).m_sumTd, 73.21, 1e-9);
    EXPECT_EQ(design.calculated(1).m_countInPlace, 2);
    // Four parts of 18.303, since with the formula used here restraint counts as resistance too.
    EXPECT_NEAR(design.point.normal.sums.addedResistance, 73.21, 0.005);
    EXPECT_FALSE(design.arranged(1).m_crossPt.IsValidPoint()) << "results must not reach the arrangement";
}

// On a plane every method is statically determinate, so they all agree.
TEST(AnchorForces, BishopAndJanbuGiveTheRigidWedgesFactor) {
    for (const FormulaType method : {FormulaType::Bishop, FormulaType::Janbu}) {
        for (const bool mirrored : {false, true}) {
            AnchorDesign design(mirrored ? wedge().method(method).mirrored() : wedge().method(method));
            design.data.m_formulaType = ReduceDriving;
            EXPECT_NEAR(design.withTwoAnchors().factor(), 1.1 / 0.9, kFactorTolerance);
            // The pointer to the point under calculation must not outlive the call.
            EXPECT_EQ(design.data.m_pCurPoint, nullptr);
        }
    }
}

// A specified dip of 90° puts θ = β − α at 90°, with β = 120°. Bishop then takes m = tan φ / F and the whole
// P cos β as restraint, so T' = T + 2 × 36.605 × |cos 120°| = 402.63, and F T' = W tan φ / (cos 30° +
// sin 30° tan φ / F). With G = P sin 30° F as well, F (T' − 36.605) = S(F) holds at F = 1. Janbu resolves
// along θ, which leaves neither part.
TEST(AnchorForces, ASlipDippingAtRightAnglesToTheirDirection) {
    constexpr double kWeight = 732.05;
    constexpr double kDriving = 402.63;
    // Multiplying F T' = W tan φ / (cos 30° + sin 30° tan φ / F) by the bracket leaves F T' cos
    // 30° + T' sin 30° tan φ = W tan φ, which is linear in F, so no iteration is needed.
    const double restrained =
        (kWeight - kDriving * 0.5) * 0.57735 / (kDriving * std::cos(toRadians(30)));  // 0.8788
    const struct {
        FormulaType method;
        AnchorEffect effect;
        double factor;
    } cases[] = {{FormulaType::Bishop, Restraining, restrained},
                 {FormulaType::Bishop, Both, 1},
                 {FormulaType::Janbu, Restraining, 1},
                 {FormulaType::Janbu, Both, 1}};
    for (const bool mirrored : {false, true}) {
        for (const auto& [method, effect, factor] : cases) {
            AnchorDesign design(mirrored ? wedge().method(method).mirrored() : wedge().method(method));
            design.data.m_formulaType = ReduceDriving;
            design.data.m_yokusiType = effect;
            design.data.m_kakudoType = SlipAngleMode::Specified;
            design.data.m_slopeAngle = 90;
            EXPECT_NEAR(design.withTwoAnchors().factor(), factor, kFactorTolerance) << mirrored;
            // At θ = 90° the cosine term of m vanishes and tan φ / F remains; for F = 0.8788 that
            // is 0.657. Janbu is expected to leave the value at 0.
            const double m = method == FormulaType::Bishop ? 0.57735 / design.point.normal.ancFs : 0;
            EXPECT_NEAR(design.calculated(1).m_mAlpha, m, 1e-4);
        }
    }
}

TEST(AnchorForces, LeaveAListWhenTheAnchorsAreUnbound) {
    AnchorDesign design(wedge().method(FormulaType::Bishop));
    const double anchored = design.withTwoAnchors().factor();
    CCalcDriver driver;
    driver.SetDataPtr(&design.section.theCase, &design.section.list);
    driver.CreateCalc(nullptr);
    CSliceList* list = driver.CreateSliceList();

    // Index 1 is the last anchor in place, so both act. This call works on the driver's own slice
    // list, unlike the one in `factor`, which passes none.
    design.data.KeisanVer6(1, &design.point, &driver, list, LoadingMode::Normal);
    EXPECT_EQ(design.point.normal.ancFs, anchored);
    driver.SetDataPtrAnchor(nullptr);
    // Recalculating the same list after the anchors are unbound must give the bare factor; a force
    // left behind in the slices would show here.
    EXPECT_NEAR(driver.KeisanFs(list), 1, kFactorTolerance);
}

// With kh = 0.1, S = 366.03 − 73.205 sin 30° tan 30° = 344.89 and T = 366.03 + 73.205 cos 30° = 429.42.
TEST(AnchorForces, TheSameForcesActUnderSeismicLoading) {
    for (const LoadingMode mode : {LoadingMode::Both, LoadingMode::Seismic}) {
        for (const TestSection& section :
             {wedge().seismic(0.1, mode), wedge().seismic(0.1, mode).mirrored()}) {
            AnchorDesign design(section);
            design.withTwoAnchors().factor();
            // All four parts add to S: 418.10 / 429.42 = 0.974.
            EXPECT_NEAR(design.point.seismic.ancFs, (344.89 + 73.21) / 429.42, kFactorTolerance);

            design.data.m_formulaType = ReduceDriving;
            design.factor();
            // Now the restraint, half of the 73.21, moves to the driving side: 381.49 / 392.82 =
            // 0.971.
            EXPECT_NEAR(design.point.seismic.ancFs, (344.89 + 36.6) / (429.42 - 36.6), kFactorTolerance);

            // Janbu adds to the bare seismic sums, 398.24 and 495.86, the parts at the normal F = 1.222.
            design.section.method(FormulaType::Janbu);
            // The formula is still ReduceDriving from above. `factor` starts again from the bare
            // section, so nothing of the Fellenius run carries over.
            design.factor();
            EXPECT_NEAR(design.point.seismic.ancFs, (398.24 + 22.14) / (495.86 - 42.27), kFactorTolerance);
        }
    }
}

// On the Fellenius path too, the seismic factor after the anchors keeps a reference water surface's
// correction: anchors that carry nothing leave it as it was.
TEST(AnchorForces, AnchorsWithoutForceLeaveACorrectedSeismicFactorAsItWas) {
    for (const double stored : {0.8, 1.25}) {
        AnchorDesign design(storedSeismicCorrection(stored));
        design.withTwoAnchors();
        design.arranged(0).m_ancInputTd = design.arranged(1).m_ancInputTd = 0;
        design.factor();
        // Compared exactly: with zero forces the sums do not change, so any difference would mean
        // that the correction was lost or applied twice.
        EXPECT_EQ(design.point.seismic.ancFs, design.point.seismic.fs);
        // Confirms that the bare factor really holds the correction; without this the line above
        // could pass with none at all.
        EXPECT_NEAR(design.point.seismic.fs, stored * design.point.seismic.s / design.point.seismic.t, 0.001);
    }
}

// The steep upper anchor meets the slip below the level lower one. β is 90° for one and 30° for the other.
TEST(AnchorForces, TheChordsDipDoesNotDependOnWhichAnchorCrossesHigher) {
    for (const double side : {1, -1}) {
        AnchorDesign design(side > 0 ? wedge() : wedge().mirrored());
        // The steep anchor starts at height 7 but meets the slip at about y = 4.8, the level one
        // at y = 6, so the order of the heads is the reverse of the order of the crossings.
        for (const auto& [height, inclination] : {std::pair(7.0, 60.0), std::pair(6.0, 0.0)}) {
            CAnchor anchor = wedgeAnchor({side * height, height});
            anchor.m_angle = inclination;
            place(design.data, anchor);
        }
        // Per unit of force an anchor gives cos β + sin β tan 30°: 0 + 0.57735 at 90° and 0.866 +
        // 0.2887 = 1.1547 at 30°. Each force is a tenth of T.
        EXPECT_NEAR(design.factor(), 1 + 0.1 * (0.57735 + 1.1547), kFactorTolerance);
        EXPECT_NEAR(design.data.Get_AveTheta(1), 30, 0.001);
    }
}

TEST(AnchorForces, OneByOne) {
    for (const bool mirrored : {false, true}) {
        AnchorDesign design(mirrored ? wedge().mirrored() : wedge(), ANC_FLOW_ORDER);
        design.withTwoAnchors();
        // `factor` passes the count less one, so 0 becomes index −1 and no anchor acts.
        EXPECT_NEAR(design.factor(0), 1.0, kFactorTolerance);
        EXPECT_NEAR(design.factor(1), 1.1, kFactorTolerance);
        EXPECT_NEAR(design.factor(2), 1.2, kFactorTolerance);
        // A count beyond the two anchors means all of them.
        EXPECT_NEAR(design.factor(5), 1.2, kFactorTolerance);
    }
}

// Duncan & Wright (2005), figure 6.34, in feet and pounds.
TEST(AnchorForces, PublishedTiebackSlope) {
    for (const FormulaType method : {FormulaType::Fellenius, FormulaType::Bishop}) {
        TestSection slope({{0, 10}, {15, 10}, {25, 30}, {57, 30}}, {98, 350, 0});
        AnchorDesign design(slope.circle({17.169, 34.48}, 24.465).method(method));
        design.data.m_kakudoType = SlipAngleMode::PerAnchor;
        design.data.m_yokusiType = Restraining;
        CAnchor tieback = wedgeAnchor({20, 20});
        tieback.m_angle = 0;
        // A level line from the head at x = 20 meets the circle near x = 36.9, so a free length of
        // 25 puts the bond beyond the slip.
        tieback.m_inputFree = 25;
        tieback.m_ancInputTd = 9000;
        tieback.m_ancSpacing = 1;
        place(design.data, tieback);
        // The tolerance is 1 % of the expected 1.32.
        EXPECT_NEAR(design.factor(), 1.32, 0.0132);
    }
}

TEST(AnchorForces, SlipAngleModesOnABentSurface) {
    // Level anchors cross at (3.464, 2), where the dip is 30°, and at (9, 7), where it is 45°.
    const CDPoint bend(2 / (1 - std::tan(toRadians(30))), 2 / (1 - std::tan(toRadians(30))) - 2);
    for (const AnchorOrder order : {AnchorOrder::TopDown, AnchorOrder::BottomUp, AnchorOrder::AsBuilt}) {
        AnchorDesign design(wedge().polyline({{0, 0}, bend, {12, 10}}));
        for (const double height : {2, 7}) {
            CAnchor anchor = wedgeAnchor({height, height});
            anchor.m_angle = 0;
            place(design.data, anchor);
        }
        design.data.m_orderFlag = order;
        design.data.m_slopeAngle = 25;
        const auto dip = [&](SlipAngleMode mode) {
            design.data.m_kakudoType = mode;
            design.factor();
            return design.data.Get_ThetaAngle(1);
        };
        // The dip of the chord between both crossings, 5 up over 9 − 3.464 across. Like the simple
        // mean (30 + 45) / 2 it must not depend on the order of the anchors.
        EXPECT_NEAR(dip(SlipAngleMode::DrawingAverage), 42.088, 0.001);  // atan(5 / 5.5359)
        EXPECT_NEAR(dip(SlipAngleMode::SimpleAverage), 37.5, 0.001);
        EXPECT_EQ(dip(SlipAngleMode::Specified), 25);
        // Index 1 is the second anchor calculated: from the top that is the lower one at 30°, in
        // the other two orders the upper one at 45°.
        EXPECT_NEAR(dip(SlipAngleMode::PerAnchor), order == AnchorOrder::TopDown ? 30 : 45, 0.001);
    }
}

TEST(AnchorForces, OnlyAnAnchorBondedBeyondTheSlipHolds) {
    // Free and bonded length are compared with the 2.96 to the slip. At 3 the bond lies wholly
    // beyond it and holds. At 2.9 the slip cuts the bond, and the anchor is counted but adds
    // nothing. At 1.9 + 1 = 2.9 it ends short of the slip and is not even counted.
    const struct {
        double free, bond;  // of the upper anchor, which meets the slip after 2.96
        CrossState state;
        int counted;
        double factor;
    } cases[] = {{3, 1, CrossState::InFreeLength, 2, 1.2},
                 {2.9, 1, CrossState::InBond, 2, 1.1},
                 {1.9, 1, CrossState::None, 1, 1.1}};
    for (const auto& expected : cases) {
        AnchorDesign design;
        CAnchor& upper = design.withTwoAnchors().arranged(1);
        upper.m_inputFree = expected.free;
        upper.m_ancBondLength = expected.bond;
        // The changed lengths take effect once the anchor's geometry is rebuilt.
        upper.build(true);
        EXPECT_NEAR(design.factor(), expected.factor, kFactorTolerance);
        EXPECT_EQ(design.calculated(0).m_crossState, expected.state);
        EXPECT_EQ(design.calculated(1).m_countInPlace, expected.counted);
    }
}

TEST(AnchorForces, AnAnchorWhoseHeadIsOutsideTheSlidingMassHoldsNothing) {
    // The circle leaves the face at y = 4.9 and dips to y = 4, so a level anchor at 4.1 passes through it.
    const TestSection section = TestSection::slope().circle({34, 14}, 10);
    for (const double side : {1, -1}) {
        for (const auto& [height, holds] : {std::pair(4.1, false), std::pair(5.5, true)}) {
            AnchorDesign design(side > 0 ? section : section.mirrored());
            // The face rises 1 in 2 from x = 20. At height 4.1 the head is at x = 28.2, and the
            // level line both enters and leaves the circle, near x = 32.6 and 35.4, so the head is
            // outside. At 5.5 the head at x = 31 lies between the crossings near 28.7 and 39.3.
            CAnchor anchor = wedgeAnchor({side * (20 + 2 * height), height});
            anchor.m_angle = 0;
            anchor.m_inputFree = 20;
            place(design.data, anchor);
            const double after = design.factor();
            EXPECT_EQ(after > design.point.normal.fs + kFactorTolerance, holds) << height;
            // Passing through the circle is not enough: with its head outside, the anchor is
            // recorded as not crossing at all.
            EXPECT_EQ(design.calculated(0).m_crossState, holds ? CrossState::InFreeLength : CrossState::None);
        }
    }
}

TEST(AnchorForces, UnusedExcludedAndSkewedAnchors) {
    AnchorDesign design;
    design.withTwoAnchors().arranged(1).m_bAlphaH = true;
    // A horizontal angle of 60° halves the force, cos 60° = 0.5, so this anchor adds 0.1 instead
    // of 0.2.
    design.arranged(1).m_alphaH = 60;
    EXPECT_NEAR(design.factor(), 1.15, kFactorTolerance);

    // Index 2 names no anchor and must be ignored. Without the lower anchor the skewed one is
    // left, with its half share: 1.05.
    CUIntArray excluded{0, 2};  // in area order: the lower anchor, and none
    design.data.SetExceptAnchor(&excluded);
    EXPECT_NEAR(design.factor(), 1.05, kFactorTolerance);

    design.arranged(1).m_bUse = false;
    EXPECT_NEAR(design.factor(), 1.0, kFactorTolerance);
    // The running sum stays at 0 when neither anchor acts.
    EXPECT_EQ(design.calculated(1).m_sumTd, 0);
}

TEST(AnchorForces, AMissingInputThatTheEffectNeedsLeavesTheFactorUndefined) {
    for (const FormulaType method : {FormulaType::Fellenius, FormulaType::Bishop, FormulaType::Janbu}) {
        for (const auto input : {&CAnchor::m_tanPhi, &CAnchor::m_ancInputTd, &CAnchor::m_ancSpacing}) {
            AnchorDesign design(wedge().method(method));
            // The loop runs over pointers to members, so each round blanks a different input of
            // the lower anchor; the upper one stays complete and must not hide the gap.
            design.withTwoAnchors().arranged(0).*input = kUndefined;
            EXPECT_EQ(design.factor(), kUndefined);

            design.data.m_formulaType = ReduceDriving;
            design.data.m_yokusiType = Restraining;
            // Restraint alone does not use friction, so a missing tan φ no longer matters, while
            // force and spacing are still needed.
            EXPECT_EQ(isvalids(design.factor()), input == &CAnchor::m_tanPhi);
        }
    }
}

TEST(AnchorForces, NothingLeftDrivingGivesTheHugeFactor) {
    for (const FormulaType method : {FormulaType::Fellenius, FormulaType::Bishop, FormulaType::Janbu}) {
        AnchorDesign design(wedge().method(method).seismic(0.1));
        design.data.m_formulaType = ReduceDriving;
        // Large enough for the restraint to use up the whole driving force. The factor must then
        // be kHuge, not a negative quotient, for normal and seismic loading alike.
        design.withTwoAnchors().arranged(0).m_ancInputTd = 2000;
        EXPECT_EQ(design.factor(), kHuge);
        EXPECT_EQ(design.point.seismic.ancFs, kHuge);
    }
}

TEST(AnchorForces, FrictionFromTheSlipSurface) {
    AnchorDesign design(wedge().strengthSet(0, 45).polyline({{0, 0}, {17.3205, 10}}, StrengthType::CaseSet));
    design.data.m_bTanFaiCross = true;
    design.withTwoAnchors().factor();
    // The case's strength set has 45° and the soil 30°, so the value tells which one was read.
    // Exact comparison works because the tangent is rounded to five decimals.
    EXPECT_EQ(design.calculated(0).m_tanPhiUsed, 1);

    // Drawn again without a strength type, the same surface falls back to the friction of the
    // stratum.
    design.section.polyline({{0, 0}, {17.3205, 10}});
    design.factor();
    EXPECT_EQ(design.calculated(0).m_tanPhiUsed, 0.57735);
}

// The anchors take the friction of the slip surface as its slices do. On the cohesionless wedge, with β =
// 60°, Fs = (W cos 30° tan φ + 2 P (cos 60° + sin 60° tan φ)) / (W sin 30°), W = 732.05 and P = 36.605.
TEST(AnchorForces, FrictionFromTheSlipSurfaceOfEveryOtherStrength) {
    // The strength type names the source of the friction, and for Residual the case's mode chooses
    // between stratum, strength set and specified strength. Each source has an angle of its own,
    // so reading the wrong one changes both expected values. For 20°: (230.75 + 59.68) / 366.03 =
    // 0.7935.
    const struct {
        StrengthType strength;
        ResidualStrengthMode residual;
        double tanPhi;
        double factor;
    } rows[] = {{StrengthType::Specified3, ResidualStrengthMode::Stratum, 0.36397, 0.7935},  // 20°
                {StrengthType::Peak, ResidualStrengthMode::Stratum, 0.46631, 0.9885},        // 25°
                {StrengthType::Residual, ResidualStrengthMode::Stratum, 0.26795, 0.6105},    // 15°
                {StrengthType::Residual, ResidualStrengthMode::StrengthSet, 0.17633, 0.4360},
                {StrengthType::Residual, ResidualStrengthMode::Specified1, 0.21256, 0.5050}};
    for (const auto& [strength, residual, tanPhi, factor] : rows) {
        AnchorDesign design(wedge().strengthSet(0, 30).polyline({{0, 0}, {17.3205, 10}}, strength));
        CConditionList& list = design.section.list;
        list.strengthSets.back().residualCohesion = 0;
        list.strengthSets.back().residualFrictionAngle = 10;
        // The first entry carries a residual angle of 12°, which the Specified1 row expects,
        // beside an ordinary one of 30°. The third entry serves Specified3 with 20°.
        list.specifiedStrengths[0] = {0, 30, 0, 12};
        list.specifiedStrengths[2] = {0, 20};
        CStratumProp& soil = design.section.soil();
        soil.peakCohesion = soil.residualCohesion = 0;
        soil.peakFrictionAngle = 25;
        soil.residualFrictionAngle = 15;
        design.section.theCase.residualStrengthMode = residual;
        design.data.m_bTanFaiCross = true;

        EXPECT_NEAR(design.withTwoAnchors().factor(), factor, kFactorTolerance) << tanPhi;
        EXPECT_EQ(design.calculated(0).m_tanPhiUsed, tanPhi);
    }
}

// A stratum that takes the case's back-calculated strength lends the anchors that friction, 20°, as it
// lends it to its slices, not its own 30°: the wedge's factor of the Specified3 row above.
TEST(AnchorForces, FrictionFromTheBackCalculatedStrengthOfTheStratum) {
    for (const StrengthType strength : {StrengthType::Stratum, StrengthType::StratumFriction}) {
        AnchorDesign design(wedge().polyline({{0, 0}, {17.3205, 10}}, strength));
        // The soil's own 30° stays in place, so reading it in error would give tan φ = 0.57735.
        design.section.soil().usesBackCalculatedStrength = true;
        design.section.theCase.backCohesion = 0;
        design.section.theCase.backFrictionAngle = 20;
        design.data.m_bTanFaiCross = true;

        EXPECT_NEAR(design.withTwoAnchors().factor(), 0.7935, kFactorTolerance);
        // tan 20° to five decimals; both strength types must lead to it.
        EXPECT_EQ(design.calculated(0).m_tanPhiUsed, 0.36397);
    }
}

TEST(AnchorForces, ACrownCrackIsTheSurfaceThatAnAnchorCrosses) {
    AnchorDesign design(wedge().method(FormulaType::Janbu).crownCrack(12, 90));
    CAnchor anchor = wedgeAnchor({9, 9});
    anchor.m_angle = 0;
    place(design.data, anchor);
    design.factor();
    // The vertical crack at x = 12 is 3 units from the head, whereas the slip reaches height 9 at
    // x = 9 / tan 30° = 15.59.
    EXPECT_EQ(design.calculated(0).m_crossPt, CDPoint(12, 9));  // the slip itself lies beyond its reach
}

}  // namespace
}  // namespace oru::test
