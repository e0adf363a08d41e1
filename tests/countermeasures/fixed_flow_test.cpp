/*
 * Checks the factors of safety that the driver finds for a slip surface given beforehand: in one
 * step, anchor by anchor, with geotextiles and by construction stages. A test builds a
 * DrivenDesign from a section and a flow, places anchors or stages, runs calculate() and compares
 * factors(), one entry per step, with values worked out by hand. Several tests change the input
 * and run calculate() again on the same design, which starts a new list of steps. Staged tests
 * call cutBack() before they add stages; loads, water or slip surfaces changed in the section
 * afterwards belong to the anchor case, while the base case keeps its own. The last tests cover
 * the recorded condition by which the driver tells whether its results still fit the input.
 */
#include "countermeasures/driven_design.h"
#include "model/geometry/view.h"
#include "support/recorders.h"

namespace oru::test {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::Gt;

// What the cut to level 6 leaves of the cohesive wedge: a lower mass of area 13.177 on 12 m of the plane, and
// an upper one of 3.678 on 6.340 m. The anchor at height 8 adds 36.605 to the resistance of the upper.
constexpr double kLowerMass = 1 + 60 / 131.77;
// The leading 1 is friction alone, since the friction angle equals the 30° of the plane. The
// numerators are the cohesion 5 times the length (5 × 6.340 = 31.70), the denominators area × unit
// weight 20 × sin 30° (3.678 × 20 × 0.5 = 36.78).
constexpr double kUpperMass = 1 + 31.70 / 36.78;
constexpr double kAnchoredUpperMass = kUpperMass + 36.605 / 36.78;

// An anchor pulls with about 36.6 at 60° to the plane, so half acts along it (cos 60°) and half as
// friction (sin 60° tan 30°). Two anchors give 0.1 of the driving sum 366.03 each way: added to
// the resistance that is 1 + 0.1 + 0.1 = 1.2, but with the driving sum reduced it is 1.1 / 0.9 =
// 1.222.
TEST(FixedFlow, AllAtOnceOnDataThatWasNeverCalculated) {
    const struct {
        FormulaType method;
        AnchorFormula formula;
        double expected;
    } rows[] = {{FormulaType::Fellenius, AnchorFormula::AddResisting, 1.2},
                {FormulaType::Fellenius, AnchorFormula::ReduceDriving, 1.222},
                {FormulaType::Janbu, AnchorFormula::ReduceDriving, 1.222}};
    for (const auto& [method, formula, expected] : rows) {
        DrivenDesign design(wedge().method(method).seismic(0.1), ANC_FLOW_ALL);
        design.anchors.m_formulaType = formula;
        for (const double height : {3, 7}) place(design.anchors, wedgeAnchor({height, height}));
        design.calculate();

        EXPECT_THAT(design.factors(), areFactors({expected}));
        EXPECT_NEAR(design.fixed(0).GetFs(false), 1, 0.002);
        // The section has a seismic coefficient, yet this flow leaves the seismic factors
        // undefined; the geotextile flow further down does calculate them.
        EXPECT_EQ(design.fixed(0).GetFs(true), kUndefined);
        EXPECT_EQ(design.fixed(0).GetAncFs(true), kUndefined);
        EXPECT_EQ(design.step(0).m_nAnchorNum, 2);
    }
}

// The anchor stored first gets the later place in the order, so the steps must follow m_placeOrder
// and not the array. The captions keep the array numbers, which is why No.2 comes before No.1.
TEST(FixedFlow, OneByOneInThePlacingOrderFacingEitherWay) {
    for (const double side : {1, -1}) {
        DrivenDesign design(side > 0 ? wedge() : wedge().mirrored(), ANC_FLOW_ORDER);
        place(design.anchors, wedgeAnchor({7 * side, 7})).m_placeOrder = 5;
        place(design.anchors, wedgeAnchor({3 * side, 3}));
        design.calculate();

        EXPECT_THAT(design.factors(), areFactors({1, 1.1, 1.2}));
        // 0.2 × 366.025, within the few hundredths that the slices' rounded geometry costs.
        EXPECT_NEAR(design.fixed(0).GetPr(false), 73.21, 0.02);
        EXPECT_THAT((std::array{design.step(0).m_strCaption, design.step(1).m_strCaption,
                                design.step(2).m_strCaption}),
                    ElementsAre("当初状態", "アンカー No.2", "アンカー No.1"));
        EXPECT_EQ(design.driver.GetCurrentResult(), &design.step(2));

        // Called directly, the flow adds its three steps to the three already there. Clearing the
        // old steps is therefore up to the caller, as the repeated calculate() calls in other
        // tests rely on.
        design.driver.CalcFsFix(nullptr);
        EXPECT_EQ(design.driver.m_results.size(), 6U) << "a second run appends";
    }
}

TEST(FixedFlow, GeotextilesKeepTheirSeismicValues) {
    DrivenDesign design(wedge().seismic(0.1), ANC_FLOW_GEOTEXTILE);
    design.anchors.m_planFsQuake = 1;
    place(design.anchors, levelSheet({6, 6}, 8.3923));
    design.calculate();

    // It pulls out at 184.75 and holds by (cos 30° + sin 30° tan 30°) times that; in an earthquake, by 300.
    EXPECT_THAT(design.factors(), areFactors({1 + 184.75 * 1.1547 / 366.03}));
    // The weight is 732.05. Its seismic share 73.205 acts horizontally: it takes 73.205 sin 30°
    // tan 30° off the resistance and adds 73.205 cos 30° to the driving sum. With a planned
    // seismic factor of 1 the required force is simply the difference of the two.
    const double resisting = 366.03 * (1 - 0.1 * 0.57735);
    const double driving = 366.03 + 73.205 * 0.86603;
    EXPECT_NEAR(design.fixed(0).GetPr(true), driving - resisting, 0.1);
    // The seismic pull-out resistance is 2 × 80 tan 30° × 4 / 1.2 = 307.9, more than 300, so here
    // the strength of the sheet governs and not the pull-out as in the normal case.
    EXPECT_NEAR(design.fixed(0).GetAncFs(true), (resisting + 300 * 1.1547) / driving, 0.002);
}

// Janbu's f0 and a reference water surface's seismic correction stay on the factors after the sheets.
TEST(FixedFlow, ASheetWithoutForceLeavesACorrectedFactorAsItWas) {
    for (const TestSection& section : {bentClaySlip().seismic(0.1), storedSeismicCorrection(0.8)}) {
        DrivenDesign design(section, ANC_FLOW_GEOTEXTILE);
        design.anchors.m_planFsQuake = 1;
        CAnchor sheet = levelSheet({6, 6}, 13);
        sheet.m_geotext.enteredStrength = 0;
        place(design.anchors, sheet);
        design.calculate();
        for (const bool quake : {false, true}) {
            // Equality is exact on purpose: a factor worked out again as resistance over driving
            // sum would lose the correction or differ in the last digits.
            EXPECT_EQ(design.fixed(0).GetAncFs(quake), design.fixed(0).GetFs(quake));
        }
    }
}

// The slip surface lies wholly above the ground, whose top is at 10, so there is no mass to
// calculate. The flow still yields one step, with an undefined factor, whereas ANC_FLOW_NONE
// leaves no current step at all.
TEST(FixedFlow, WhatCannotBeCalculatedIsUndefined) {
    DrivenDesign design(wedge().polyline({{0, 20}, {10, 30}}), ANC_FLOW_ALL);
    place(design.anchors, wedgeAnchor({3, 3}));
    design.calculate();
    EXPECT_THAT(design.factors(), ElementsAre(kUndefined));
    EXPECT_FALSE(design.driver.IsResultExistSomewhere());

    design.driver.m_nCalcFlow = ANC_FLOW_NONE;
    design.calculate();
    EXPECT_EQ(design.driver.GetCurrentResult(), nullptr);
}

TEST(FixedFlow, AMethodThatGivesNoResultDoesNotPassForASafeSlope) {
    // It lacks a centre of moments, and leaves its sums at zero.
    DrivenDesign design(wedge().method(FormulaType::ResidentialFellenius), ANC_FLOW_ALL);
    place(design.anchors, wedgeAnchor({3, 3}));
    design.calculate();
    EXPECT_THAT(design.factors(), ElementsAre(kUndefined));
}

TEST(StagedFixedFlow, EachStageHasItsOwnGroundSlipAndAnchors) {
    // Janbu: 42.47 F = (27.45 + 42.47 + P sin 30° tan 30°) / (0.75 (1 + 1 / 3F)) + P cos 60° / cos 30°.
    for (const auto& [method, anchored] :
         {std::pair(FormulaType::Fellenius, kAnchoredUpperMass), std::pair(FormulaType::Janbu, 2.751)}) {
        DrivenDesign design(cohesiveWedge().method(method), ANC_FLOW_CONSTRUCTION);
        CConstructionData& cut = design.cutBack().cut;
        // Level 11 is above the crown at 10, so nothing is cut and the whole plane of 20 m counts:
        // 5 × 20 = 100. At level 6 the one anchor in place holds the upper mass, and the lower
        // mass that gives the result gets nothing from it. The stage without a level is invalid
        // but keeps its place among the steps.
        cut.addStage(11, 0);
        cut.addStage(6, 1);
        cut.addStage(kUndefined, 1);
        // Place 0 is the upper anchor. The lower one, with its head at 3, starts below the point
        // where the plane leaves the new face at about 6.83, so it holds nothing and the factor is
        // that of the bare upper mass.
        cut.addStage(0, 2).m_except = {0};
        // More anchors are asked for than exist; the count stops at the two that are there.
        cut.addStage(0, 9);
        design.calculate();

        EXPECT_THAT(design.factors(),
                    areFactors({1 + 100 / 366.03, kLowerMass, kUndefined, kUpperMass, anchored}));
        EXPECT_EQ(cut.stageAt(0)->m_dCutLevel, 11);
        EXPECT_EQ(cut.stageAt(0)->m_dCutArea, kUndefined);
        // The cut moves the face back by 5 m, so the area is 5 times the depth below the crown: 5
        // × (10 − 6) = 20 here and 5 × 10 = 50 for the cut down to 0.
        EXPECT_EQ(cut.stageAt(1)->m_dCutArea, 20);
        EXPECT_FALSE(cut.stageAt(2)->m_bValid);
        EXPECT_EQ(cut.stageAt(4)->m_dCutArea, 50);
        EXPECT_EQ(design.step(4).m_nAnchorNum, 2);
    }
}

// A stage counts the anchors that it leaves out from the top, in the factor and in the drawing, after the
// flow and while the stage is edited, however the areas are listed.
TEST(StagedFixedFlow, LeavesOutTheUpperAnchorWhenTheAreasAreListedBottomUp) {
    DrivenDesign design(cohesiveWedge(), ANC_FLOW_CONSTRUCTION);
    listAreasBottomUp(design.cutBack().anchors);
    // Dropping the area that is merely listed first would leave the upper anchor in and give 1.862
    // + 0.995 = 2.857 instead of 1.862.
    design.cut.addStage(0, 2).m_except = {0};
    design.calculate();
    EXPECT_THAT(design.factors(), areFactors({kUpperMass}));

    CShape rows{{2, 0}};
    design.cut.m_pEditRows = &rows;
    design.cut.m_pEditCurrent = &rows.GetAt(0);
    // The edited exclusion equals the stored one, so the drawing has to grey the same anchor with
    // and without the edit mode.
    design.cut.m_editExcept = {0};
    for (const bool editing : {false, true}) {
        design.cut.m_bEditMode = design.cut.m_bEditExcept = editing;
        RecordingDC dc;
        ViewInf view{&dc, {-10, 30, -10, 20}, {800, 600}};
        design.driver.Draw(&dc, &view);
        std::vector<double> greyHeights;
        for (const RecordingDC::Figure& line : dc.lines) {
            // This grey marks the anchors that are left out. The screen points are turned back
            // into heights of the section, which tells the two anchors apart.
            if (line.pen.colour != RGB(208, 208, 208)) continue;
            for (const CPoint& point : line.points) greyHeights.push_back(view.DPtoLP(point).y);
        }
        // The upper anchor reaches from its head at 8 down to 4, the lower one from 3 down to -1.
        EXPECT_FALSE(greyHeights.empty()) << editing;
        EXPECT_THAT(greyHeights, Each(Gt(3.5))) << editing;
    }
}

TEST(StagedFixedFlow, ChoosesAmongThePartsOfADividedSlipSurface) {
    DrivenDesign design(cohesiveWedge(), ANC_FLOW_CONSTRUCTION);
    design.cutBack().cut.addStage(6, 0);
    const auto factorBy = [&](SlipChoice choice) {
        design.cut.m_nSlipChoice = choice;
        design.calculate();
        return design.factors().at(0);
    };
    EXPECT_NEAR(factorBy(SlipChoice::Higher), kUpperMass, 0.002);
    EXPECT_NEAR(factorBy(SlipChoice::Lower), kLowerMass, 0.002);

    // The lower part now takes its strength from a set that has none, and the upper is not the first.
    CSpSlideFace slip{{0, 0}, {11, 6.35085}, {17.3205, 10}};
    slip.SetStrengthType(0, StrengthType::Specified1);
    design.cut.m_pBaseCase->SetActive(ShapeKind::SlideFace, design.section.list.addShape(slip.Copy()));
    EXPECT_NEAR(factorBy(SlipChoice::SmallestFs), kUpperMass, 0.002);
}

// The load of 10 on 2 m weighs 20 and stands on the upper mass. It adds 20 sin 30° = 10 to the
// driving sum and as much to the friction, so only the share of the cohesion shrinks. As long as
// the stage takes its loads from the base case, the load added to the section has no effect.
TEST(StagedFixedFlow, TakesLoadsAndSlipSurfaceFromTheChosenCase) {
    DrivenDesign design(cohesiveWedge(), ANC_FLOW_CONSTRUCTION);
    design.cutBack().cut.addStage(0, 0);
    design.section.load(CSpOverLoad::distributed(15, 17, 10));
    design.calculate();
    EXPECT_THAT(design.factors(), areFactors({kUpperMass}));

    design.cut.m_nLoadSource = StageSource::AnchorCase;
    design.calculate();
    EXPECT_THAT(design.factors(), areFactors({1 + 31.70 / (36.78 + 10)}));

    // A plane from the new toe: under the first ground it ends in a wall, which the cut takes away.
    design.section.polyline({{5, 0}, {22.3205, 10}});
    design.cut.m_nSlipSource = StageSource::AnchorCase;
    design.calculate();
    // The new plane is the old one shifted by 5 m together with the face, so the values 100 and
    // 366.03 of the uncut wedge return, with the 10 from the load.
    EXPECT_THAT(design.factors(), areFactors({1 + 100 / (366.03 + 10)}));
}

// The base case, whose water the stage takes, is dry; the anchor case, whose slip surface it takes, is not.
TEST(StagedFixedFlow, AStageWhoseWaterSourceHasNoneIsDry) {
    DrivenDesign design(cohesiveWedge().water({{-10, 0}, {5, 0}, {15, 8}, {30, 8}}), ANC_FLOW_CONSTRUCTION);
    design.cutBack().cut.addStage(0, 0);
    design.cut.m_pBaseCase->SetInActiveAll(ShapeKind::WaterLevel);
    design.section.polyline({{5, 0}, {22.3205, 10}});
    design.cut.m_nSlipSource = StageSource::AnchorCase;
    design.calculate();
    EXPECT_THAT(design.factors(), areFactors({1 + 100 / 366.03}));

    // At x = 15 this water stands at 8 and the plane at 5.77, so part of the slip surface is under
    // water and the factor must fall below the dry one.
    design.cut.m_nWaterSource = design.cut.m_nLoadSource = StageSource::AnchorCase;
    design.calculate();
    EXPECT_LT(design.factors().at(0), 1 + 100 / 366.03 - 0.01) << "the anchor case's water";
}

TEST(StagedFixedFlow, MovesAnInclinedCrackDownToTheStageGround) {
    DrivenDesign design(cohesiveWedge().method(FormulaType::Janbu).crownCrack(12, 60), ANC_FLOW_CONSTRUCTION);
    const CConstructionHeight& stage = design.cutBack().cut.addStage(8, 0);
    design.calculate();
    EXPECT_EQ(stage.m_nCrackTarget, CrackTarget::CrownCrack);
    // The crack starts at the old crown level 10. Followed down its own line of 60° to the stage
    // ground at 8, it moves by 2 / tan 60° = 1.155, from 12 to 10.845.
    EXPECT_NEAR(stage.m_dCrackX, 12 - 2 / std::sqrt(3.0), 1e-6);

    TestSection byHand({{-10, 0}, {0, 0}, {8, 8}, {13, 8}, {15, 10}, {30, 10}}, {20, 5, 30});
    byHand.polyline({{0, 0}, {17.3205, 10}}).method(FormulaType::Janbu).crownCrack(stage.m_dCrackX, 60);
    DrivenDesign plain(byHand, ANC_FLOW_ALL);
    plain.calculate();
    EXPECT_THAT(design.factors(), areFactors(plain.factors()));
}

// After the flow the anchors hold the values of the last stage, which leaves out anchor 0.
// Repeating stage 0 must give that anchor its values there, without altering the stored bytes of
// the step that is passed in. An index past the two stages is refused.
TEST(StagedFixedFlow, GivesTheAnchorsTheirForcesInAnEarlierStage) {
    DrivenDesign design(cohesiveWedge(), ANC_FLOW_CONSTRUCTION);
    design.cutBack().cut.addStage(0, 1);
    design.cut.addStage(0, 2).m_except = {0};
    design.calculate();
    const std::string step = storedBytes(design.step(0), 464);

    EXPECT_TRUE(design.driver.CalcFsFixModeManual(0, &design.step(0), false));
    EXPECT_NEAR(design.anchors.GetArrayAnchor(0)->m_ancFs, kAnchoredUpperMass, 0.002);
    EXPECT_EQ(storedBytes(design.step(0), 464), step);
    EXPECT_FALSE(design.driver.CalcFsFixModeManual(2, &design.step(0), true));
}

TEST(StagedFixedFlow, AStageIsRepeatedWithTheWaterItWasCalculatedWith) {
    DrivenDesign design(
        cohesiveWedge().method(FormulaType::Janbu).water({{-10, 0}, {5, 0}, {15, 10}, {30, 10}}),
        ANC_FLOW_CONSTRUCTION);
    design.cutBack().cut.addStage(0, 1);
    // The base case still has its water, while the anchor case, from which the stage takes it, is
    // now dry. A repetition that used the base case's water would give another factor.
    design.section.theCase.SetInActiveAll(ShapeKind::WaterLevel);
    design.cut.m_nWaterSource = design.cut.m_nLoadSource = StageSource::AnchorCase;
    design.calculate();
    const double factor = design.anchors.GetArrayAnchor(0)->m_result.m_fs;

    design.driver.CalcFsFixModeManual(0, &design.step(0), false);
    EXPECT_EQ(design.anchors.GetArrayAnchor(0)->m_result.m_fs, factor);
}

TEST(LastFixCondition, NoticesAChangeOfMethodStrengthOrSlipSurface) {
    using Change = void (*)(TestSection&);
    // Cohesion may differ by 0.1 but not by 0.1001, and 0.002 is too much for the friction angle.
    // A middle point 2 mm off the plane counts as a change, while an extra first segment that runs
    // above the ground does not, as it bounds no soil.
    const std::pair<Change, bool> changes[] = {
        {[](TestSection&) {}, true},
        {[](TestSection& s) { s.list.strengthSets[0].cohesion += 0.1; }, true},
        {[](TestSection& s) { s.list.strengthSets[0].cohesion += 0.1001; }, false},
        {[](TestSection& s) { s.list.strengthSets[0].frictionAngle += 0.002; }, false},
        {[](TestSection& s) { s.method(FormulaType::Bishop); }, false},
        {[](TestSection& s) { s.theCase.storedFs = 1.02; }, false},
        {[](TestSection& s) {
             s.polyline({{0, 0}, {8.66025, 5.002}, {17.3205, 10}});
         },
         false},
        {[](TestSection& s) {
             s.polyline({{-5, 3}, {0, 0}, {17.3205, 10}});
         },
         true},
        {[](TestSection& s) {
             s.polyline({{0, 0}, {17.3205, 10}}, StrengthType::CaseSet);
         },
         false},
    };
    for (int row = 0; const auto& [change, same] : changes) {
        DrivenDesign design(wedge().strengthSet(10, 20), ANC_FLOW_ALL);
        design.section.theCase.storedFs = 1;
        // Before the first calculation there is no condition to compare with, so the answer is no
        // even for unchanged input.
        EXPECT_FALSE(design.driver.IsSameFixCalcCondition(false));
        design.calculate();
        change(design.section);
        EXPECT_EQ(design.driver.IsSameFixCalcCondition(false), same) << "row " << row;
        ++row;
    }
}

TEST(LastFixCondition, BringsTheBaseCaseIntoLineOnce) {
    DrivenDesign design(wedge(), ANC_FLOW_CONSTRUCTION);
    design.cutBack().cut.addStage(6, 0);
    design.calculate();
    design.cut.m_pBaseCase->formula.type = FormulaType::Bishop;
    // The call answers for the state it finds, so it returns false although it sets the method of
    // the base case back at the same time. The second call then finds nothing different.
    EXPECT_FALSE(design.driver.IsSameFixCalcCondition(true));
    EXPECT_EQ(design.cut.m_pBaseCase->formula.type, FormulaType::Fellenius);
    EXPECT_TRUE(design.driver.IsSameFixCalcCondition(true));
}

}  // namespace
}  // namespace oru::test
