/*
 * Checks the calculation driver: the identifiers and names of its methods, what it refuses, and
 * the values it gives where a method has no answer. Tests build a section step by step, hand it to
 * a Calculation with a method code, and call the driver on the slices cut from it. A result that
 * cannot be given is kUndefined, not an exception, with one case of 0 under normal loading. The
 * slice width and the rounding switch are shared by the whole process, so tests that round do so
 * within a ScopedRounding.
 */
#include "methods/calculation.h"

namespace oru::test {
namespace {

// The type decides which of the other codes count: the impounding code for type 1, the Janbu code
// for 5 and the SHIN-Janbu code for 6. The stray 9s in the second row change nothing. An unknown
// combination has the identifier −1 but may still have a name, as type 6 with code 7 does.
TEST(MethodCodes, SelectAnIdentifierAndAName) {
    const struct {
        int type, impounding, janbu, shinJanbu, id;
        const char* name;
    } rows[] = {
        {0, -1, -1, -1, 0, "Fellenius法(湛水なし)"},
        {1, 3, 9, 9, 15, "修正Fellenius法(フィルダム法)"},
        {1, 4, 0, 0, 16, "修正Fellenius法(道路土工式・基準水面法)"},
        {4, 5, 1, 3, 5, "簡易Bishop法"},
        {5, 0, 1, 0, 18, "簡易Janbu法(自由地下水対応)"},
        {6, 0, 0, 2, 9, "SHIN-Janbu法(単独すべり)"},
        {11, 0, 0, 0, 20, "二次元の分割法(修正フェレニウス式)"},
        {1, 6, 0, 0, -1, "湛水計算"},
        {5, 0, 2, 0, -1, ""},
        {6, 0, 0, 7, -1, "SHIN-Janbu法"},
        {12, 0, 0, 0, -1, ""},
        {-1, 0, 0, 0, -1, ""},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(CCalcDriver::GetCalcTotalID(row.type, row.impounding, row.janbu, row.shinJanbu), row.id);
        EXPECT_EQ(CCalcDriver::CalcNameFromID(row.type, row.impounding, row.janbu, row.shinJanbu), row.name);
    }
}

using Driver = ExactMethods;

// Asks the driver for each kind of result. The outputs start at 0, so the checks also show that
// the driver writes kUndefined instead of leaving them untouched.
void expectNoResults(CCalcDriver& driver) {
    double out[6] = {};
    driver.KeisanFsPr(&out[0], &out[1], &out[2], &out[3], 1.2, 1, nullptr);
    EXPECT_FALSE(driver.KeisanReverse(nullptr, &out[4], &out[5], 1));
    for (const double value : out) EXPECT_EQ(value, kUndefined);
    EXPECT_EQ(driver.KeisanFs(nullptr), kUndefined);
    EXPECT_EQ(driver.KeisanPr(1.2, nullptr), kUndefined);
    EXPECT_EQ(driver.KeisanKhReverse(nullptr, 1, false), kUndefined);
    double least = 0, most = 0;
    driver.GetMinMaxRu(nullptr, false, 1, least, most);
    EXPECT_EQ(least, kUndefined);
    EXPECT_EQ(most, kUndefined);
}

TEST_F(Driver, AnswersNothingWithoutAMethodOrSlices) {
    CCalcDriver unbound;
    unbound.CreateCalc(nullptr);
    expectNoResults(unbound);

    Calculation calc(circle(), 5);
    EXPECT_EQ(calc.driver.WhatName(), "簡易Bishop法");
    // Takes the method away after the driver was bound to it; the driver must then lose its name
    // and its results as well.
    calc.section.method(ImpoundingSubType::None);
    calc.driver.CreateCalc(nullptr);
    EXPECT_FALSE(calc.driver.CheckCaseParams());
    EXPECT_EQ(calc.driver.WhatName(), "");
    expectNoResults(calc.driver);

    // A slope without a slip surface gives no slices. The driver is asked once with that list and
    // once after it has been destroyed.
    for (int method = 0; method <= 20; ++method) {
        SCOPED_TRACE(method);
        Calculation uncut(TestSection::slope(), method, kCentre);
        expectNoResults(uncut.driver);
        uncut.driver.DestroySliceList();
        expectNoResults(uncut.driver);
    }
}

TEST_F(Driver, AnUndefinedSoilValueFailsEveryMethod) {
    for (const auto value :
         {&CStratumProp::cohesion, &CStratumProp::frictionAngle, &CStratumProp::wetUnitWeight}) {
        // The section carries water, a crack, a wall and specified strengths together, so the
        // methods find the settings they need and the failure comes from the soil value.
        auto section = arcAndPlane().impounded(3).crownCrack(48, 60).collapseWall(42, 60).strengthSet(5, 20);
        section.soil().*value = kUndefined;
        for (int method = 0; method <= 20; ++method)
            EXPECT_EQ(fsOf(section, method, kCentre), kUndefined) << method;
    }
}

TEST_F(Driver, AnUndefinedSettingFailsTheMethodThatUsesIt) {
    EXPECT_EQ(fsOf(wedge().collapseWall(40, 45, {18, 0, kUndefined}), 9), kUndefined);
    for (const auto value : {&Impounding::referenceValue, &Impounding::seismicCorrection}) {
        auto section = wedge().impounded(5).seismic(0.1);
        // The stored correction is switched on just in the pass that makes it undefined; in the
        // other pass the undefined reference value is what fails.
        section.theCase.impounding.useStoredCorrection = value == &Impounding::seismicCorrection;
        section.theCase.impounding.*value = kUndefined;
        EXPECT_EQ(fsOf(section, 1), kUndefined);
    }
}

TEST_F(Driver, ChecksWhatTheMethodNeeds) {
    const auto accepts = [](const TestSection& section, int method) {
        return Calculation(section, method).driver.CheckCaseParams();
    };
    EXPECT_TRUE(accepts(wedge(), 6));
    EXPECT_FALSE(accepts(wedge().seismic(kUndefined), 0));
    // The plain wedge lacks the further settings that these methods depend on.
    for (const int method : {1, 2, 7, 10, 11}) EXPECT_FALSE(accepts(wedge(), method)) << method;
    EXPECT_FALSE(accepts(wedge().collapseWall(40, 45, {kUndefined}), 9));

    auto impounded = wedge().impounded(5).seismic(0.1);
    impounded.theCase.impounding.referenceValue = kUndefined;
    impounded.theCase.impounding.residualWaterRatio = 1;
    // Method 1 needs the reference value and method 2 does not. Method 2 looks at the residual
    // water ratio instead, where 1 is the greatest value accepted and 1.01 is refused.
    EXPECT_FALSE(accepts(impounded, 1));
    EXPECT_TRUE(accepts(impounded, 2));
    impounded.theCase.impounding.residualWaterRatio = 1.01;
    EXPECT_FALSE(accepts(impounded, 2));
}

TEST_F(Driver, GivesNoSeismicFactorWithoutKh) {
    auto section = arcAndPlane().water(waterTable()).impounded(3).crownCrack(48, 60).collapseWall(42, 60);
    section.strengthSet(5, 20).theCase.impounding.useStoredCorrection = true;
    const auto iterates = [](int method) { return (method >= 5 && method <= 10) || method == 18; };
    for (int method = 0; method <= 20; ++method) {
        SCOPED_TRACE(method);
        // Methods 0 and 13 apply no inertia without kh; the iterating methods find only the normal factor.
        const bool withoutInertia = method == 0 || method == 13;
        const double normalOnly = fsOf(section, method, kCentre);
        // Works on a copy, so the section keeps its normal loading for the next method. A method
        // that neither iterates nor does without inertia loses its normal factor too.
        Calculation calc(TestSection(section).seismic(kUndefined), method, kCentre);
        double fs = 0, fsSeismic = 0, pr = 0, prSeismic = 0;
        calc.driver.KeisanFs(&fs, &fsSeismic, nullptr);
        EXPECT_DOUBLE_EQ(fs, withoutInertia || iterates(method) ? normalOnly : kUndefined);
        EXPECT_DOUBLE_EQ(fsSeismic, withoutInertia ? normalOnly : kUndefined);
        calc.driver.KeisanFsPr(&fs, &fsSeismic, &pr, &prSeismic, 1.2, 1.1, nullptr);
        EXPECT_EQ(isvalids(fsSeismic), withoutInertia);
        EXPECT_EQ(isvalids(prSeismic), withoutInertia);
    }
}

TEST_F(Driver, WithholdsWhatTheLoadingOrThePlanDoesNotAskFor) {
    // fsSeismic starts at 1 to show that it is overwritten. Under normal loading this KeisanFs
    // sets it to 0, while KeisanFsPr below reports kUndefined for the same case.
    double fs = 0, fsSeismic = 1, pr = 0, prSeismic = 0;
    Calculation normal(circle(), 5);
    normal.driver.KeisanFs(&fs, &fsSeismic, nullptr);
    EXPECT_EQ(fsSeismic, 0);
    // A planned factor of 0 asks for no required force, so both forces stay undefined although the
    // factor itself is found.
    normal.driver.KeisanFsPr(&fs, &fsSeismic, &pr, &prSeismic, 0, 1, nullptr);
    EXPECT_GT(fs, 1);
    for (const double value : {fsSeismic, pr, prSeismic}) EXPECT_EQ(value, kUndefined);

    Calculation negative(wedge().water({{0, 30}, {70, 30}}), 0);
    // With the water level at y = 30 there is no factor, and without one no required force either,
    // even though a planned factor of 1.2 is given.
    negative.driver.KeisanFsPr(&fs, &fsSeismic, &pr, &prSeismic, 1.2, 1, nullptr);
    EXPECT_EQ(fs, kUndefined);
    EXPECT_EQ(pr, kUndefined);
}

TEST_F(Driver, EvaluatesEachListAtItsPlannedFactor) {
    auto section = wedge().seismic(0.1);
    section.theCase.plannedFs = 1.5;
    section.theCase.plannedFsSeismic = 1.1;
    // Bishop's resistance on a plane rising 1 in 4, where cos α = 4/√17 and sin α = 1/√17: (400 +
    // 1800 tan φ) / (cos α + sin α tan φ / F). For F = 1.5 this is 1439.23 × 4.1231 / 4.3849 ≈
    // 1353.3.
    const auto resistingAt = [](double fs) {
        return (400 + 1800 * tanOf(30)) * std::hypot(4, 1) / (4 + tanOf(30) / fs);
    };
    CSliceList normal, seismic;
    Calculation calc(section, 5);
    calc.driver.KeisanFixNaToGetS(&normal, &seismic);
    EXPECT_NEAR(normal.plannedResisting, resistingAt(1.5), 1e-6);
    EXPECT_NEAR(seismic.plannedResistingSeismic, resistingAt(1.1), 1e-6);

    CSliceList unused;
    calc.section.theCase.SetQuake(LoadingMode::Seismic);
    calc.driver.KeisanFixNaToGetS(&unused, nullptr);
    // Under seismic loading alone the normal list is left empty.
    EXPECT_EQ(unused.GetSize(), 0);
}

TEST_F(Driver, ARoundedFactorCanBeRetracedFromThePrintedSliceValues) {
    const ScopedRounding rounded(true);
    for (const int method : {0, 5, 6}) {
        Calculation calc(circle().water(waterTable()).seismic(0.13), method);
        const double fs = calc.fs();
        double resisting = 0, driving = 0;
        // Adds up the slice values as printed, rounded to three decimals. The totals must be sums
        // of these rounded values, or a reader adding up the table would get another factor.
        for (const CSlice& slice : calc.list->slices()) {
            resisting += RoundValue(slice.result.resistingSeismic, 3);
            driving +=
                RoundValue(slice.result.drivingSeismic, 3) + RoundValue(slice.result.inertiaDriving, 3);
        }
        EXPECT_NEAR(calc.list->GetTotalSe(), resisting, kExact);
        EXPECT_NEAR(calc.list->GetTotalTTe(), driving, kExact);
        EXPECT_EQ(fs, RoundValue(calc.list->janbuCorrection.f0 * resisting / driving, 3));
    }
}

TEST_F(Driver, AFailedPassAtThePlannedFactorLeavesNoRequiredForce) {
    // Under the toe tan α is −1/2, so mα vanishes at F = tan 45° / 2.
    const ScopedRounding rounded(true);
    Calculation calc(TestSection::slope({18, 10, 45}).polyline({{16, 0}, {20, -2}, {50, 10}}), 5);
    EXPECT_GT(calc.fs(), 1);
    // At the planned factor 0.5, 1 + tan α tan φ / F = 1 − 0.5 × 1 / 0.5 = 0, so the resistance
    // would be divided by zero. The valid factor found just before must not hide this failure.
    EXPECT_EQ(calc.driver.KeisanPr(0.5, nullptr), kUndefined);
}

// Two cases end near F = 0 and must be told apart: an iteration that slides there has failed,
// while 0 is the true answer for a soil left without resistance.
TEST_F(Driver, AnIterationThatCollapsesPastAPoleFails) {
    // Fellenius gives 1.2 here. Under the steep toe, Janbu's seismic iteration slides off to F = 0.
    CSliceList::m_regDist = 0.5;
    auto section = TestSection::slope({18, 5, 45}).circle({20, 11}, 21.5).water(waterTable());
    EXPECT_EQ(fsOf(section.seismic(0.25), 6), kUndefined);

    // A plane whose friction the pore water takes away does have no safety.
    EXPECT_NEAR(fsOf(wedge({10.2, 0, 30}).water({{0, 0}, {20, 0}, {40, 10}, {70, 10}}), 6), 0, 0.001);
}

TEST_F(Driver, AnIterationThatNeverSettlesFailsAndRestoresRounding) {
    // With this pull the seismic equation is F = 2.45 F / (F + 0.144) − 2.29, which has no real root.
    const ScopedRounding rounded(true);
    CSpOverLoad pull = arbitraryForce(30, -1000, 0);
    pull.actsInNormal = false;
    // The pull acts under seismic loading alone, and kh = 0 turns that loading on without adding
    // inertia. Multiplied out, the equation is F² − 0.016 F + 0.330 = 0, whose discriminant is
    // negative.
    const auto section = wedge({18, 0, 30}).load(pull).seismic(0);
    EXPECT_EQ(fsOf(section, 5), kUndefined);
    // Rounding must be on again even when the iteration gives up, since later calculations share
    // the switch.
    EXPECT_TRUE(CUnitFilter::IsEnableRoundValue());
}

}  // namespace
}  // namespace oru::test
