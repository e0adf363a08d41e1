/*
 * Sets out a row of anchors on the slope and calculates it with the simplified method, one more
 * anchor at a time. StepDesign enters the row and has DataConstruct derive its anchors;
 * SetCalcArrayAnchorFix then turns them into a list of states, and KeisanVerSimplified fills in
 * the state it is given. Input changed after construction therefore needs the later calls again,
 * in that order.
 */
#include <gtest/gtest.h>

#include <numbers>

#include "anchor_design.h"

namespace oru::test {
namespace {

// A step of the older model with the wedge's two anchors, at heights 7 and 3.
struct StepDesign : AnchorDesign {
    explicit StepDesign(TestSection given = wedge()) : AnchorDesign(std::move(given)) {
        data.SetStepArrayAdjust(true);
        data.m_inputTd = 73.21;
        data.m_spacing = 2;
        data.m_bondLength = 3;
        data.m_tanPhiSimple = 0.57735;
        // The slope rises at 45°, so an offset of √2 is 1 across and 1 up: the lower head lies at
        // (3, 3). The pitch of 4 √2 and one anchor upwards put the other at (7, 7). On the
        // mirrored slope the sign of x changes.
        row().m_basePt = {side() * 2, 2};
        row().m_stepOffset = std::numbers::sqrt2;
        row().m_pitch = 4 * std::numbers::sqrt2;
        row().m_countUp = 1;
        row().m_stepAngle = 30;
        // Must come last, since the anchors are derived from the values entered above.
        data.DataConstruct(CAnchorData::kEveryStep, nullptr);
    }

    CAnchorStepInfo& row(int index = 0) { return *data.GetAtStep(index); }
    double side() const { return data.groundRisesRight() ? 1 : -1; }
};

TEST(AnchorSteps, ARowIsSetOutFittedAndCalculated) {
    for (const bool mirrored : {false, true}) {
        StepDesign design(mirrored ? wedge().mirrored() : wedge());
        ASSERT_EQ(countOf(design.row().anchors), 2);
        const CAnchor& upper = design.row().anchors.at(0);
        EXPECT_EQ(upper.m_headPt, CDPoint(7 * design.side(), 7));
        EXPECT_EQ(upper.m_freeLength, 4.5);                       // 2.96 + 1 / sin 60°, up to a half metre
        EXPECT_EQ(design.row().anchors.at(1).m_freeLength, 2.5);  // 1.27 likewise
        // Free length 4.5 and bond length 3 make 7.5, which at 30° drops by half of that, to 3.25.
        EXPECT_NEAR(upper.m_tipPt.y, 7 - 7.5 / 2, 1e-6);

        const auto direction = mirrored ? SlopeDirection::RisesLeft : SlopeDirection::RisesRight;
        design.data.SetCalcArrayAnchorFix(direction);
        EXPECT_EQ(design.calculated(0).m_ancName, "当初状態");
        EXPECT_EQ(design.calculated(1).m_headPt, upper.m_headPt);
        // State 0 has no anchors, and each further one adds a force of 73.21 / 2 = 36.605 per
        // metre of width, the spacing being 2.
        for (const int last : {0, 1, 2}) {
            design.data.KeisanVerSimplified(last);
            EXPECT_NEAR(design.calculated(last).m_ancFs, 1 + 0.1 * last, 0.002);
            EXPECT_NEAR(design.calculated(last).m_sumTd, 36.605 * last, 1e-9);
        }

        EXPECT_EQ(design.data.GetRankAnchorPosition(&upper, true, 0, direction), 1);
        design.data.m_orderFlag = AnchorOrder::BottomUp;
        EXPECT_EQ(design.data.GetRankAnchorPosition(&upper, true, 0, direction), 2);
    }
}

// Janbu's f0 stays on the factor after anchors without force: 1.055 × 804 / 800 = 1.060, not 804 / 800.
TEST(AnchorSteps, AnchorsWithoutForceLeaveACorrectedFactorAsItWas) {
    StepDesign design(bentClaySlip());
    design.data.m_inputTd = 0;
    // The constructor has already built the row with a force of 73.21, so it is built again with
    // none before the states are listed.
    design.data.DataConstruct(CAnchorData::kEveryStep, nullptr);
    design.data.SetCalcArrayAnchorFix(SlopeDirection::RisesRight);
    for (const int last : {1, 2}) {
        design.data.KeisanVerSimplified(last);
        const CAnchor& anchor = design.calculated(last);
        EXPECT_EQ(anchor.m_countInPlace, last);
        EXPECT_NEAR(anchor.m_result.m_fs, 1.060, 0.0005);
        EXPECT_NEAR(anchor.m_ancFs, anchor.m_result.m_fs, 0.0005);
    }
}

TEST(AnchorSteps, AnEnteredFreeLengthStaysWhileItReachesTheSlip) {
    StepDesign design;
    for (CAnchor& anchor : design.row().anchors) {
        anchor.m_inputFree = 2;  // the slip is 2.96 from the upper head and 1.27 from the lower
        anchor.build(true);
    }
    // The entered 2 falls short of 2.96, so the upper anchor gets its derived 4.5 back; it exceeds
    // 1.27, so the lower one keeps it.
    design.data.Refresh_AllAnchorGeoInfoVerSimplified(nullptr);
    EXPECT_NEAR(design.row().anchors.at(0).GetLengthFree(), 4.5, 1e-9);
    EXPECT_NEAR(design.row().anchors.at(1).GetLengthFree(), 2, 1e-9);
}

TEST(AnchorSteps, FindsRowsThatOverlapOrHaveLeftTheGround) {
    StepDesign design;
    EXPECT_EQ(design.data.IsHaitiOverlap(), -1);
    EXPECT_EQ(design.data.IsHaitiOnTopograph(), -1);

    design.row(3) = design.row();
    // With the offset reversed the copy starts at 2 - 1 = 1, so its heads at heights 1 and 5
    // interleave with those of row 0 at 3 and 7. Both checks return the index of the offending
    // row, or -1 for none.
    design.row(3).m_bOffsetPlus = false;
    design.data.DataConstruct(3, nullptr);
    EXPECT_EQ(design.row(3).anchors.at(1).m_headPt, CDPoint(1, 1));
    EXPECT_EQ(design.data.IsHaitiOverlap(), 3);

    design.row(3).anchors.at(0).m_headPt.y += 0.01;
    EXPECT_EQ(design.data.IsHaitiOnTopograph(), 3);
}

}  // namespace
}  // namespace oru::test
