// Small cases worked by hand, for the methods that no textbook tabulates.

#include "methods/calculation.h"

namespace oru::test {
namespace {

/// The soil over one plane stretch of a slip surface.
struct Block {
    double weight, tanAlpha, width;
    double uplift;  ///< u b
    double c = 10, phi = 30;
};

/// Solves F = f0 Σ[(c b + (W − u b) tan φ) / (cos²α (1 + tan α tan φ / F))] / (Σ W tan α + thrust).
double janbu(std::initializer_list<Block> blocks, double thrust, double f0 = 1) {
    double fs = 1;
    for (int pass = 0; pass < 200; ++pass) {
        double resisting = 0, driving = thrust;
        for (const Block& b : blocks) {
            resisting += (b.c * b.width + (b.weight - b.uplift) * tanOf(b.phi)) *
                         (1 + b.tanAlpha * b.tanAlpha) / (1 + b.tanAlpha * tanOf(b.phi) / fs);
            driving += b.weight * b.tanAlpha;
        }
        fs = f0 * resisting / driving;
    }
    return fs;
}

// The wedge in soil of 20 kN/m³. Every crack meets its plane at (44, 6) and holds 2 m of water, so
// Pw = 20. Up to x = 44 the mass has 68 m² (1360 kN/m), of which 40 m² are under water.
class CrackedWedge : public ExactMethods {
protected:
    TestSection section = wedge({20, 10, 30}).water(waterTable());
    static constexpr Block kBody{1360, 0.25, 24, 400};
};

TEST_F(CrackedWedge, JanbuRestsTheBlockOnItsNeighboursBase) {
    section.crownCrack(48, 45);  // The block is a triangle of 8 m².
    expectFs(section, 6, janbu({kBody, {160, 0.25, 4, 0, 0}}, 20));
    expectFs(section.seismic(0.1), 6, janbu({kBody, {160, 0.25, 4, 0, 0}}, 20 + 0.1 * 1520));
}

TEST_F(CrackedWedge, AVerticalCrackOnlyPushes) {
    section.crownCrack(44, 90);
    section.theCase.crownCrack.alongLastSection = true;
    section.polyline({{20, 0}, {44, 6}, {44, 10}});
    for (const int method : {6, 7}) expectFs(section, method, janbu({kBody}, 20));
}

TEST_F(CrackedWedge, AGivenWaterForceReplacesTheCracksOwn) {
    CrownCrack& crack = section.theCase.crownCrack;
    crack.directWaterForce = true;
    crack.waterForce = 70;
    expectFs(section, 6, janbu({{2000, 0.25, 40, 480}}, 70));  // No crack: it acts on the head slice.

    section.crownCrack(48, 45);
    expectFs(section, 6, janbu({kBody, {160, 0.25, 4, 0, 0}}, 70));
    crack.waterForce = kUndefined;
    expectFs(section, 6, janbu({kBody, {160, 0.25, 4, 0, 0}}, 0));
}

TEST_F(CrackedWedge, InABeginningSlipTheWaterLiftsTheBlock) {
    section.crownCrack(48, 45);
    const Block lifted{160 - 20 / tanOf(45), 0.25, 4, 0, 0};
    expectFs(section, 7, janbu({kBody, lifted}, 20));
    expectFs(section.seismic(0.1), 7, janbu({kBody, lifted}, 20 + 0.1 * 1500));
}

TEST_F(CrackedWedge, InAnIrregularSlipTheBlockSlidesOnTheCrack) {
    section.crownCrack(48, 45);
    section.theCase.crownCrack.faceStrength = StrengthType::Specified2;
    EXPECT_FALSE(Calculation(section, 8).driver.CheckCaseParams());
    EXPECT_EQ(fsOf(section, 8), kUndefined);

    section.list.specifiedStrengths[1] = {5, 20};
    // (44, 6) lies 72 / L below the chord from (20, 0) to (48, 10), and L² = 884.
    const double f0 = std::pow(50.0 * 72 / 884, 1 / 33.6);
    expectFs(section, 8, janbu({kBody, {160, 1, 4, 20, 5, 20}}, 20, f0));
}

TEST_F(CrackedWedge, InASingleSlipTheCollapseBeltPushes) {
    EXPECT_EQ(fsOf(section, 9), kUndefined);

    section.collapseWall(40, 45, {16, 0, 30, 18});
    // The 8 m² over the wall are collapsed soil, 2 m² of them saturated. H = 4 and Ka = 1/3.
    const Block mass{60 * 20 + 6 * 16 + 2 * 18, 0.25, 24, 400};
    const double pa = (4 * 4 * 16 - 2 * 2 * (16 - (18 - 10))) / 6.0;
    expectFs(section, 9, janbu({mass}, 20 + pa));
    expectFs(section.seismic(0.1), 9, janbu({mass}, 20 + pa + 0.1 * (mass.weight + pa)));
}

TEST_F(CrackedWedge, InASlipTogetherOnlyTheBeltsWaterPushes) {
    expectFs(section.collapseWall(40, 45), 10, janbu({{2000, 0.25, 40, 480}}, 20));
}

TEST_F(CrackedWedge, FreeGroundwaterPushesAlongTheWaterTable) {
    // Only the first slice, with u b = 300, lies under a sloping table: atan 0.4 is 21.8°.
    const double theta = toRadians(21.8);
    const double push = 300 * std::sin(theta);
    expectFs(section, 18, janbu({{2000 + push * std::sin(theta), 0.25, 40, 0}}, push * std::cos(theta)));
}

using WorkedCases = ExactMethods;

const double kLength = std::hypot(40, 10), kSin = 10 / kLength, kCos = 40 / kLength;

TEST_F(WorkedCases, JanbusCorrectionFindsAKinkBetweenAPlaneAndAnArc) {
    // The deepest point is the junction (32, 0), 120 / L below the chord from (20, 0) to (52, 10).
    CSpSlideFace face{{20, 0}, {26, -0.2}, {32, 0}, {52, 10}};
    face.setArc(0);
    const auto section = TestSection::slope().slip(face);
    for (const auto& facing : {section, section.mirrored()}) {
        Calculation calc(facing, 6);
        calc.fs();
        EXPECT_NEAR(calc.list->janbuCorrection.depth, 120 / std::hypot(32, 10), kExact);
    }
}

TEST_F(WorkedCases, TheRaCorrectionWeighsTheArc) {
    // The radius from the junction meets the ground after 60/11 m, so R / a = 10 / (10 − 20/11).
    const double k = 11.0 / 9;
    // Over the arc only the triangle of 36 m², 2 m from the centre, drives; over the plane lie 84 m².
    const double resisting = k * 25 * 20 * std::asin(0.6) + 25 * std::hypot(20, 10);
    const double driving = k * 18 * 36 * 2 / 10 + 18 * 84 / std::sqrt(5);
    auto section = arcAndPlane({18, 25, 0});
    expectFs(section, 4, resisting / driving, 1e-7);
    section.load(arbitraryForce(25, 40, 0)).load(arbitraryForce(45, 0, 30));
    expectFs(section, 4, (resisting + k * 40) / (driving - 30), 1e-7);

    EXPECT_FALSE(Calculation(circle(), 4).driver.CheckCaseParams());
    EXPECT_EQ(fsOf(circle(), 4), kUndefined);
}

// At level 5, water covers 25 m² of the wedge, and 25 m² of it stand on the ground.

TEST_F(WorkedCases, ChebotarioffPressesWithTheBuoyantWeight) {
    auto section = wedge({18, 10, 30, 20}).impounded(5);
    const double weight = 75 * 18 + 25 * 20, buoyant = 75 * 18 + 25 * 10;
    const double resisting = 10 * kLength + buoyant * kCos * tanOf(30);
    expectFs(section, 11, resisting / (weight * kSin), 1e-7);
    expectFs(section.seismic(0.2), 11, resisting / (weight * (kSin + 0.2 * kCos)), 1e-7);
}

// The dry-circle example in feet and pounds, with 125 pcf when saturated and still water of 62.4 pcf up
// to 70, over the crest. Integrated over 200,000 strips, with N = (W − γw A) cos α and no U:
constexpr double kSumT = 88541.667, kSumS = 124319.44, kSumL = 135.34081, kSumN = 118457.37;

TEST_F(WorkedCases, ChebotarioffCountsStillWaterOnceWhateverThePoreWaterSwitch) {
    CCase::SetGanmaW(62.4);
    CSliceList::m_regDist = 0.5;
    TestSection section({{0, 60}, {60, 60}, {140, 20}, {180, 20}}, {120, 600, 20, 125});
    section.circle({120, 90}, 80, StrengthType::CaseSet).strengthSet(600, 20).impounded(70);
    for (const bool poreWater : {true, false}) {
        SCOPED_TRACE(poreWater);
        section.theCase.SetEnableU(poreWater);
        Calculation calc(section, 11);
        EXPECT_NEAR(calc.fs(), kSumS / kSumT, 1e-4);  // 1.404
        EXPECT_NEAR(calc.driver.KeisanPr(1.6, nullptr), 1.6 * kSumT - kSumS, 10);
        double c0 = 0, tanPhi0 = 0;
        ASSERT_TRUE(calc.driver.KeisanReverse(nullptr, &c0, &tanPhi0, 1));
        EXPECT_NEAR(c0, kSumT / kSumL, 0.05);
        EXPECT_NEAR(tanPhi0, kSumT / kSumN, 1e-4);
        // Σ(c l + N tan φ − W sin α) / Σ(W sin α tan φ + W (yc − yg) / R) at Fs = 1.
        EXPECT_NEAR(calc.driver.KeisanKhReverse(nullptr, 1, false), 0.156171, 1e-4);
    }
}

TEST_F(WorkedCases, ChebotarioffGivesAFloodedCavityNoWeight) {
    // Of the wedge's 100 m², a notch in the left stratum leaves 4 m² empty.
    TestSection section({{0, 0}, {20, 0}, {40, 10}, {70, 10}});
    section.stratum({{0, 0}, {20, 0}, {34, 7}, {34, 5}, {30, 4.5}, {30, 3.5}, {34, 4}, {34, -9}, {0, -9}},
                    {});
    section.stratum({{34, 7}, {40, 10}, {70, 10}, {70, -9}, {34, -9}}, {});
    Calculation calc(section.polyline({{20, 0}, {60, 10}}).impounded(15), 11);
    calc.fs();
    EXPECT_NEAR(calc.list->GetTotalN(), 96 * (18 - 10) * kCos, 1e-6);
}

TEST_F(WorkedCases, ChebotarioffBuoysUpALayerThatMeetsTheWaterAtTheGround) {
    // A water table 0.3 mm below the ground, and a stratum boundary that leaves the ground at (30, 5): the
    // 12.5 m² under that boundary in the slice from x = 30 to 40 meet the water there but for the gap.
    // The wedge's 100 m² are buoyant; the strip of 40 × 0.0003 m² over the water weighs 0.1 kN more or less.
    const Soil soil{18, 10, 30, 20};
    TestSection section({{0, 0}, {20, 0}, {40, 10}, {70, 10}});
    section.stratum({{30, 5}, {40, 10}, {70, 10}, {70, 5}}, soil);
    section.stratum({{0, 0}, {20, 0}, {30, 5}, {70, 5}, {70, -30}, {0, -30}}, soil);
    section.water({{0, -0.0003}, {20, -0.0003}, {40, 9.9997}, {70, 9.9997}}).polyline({{20, 0}, {60, 10}});
    for (const auto& facing : {section, section.mirrored()}) {
        Calculation calc(TestSection(facing).impounded(-40), 11);
        calc.fs();
        EXPECT_NEAR(calc.list->GetTotalN(), 100 * (20 - 10) * kCos, 0.1);
    }
}

TEST_F(WorkedCases, StillWaterBuoysUpAFillDamAndHasNoInertia) {
    // On a plane the weight of the water, its pressure on the base and its side forces add up to buoyancy.
    auto section = wedge({18, 10, 30, 20}).impounded(5);
    const double soil = 75 * 18 + 25 * 20, buoyant = 75 * 18 + 25 * 10;
    const auto formula = [&](double kh) {
        return (10 * kLength + (buoyant * kCos - kh * soil * kSin) * tanOf(30)) /
               (buoyant * kSin + kh * soil * kCos);
    };
    for (const int method : {1, 2}) expectFs(section, method, formula(0), 1e-7);

    section.seismic(0.2);
    expectFs(section, 2, formula(0.2), 1e-7);
    section.theCase.impounding.useStoredCorrection = true;
    section.theCase.impounding.seismicCorrection = 1.25;
    expectFs(section, 1, 1.25 * formula(0.2), 1e-7);
}

TEST_F(WorkedCases, TheReferenceWaterSurfaceDerivesItsSeismicCorrection) {
    auto section = wedge().impounded(-10).seismic(0.2);
    section.theCase.impounding.referenceValue = 1.1;
    Calculation calc(section, 1);
    // Dry, the factor is that of the plain method, so the correction turns it into R.
    EXPECT_NEAR(calc.fs(), 1.1, kExact);
    EXPECT_NEAR(calc.section.theCase.impounding.seismicCorrection, 1.1 / fsOf(section, 0), kExact);
    EXPECT_NEAR(calc.list->GetTotalT(), 1800 * kSin, 1e-6);
    double normal = 0, seismic = 0;
    calc.driver.KeisanPr(&normal, &seismic, 1.2, 1.1, nullptr);
    EXPECT_NEAR(seismic, 0, 0.002);

    section.soil().cohesion = section.soil().frictionAngle = 0;
    Calculation weak(section, 1);
    EXPECT_EQ(weak.fs(), kUndefined);
    EXPECT_EQ(weak.section.theCase.impounding, section.theCase.impounding);
}

TEST_F(WorkedCases, PoreWaterMayBeCappedAtTheNormalForce) {
    const auto artesian = wedge().water({{0, 30}, {70, 30}});
    EXPECT_LT(fsOf(artesian, 0), 0);
    CCase::SetNU0(true);
    expectFs(artesian, 0, 10 * kLength / (1800 * kSin), kExact);
    const double shaken = (10 * kLength - 0.1 * 1800 * kSin * tanOf(30)) / (1800 * (kSin + 0.1 * kCos));
    expectFs(TestSection(artesian).seismic(0.1), 0, shaken, kExact);
}

TEST_F(WorkedCases, TheLandImprovementFormResolvesInertiaAlongAnArc) {
    Calculation calc(circle().seismic(0.2), 13);
    calc.fs();
    EXPECT_NEAR(calc.list->GetTotalTe(), 0.2 * calc.list->GetTotalN(), 1e-6);  // both are Σ W cos α
    EXPECT_LT(calc.fs(), fsOf(circle().seismic(0.2), 0));
}

TEST_F(WorkedCases, MomentsAboutAnyCentreAreThoseOfThePlanesForces) {
    // Each slice's weight less its normal part acts along the plane, like its resisting force.
    for (const CDPoint centre : {CDPoint{10, 40}, CDPoint{55, 25}}) {
        EXPECT_NEAR(fsOf(wedge(), 19, centre), fsOf(wedge(), 0), kExact);
    }
    EXPECT_EQ(fsOf(wedge(), 19), kUndefined);
}

TEST_F(WorkedCases, ArbitraryForcesAndCountermeasuresEnterTheSums) {
    const double resisting = 10 * kLength + 1800 * kCos * tanOf(30), driving = 1800 * kSin;
    const auto loaded = wedge().load(arbitraryForce(30, 40, 25)).load(arbitraryForce(5, 1000, 1000));
    expectFs(loaded, 0, (resisting + 40) / (driving - 25), kExact);

    Calculation calc(wedge(), 0);
    calc.list->addedResisting = 40;
    calc.list->drivingReduction = 25;
    EXPECT_NEAR(calc.fs(), (resisting + 40) / (driving - 25), kExact);
    calc.list->drivingReduction = kUndefined;
    EXPECT_NEAR(calc.fs(), resisting / driving, kExact);

    // Without friction mα is cos α, so Bishop's sums are those of the plane too.
    Calculation iterated(wedge({18, 30, 0}).load(arbitraryForce(30, 40, 25)), 5);
    iterated.list->addedResisting = 7;
    iterated.list->drivingReduction = 3;
    EXPECT_NEAR(iterated.fs(), (30 * kLength + 47) / (driving - 28), kExact);
}

}  // namespace
}  // namespace oru::test
