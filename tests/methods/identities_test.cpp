// Where two methods must agree with each other, or one with a closed formula.

#include "methods/calculation.h"

namespace oru::test {
namespace {

class Identities : public ExactMethods {
protected:
    /// Expects a method to give for one section what another gives for a second, facing either way.
    /// (Arcs are divided from the left, so a mirror image has other slices.)
    static void expectSame(const TestSection& section, int method, const TestSection& other,
                           int otherMethod) {
        EXPECT_NEAR(fsOf(section, method), fsOf(other, otherMethod), kExact) << "method " << method;
        EXPECT_NEAR(fsOf(section.mirrored(), method), fsOf(other.mirrored(), otherMethod), kExact)
            << "mirrored, method " << method;
    }
};

// The wedge's plane runs 40 m across and 10 m up, so it is 41.23 m long, with a sine of 0.243 and
// a cosine of 0.970.
const double kWedgeLength = std::hypot(40, 10);
const double kWedgeSin = 10 / kWedgeLength;
const double kWedgeCos = 40 / kWedgeLength;

TEST_F(Identities, OnePlaneGivesTheWedgeFormula) {
    const double weight = 100 * 18;
    const auto formula = [&](double kh) {
        // Cohesion along the plane plus friction, over the driving force. The horizontal force kh
        // · weight lowers the normal force and adds to the driving one. The factor is 1420.5 /
        // 436.6 = 3.254 for kh = 0, and 1370.1 / 785.8 = 1.744 for kh = 0.2.
        return (10 * kWedgeLength + weight * (kWedgeCos - kh * kWedgeSin) * tanOf(30)) /
               (weight * (kWedgeSin + kh * kWedgeCos));
    };
    for (const int method : {0, 3, 5, 6, 12, 13, 18}) expectFs(wedge(), method, formula(0));
    for (const int method : {0, 3, 5, 6, 12, 13, 18}) expectFs(wedge().seismic(0.2), method, formula(0.2));
}

TEST_F(Identities, ACircleWithoutFrictionGivesTheMomentRatioAtAnySliceCount) {
    // The circle about (26, 8) enters at the toe and leaves the face at (36, 8).
    // A segment of chord s has the moment s³ / 12 about its centre, normal to the chord.
    const auto section = TestSection::slope({18, 25, 0}).circle({26, 8}, 10);
    const double chord = std::hypot(16, 8);
    // The factor 8 / chord keeps the horizontal part of the segment's moment, as weight acts
    // vertically: 18 · 17.89³ / 12 · 0.447 = 3840. Cohesion resists with 25 · 10 · 22.14 = 5536
    // about the centre, so the factor is 1.442.
    const double moment = 18 * std::pow(chord, 3) / 12 * (8 / chord);
    const double expected = 25 * 10 * 10 * 2 * std::asin(chord / 20) / moment;
    // Without friction the normal forces do not matter, so one wide slice must do as well as many
    // narrow ones.
    for (const double width : {50.0, 5.0, 0.3}) {
        CSliceList::m_regDist = width;
        for (const int method : {0, 3, 5, 12}) expectFs(section, method, expected, 1e-7);
    }
}

TEST_F(Identities, WithoutWaterThePoreWaterFormsAgree) {
    const auto section = circle().load(CSpOverLoad::distributed(41, 45, 20));
    for (const int method : {3, 12, 13}) expectSame(section, method, section, 0);

    const auto kinked = TestSection::slope().polyline({{20, 0}, {34, 1}, {48, 10}});
    expectSame(kinked, 18, kinked, 6);
}

TEST_F(Identities, WithPoreWaterSwitchedOffWaterOnlyWeighs) {
    CSliceList::m_regDist = 0.2;
    auto wet = circle().water(waterTable());
    wet.theCase.SetEnableU(false);
    for (const int method : {0, 3, 5, 6, 12, 18}) expectFs(wet, method, fsOf(circle(), method), 0.001);
}

TEST_F(Identities, MomentsAboutTheCirclesOwnCentreGiveFellenius) {
    auto section = circle().water(waterTable()).load(CSpOverLoad::distributed(41, 45, 20));
    section.load(arbitraryForce(30, 40, 25));
    // Normal forces on an arc pass through its centre and have no moment there, and the radius
    // cancels out of the ratio. Each moment method is therefore paired with the force method that
    // it must equal.
    for (const auto& [moments, forces] : {std::pair{19, 0}, {20, 12}}) {
        for (const auto& loaded : {section, TestSection(section).seismic(0.2)}) {
            EXPECT_NEAR(fsOf(loaded, moments, kCentre), fsOf(loaded, forces), kExact);
            // The centre is passed apart from the section, so it has to be mirrored by hand.
            EXPECT_NEAR(fsOf(loaded.mirrored(), moments, {-kCentre.x, kCentre.y}),
                        fsOf(loaded.mirrored(), forces), kExact);
        }
    }
}

TEST_F(Identities, WaterImpoundedBelowTheMassChangesNothing) {
    // The circle's lowest point is at 22 − 24 = −2, well above this water level.
    const auto section = circle().impounded(-10);
    for (const int method : {1, 2, 11, 14, 15, 16, 17}) expectSame(section, method, circle(), 0);
}

TEST_F(Identities, ASubmergedSlopeIsADrySlopeOfBuoyantSoil) {
    // The water stands 5 m above the crest, so the whole mass is submerged. The saturated weight
    // of 20 less 10 for water leaves the 10 of the dry section.
    const auto submerged = circle({18, 10, 30, 20}).impounded(15);
    for (const int method : {1, 14, 16}) expectSame(submerged, method, circle({10, 10, 30}), 0);
}

TEST_F(Identities, ChebotarioffBuoysUpExactlyTheSoilUnderWater) {
    // The water crosses a stratum's boundary.
    TestSection section({{0, 0}, {20, 0}, {40, 10}, {70, 10}});
    section.stratum({{20, 0}, {40, 10}, {70, 10}, {70, 7.3}}, {18, 10, 30, 20});
    section.stratum({{0, 0}, {20, 0}, {70, 7.3}, {70, -9}, {0, -9}}, {17, 10, 30, 21});
    section.polyline({{16, 0}, {22, -3}, {50, -1}, {60, 10}});
    // The odd step moves the water surface through slices and strata at many heights, instead of
    // only along their corners.
    for (double level = 0.1; level < 5; level += 0.137) {
        Calculation calc(section.impounded(level), 11);
        // The factor is not used. The call is needed because it fills the slice results read
        // below.
        calc.fs();
        for (const CSlice& slice : calc.list->slices()) {
            const RESULTSLICE& r = slice.result;
            // The normal force is the effective weight times cos α, so dividing by cos α gives
            // that weight back.
            EXPECT_NEAR(r.normal / std::cos(r.alpha), r.weight - slice.GetWwater(), 1e-6) << level;
        }
    }
}

TEST_F(Identities, TheFarFaceOfAnEmbankmentIsASlopeLikeAnyOther) {
    // A trial circle of a search leaves the case with the direction of the whole ground: rising.
    auto bank = TestSection({{-99, -5}, {-70, 10}, {-40, 10}, {-20, 0}, {0, 0}}, Soil{});
    const CDPoint centre{-kCentre.x, kCentre.y};
    bank.circle(centre, 24).water({{-70, 8}, {-40, 8}, {-20, 0}, {0, 0}}).theCase.searchesCircles = true;
    // The ground ends 5 m higher than it starts, while the slip descends to the right. Without
    // this premise the test would not show that the slip's own direction decides.
    ASSERT_TRUE(bank.theCase.IsRightUpper(&bank.list));
    const auto slope = circle().water(waterTable()).mirrored();
    for (const int method : {18, 19, 20})
        EXPECT_NEAR(fsOf(bank, method, centre), fsOf(slope, method, centre), kExact) << method;
}

TEST_F(Identities, AnEarthquakeOfNoStrengthLeavesTheFactor) {
    // Narrow slices keep small what the different division of the mirror image changes, which is
    // still allowed 0.0005 below.
    CSliceList::m_regDist = 0.2;
    for (int method = 0; method <= 20; ++method) {
        SCOPED_TRACE(method);
        auto section = arcAndPlane().water(waterTable()).impounded(3).seismic(0);
        section.crownCrack(48, 60).collapseWall(42, 60).strengthSet(5, 20);
        section.load(CSpOverLoad::distributed(41, 45, 20)).load(arbitraryForce(30, 40, 25));
        section.theCase.impounding.useStoredCorrection = true;
        Calculation calc(section, method, kCentre);
        double normal = 0, seismic = 0;
        calc.driver.KeisanFs(&normal, &seismic, nullptr);
        EXPECT_TRUE(calc.driver.CheckCaseParams());
        // Two zeros would also pass the next comparison.
        EXPECT_GT(normal, 0.5);
        EXPECT_NEAR(seismic, normal, kIterated);
        EXPECT_NEAR(fsOf(section.mirrored(), method, {-kCentre.x, kCentre.y}), seismic, 0.0005);
    }
}

}  // namespace
}  // namespace oru::test
