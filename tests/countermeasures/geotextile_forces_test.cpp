/*
 * Checks the force that a geotextile sheet adds to a given slip surface, from the soil pressure on
 * its anchorage to the factor of safety. SheetDesign places one sheet in a section; factor() runs
 * the calculation, after which calculated(0) holds the values of the sheet and point the sums and
 * factors. Settings are changed through data and arranged(0) before factor() is called, and a
 * second call takes up later changes. The last test calls GetTp directly, without a section.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "anchor_design.h"

namespace oru::test {
namespace {

// One sheet at height 6, anchored for 4 m under 4 m of soil: Tp = 2 × 80 tan 30° × 4 / 2 = 184.75.
struct SheetDesign : AnchorDesign {
    // The slip surface is at 6 / tan 30° = 10.3923 at this height and the face at 6, so 4.3923 m
    // lie in the sliding mass and the remaining 4 m anchor the sheet. A mirrored section needs the
    // head on the negative side.
    explicit SheetDesign(TestSection given = wedge(), double length = 8.3923)
        : AnchorDesign(std::move(given), ANC_FLOW_GEOTEXTILE) {
        place(data, levelSheet({data.groundRisesRight() ? 6.0 : -6.0, 6}, length));
    }
};

TEST(GeotextileForces, PullOutOfTheAnchorageByAnyMethod) {
    for (const TestSection& section : {wedge(), wedge().mirrored(), wedge().method(FormulaType::Bishop),
                                       wedge().method(FormulaType::Janbu).crownCrack(12, 90)}) {
        SheetDesign design(section);
        design.factor();
        const sRESULTANCHOR& result = design.calculated(0).m_result;
        EXPECT_NEAR(result.m_geoLength, 4, 0.001);
        // The crown is at 10 over the whole anchorage, from x = 10.39 to 14.39, so the cover is 4
        // m × 20 = 80 along its full length.
        EXPECT_NEAR(result.m_sigmaV, 80, 0.01);
        EXPECT_NEAR(result.m_tp, 184.75, 0.02);
        EXPECT_NEAR(result.m_designT, 184.75, 0.02);
        EXPECT_EQ(design.point.seismic.ancFs, kUndefined);
    }
}

TEST(GeotextileForces, TheWeakerLimitActsByTheEffect) {
    SheetDesign design;
    EXPECT_NEAR(design.factor(), 1 + 184.75 * 1.1547 / 366.03, 0.002);  // sin 30° tan 30° + cos 30°

    design.data.m_yokusiType = AnchorEffect::TensileStrength;
    design.arranged(0).m_geotext.enteredStrength = 36.6;
    // The strength 36.6 is now below the pull-out resistance. With the effect of the strength
    // alone it counts in full along the slip surface, without the factor 1.1547: 1 + 36.6 / 366.03
    // = 1.1.
    EXPECT_NEAR(design.factor(), 1.1, 0.002);
    EXPECT_NEAR(design.calculated(0).m_sumTd, 36.6, 1e-9);
}

TEST(GeotextileForces, WaterLightensAndNamedSurchargesLoadTheAnchorage) {
    CSpOverLoad traffic = CSpOverLoad::distributed(10, 30, 10);
    traffic.SetName("traffic");
    traffic.actsInSeismic = false;
    SheetDesign design(wedge()
                           .water({{-10, 0}, {0, 0}, {7, 7}, {30, 7}})
                           .load(traffic)
                           .load(CSpOverLoad::distributed(10, 30, 500))
                           .seismic(0.1));
    design.data.m_bGeoLoad = true;
    design.data.m_geoLoadNames = {"traffic"};
    design.factor();

    const CAnchor& sheet = design.calculated(0);
    // The water stands at 7, so 1 m of the cover above the sheet is buoyant.
    const double buoyant = 80 - CCase::GetGanmaW();
    EXPECT_NEAR(sheet.m_result.m_sigmaV, buoyant + 10, 0.01);
    EXPECT_NEAR(sheet.m_resultQuake.m_sigmaV, buoyant, 0.01);
    EXPECT_NEAR(sheet.m_resultQuake.m_tp, 2 * buoyant * 0.57735 * 4 / 1.2, 0.05);
    const LoadingResult& seismic = design.point.seismic;
    EXPECT_NEAR(seismic.ancFs, (seismic.s + sheet.m_resultQuake.m_tp * 1.1547) / seismic.t, 0.001);
}

TEST(GeotextileForces, ImpoundedWaterLightensTheAnchorageOnce) {
    for (const ImpoundingSubType form : {ImpoundingSubType::ReferenceWater, ImpoundingSubType::FillDam}) {
        // Level 8 covers 2 m of the soil above the sheet. Level 12 is above the crown, so only the
        // 4 m of soil count and the free water on top changes nothing. A water line at the same
        // level must not be deducted a second time.
        for (const auto& [level, submerged] : {std::pair(8.0, 2.0), std::pair(12.0, 4.0)}) {
            for (const bool withWaterLine : {false, true}) {
                TestSection section = wedge().method(form).impounded(level);
                if (withWaterLine) section.water({{-10, level}, {30, level}});
                SheetDesign design(section);
                design.factor();
                EXPECT_NEAR(design.calculated(0).m_result.m_sigmaV, 80 - submerged * CCase::GetGanmaW(),
                            0.01);
            }
        }
    }
}

TEST(GeotextileForces, ASheetThatIsNotAnchoredAddsNothing) {
    for (const double length : {3.0, 4.3923}) {  // short of the slip surface, and just reaching it
        EXPECT_NEAR(SheetDesign(wedge(), length).factor(), 1, 0.002);
    }

    SheetDesign pushed;
    pushed.data.m_kakudoType = SlipAngleMode::Specified;
    // The length is still sufficient here, so it is the specified angle alone that makes the sheet
    // unusable.
    pushed.data.m_slopeAngle = -5;
    EXPECT_NEAR(pushed.factor(), 1, 0.002);
    EXPECT_EQ(pushed.calculated(0).m_crossState, CrossState::UnusableSheet);
}

// A missing limit is not a limit of zero: zero strength leaves the factor as it was without the
// sheet, but kUndefined makes the anchored factor undefined.
TEST(GeotextileForces, AMissingLimitLeavesTheFactorUndefined) {
    SheetDesign noStrength;
    noStrength.arranged(0).m_geotext.enteredStrength = kUndefined;
    EXPECT_EQ(noStrength.factor(), kUndefined);

    SheetDesign noFriction;
    noFriction.data.m_bGeoCFaiStratum = false;
    EXPECT_EQ(noFriction.factor(), kUndefined);
}

TEST(GeotextileForces, TheSumsOfAFailedIterationGiveNoFactor) {
    // The irregular form fails with a vertical crack, and leaves a driving sum beside no resistance.
    SheetDesign design(wedge().method(ShinJanbuVariant::Irregular).crownCrack(15, 90));
    EXPECT_EQ(design.factor(), kUndefined);
    ASSERT_EQ(design.point.normal.fs, kUndefined);
    // With a positive driving sum, the resistance of the sheet divided by it would look like a
    // proper factor. This check confirms that the section really leads to that situation.
    ASSERT_GT(design.point.normal.t, 0);
}

TEST(GeotextileForces, ASheetWithoutForceLeavesACorrectedFactorAsItWas) {
    const TestSection reference = wedge().method(ImpoundingSubType::ReferenceWater).impounded(8).seismic(0.1);
    // The stored corrections lie on both sides of 1, so neither a lost nor a doubled correction
    // can go unnoticed.
    for (const TestSection& section : {bentClaySlip().seismic(0.1), storedSeismicCorrection(0.8),
                                       storedSeismicCorrection(1.25), reference}) {
        SheetDesign design(section, 13);
        design.arranged(0).m_geotext.enteredStrength = 0;
        design.factor();
        for (const LoadingResult* result : {&design.point.normal, &design.point.seismic}) {
            EXPECT_EQ(result->ancFs, result->fs);
        }
        // Each case has a correction, else the test would show nothing.
        const LoadingResult& seismic = design.point.seismic;
        ASSERT_GT(std::abs(seismic.fs - seismic.s / seismic.t), 0.01);
        EXPECT_EQ(design.calculated(0).m_sumTd, 0);
    }
}

TEST(GeotextileForces, ASheetRaisesAJanbuFactorWithItsCorrection) {
    // The sheet's strength 60 is below its pull-out resistance c × 2 × 4 / 2 = 120, and with the effect
    // of its strength alone R = 60: Fs = 1.055 × (804 + 60) / 800 = 1.1394.
    SheetDesign design(bentClaySlip(), 13);
    design.data.m_yokusiType = AnchorEffect::TensileStrength;
    design.arranged(0).m_geotext.enteredStrength = 60;
    const double factor = design.factor();
    EXPECT_NEAR(design.point.normal.s, 804, 0.05);
    EXPECT_NEAR(design.point.normal.t, 800, 0.05);
    // The factors are kept to three decimals, hence the narrow tolerance: 1.055 × 804 / 800 =
    // 1.0603 is held as 1.060, and 1.1394 below as 1.139.
    EXPECT_NEAR(design.point.normal.fs, 1.060, 1e-9);
    EXPECT_NEAR(design.calculated(0).m_result.m_tp, 120, 0.01);
    EXPECT_NEAR(design.point.normal.sums.addedResistance, 60, 1e-9);
    EXPECT_NEAR(factor, 1.139, 1e-9);
}

TEST(GeotextileForces, PullOutWithEnteredStrengthAndCorrections) {
    CAnchor sheet = levelSheet({}, 1);
    sheet.m_geoC = 10;
    sheet.m_geoPhi = 30;
    const CAnchorData data;
    // Both faces hold over the length 2 under the pressure 20, divided by 2: 2 × 2 × (10 + 20 tan
    // 30°) / 2 = 43.094.
    EXPECT_NEAR(data.GetTp(&sheet, false, 2, 20), 43.094, 0.001);

    sheet.m_bGeoCoef = true;
    sheet.m_coefC = 0.5;
    sheet.m_coefPhi = 0.8;
    // The coefficient applies to tan φ and not to the angle: 20 × 0.8 × tan 30° = 9.2376. The
    // divisor is 1.2 in an earthquake instead of 2.
    EXPECT_NEAR(data.GetTp(&sheet, true, 2, 20), (5 + 9.2376) * 4 / 1.2, 0.001);
}

}  // namespace
}  // namespace oru::test
