// Searches with impounded water and with anchors.

#include <gmock/gmock.h>

#include "orucalc/anchor_data.h"
#include "orucalc/slice_options.h"
#include "search/engine/bishop_search.h"
#include "support/archives.h"

namespace oru::test {
namespace {

using testing::ElementsAre;

// Runs the search for impounded water by calling the setting directly, and keeps the grids in a
// result of its own, apart from the arc case.
class ImpoundingRun : public testing::Test {
protected:
    ImpoundingRun() { search.useCircles({38, 40}, {17, 17, 1}); }

    /// The grid's only trial; null when it was not accepted.
    const CRepMeshPoint* run(const COptionForSlice* options = nullptr) {
        CArcSetRadius& setting = search.setting();
        CRepMesh* grid = setting.CalcRepeate(nullptr, nullptr, true, options, nullptr);
        result.SetRepMesh(grid, setting.GetChildReps(), true);
        return grid->GetPoint(0, 0)->GetChild(0);
    }

    // reservoir has to be declared before search, which is built from it: members are initialised
    // in the order of their declaration.
    const TestSection reservoir = homogeneousSlope().method(ImpoundingSubType::ReferenceWater).impounded(29);
    const CSpSlideFace circle = CSpSlideFace::lowerHalfCircle({38, 40}, 17);
    BishopSearch search{reservoir};
    CArcCalcResult result;
};

TEST_F(ImpoundingRun, FollowsTheCaseAndLeavesTheArcCaseAlone) {
    const CRepMesh* ordinary = search.run();
    search.setting().tracking.halfPitch = true;
    EXPECT_EQ(run()->normal.fs, factorOf(reservoir, circle));
    EXPECT_EQ(result.grids().size(), 2U);
    EXPECT_EQ(search.setting().GetChildReps(), nullptr);
    EXPECT_EQ(search.arcCase.GetResultMesh(), ordinary);
}

TEST_F(ImpoundingRun, AppliesEnabledOptions) {
    COptionForSlice options;
    options.waterLevel = {{20, 25}, kToe, {50, 33}, {70, 33}};
    options.usesWaterLevel = true;
    options.enabled = 1;
    EXPECT_EQ(run(&options)->normal.fs,
              factorOf(TestSection(reservoir).water(options.waterLevel.points()), circle));

    // The line at x = 38 reaches from 20 to 26 and so crosses the circle at its lowest point, 40 −
    // 17 = 23.
    options.cantCrossLine = {{38, 20}, {38, 26}};
    EXPECT_EQ(run(&options), nullptr);
    // Passing false asks for the ordinary search, which ignores the options: the circle is
    // accepted in spite of the line.
    search.setting().CalcRepeate(nullptr, nullptr, false, &options, nullptr);
    EXPECT_EQ(search.results().size(), 1U);
    options.enabled = 2;
    EXPECT_EQ(run(&options)->normal.fs, factorOf(reservoir, circle));
}

TEST_F(ImpoundingRun, DerivesTheSeismicCorrectionFromTheDrySlope) {
    search.arcCase.resultKey.SetQuake(LoadingMode::Both);
    CCase& theCase = search.section.seismic(0.1).theCase;
    theCase.impounding.referenceKh = 0.2;
    theCase.impounding.referenceValue = 1.5;
    const CCase before = theCase;
    // The correction is the reference value divided by the factor of the dry slope under
    // referenceKh, 0.2, not under the 0.1 of the case. The case has to come out unchanged,
    // whatever is altered to get that factor.
    EXPECT_NEAR(run()->seismicCorrection, 1.5 / factorOf(homogeneousSlope().seismic(0.2), circle), 0.01);
    EXPECT_TRUE(theCase == before);

    // A ratio below 1 is raised to 1. Soil without any strength, set next, leaves no factor to
    // divide by, hence kUndefined.
    theCase.impounding.referenceValue = 0.1;
    EXPECT_EQ(run()->seismicCorrection, 1);
    search.section.soil().cohesion = search.section.soil().frictionAngle = 0;
    EXPECT_EQ(run()->seismicCorrection, kUndefined);
}

TEST_F(ImpoundingRun, GivesOneCorrectionHoweverTheResidualWaterIsEntered) {
    search.arcCase.resultKey.SetQuake(LoadingMode::Both);
    Impounding& water = search.section.seismic(0.1).impounded(26, 33).theCase.impounding;
    water.referenceValue = 2;
    water.residualWaterRatio = 0.6;
    search.section.soil().residualWaterPercent = 60;
    for (const bool byStratum : {false, true}) {
        water.residualWaterByStratum = byStratum;
        EXPECT_NEAR(run()->seismicCorrection, 2 / factorOf(homogeneousSlope(), circle), 0.01) << byStratum;
    }
}

TEST_F(ImpoundingRun, KeepsToTheCasesMethodAfterTheReferenceFactor) {
    search.arcCase.resultKey.SetQuake(LoadingMode::Both);
    search.section.seismic(0.1).method(FormulaType::Chebotarioff);
    EXPECT_EQ(run()->seismic.fs, factorOf(search.section, circle));
}

class SearchWithAnchors : public testing::Test {
protected:
    CRepMesh* run() { return search.setting().CalcRepeate(nullptr, nullptr, false, nullptr, &anchors); }

    BishopSearch search;
    CAnchorData anchors;
    // The limits are static members shared by the searches, so their old values are put back when
    // the test ends.
    const ScopedValue<double> top{CArcSetRadius::m_levLimitTop};
    const ScopedValue<double> bottom{CArcSetRadius::m_levLimitBtm};
};

TEST_F(SearchWithAnchors, DropsSurfacesBelowTheTopLimit) {
    search.useCircles({34, 40}, {13, 17, 4});  // only the larger circle reaches the crest
    // The limit is 0.000005 above the crest at 35, yet the circle of 17 passes it. The ordinary
    // search does not apply the limit; the run with anchors does.
    CArcSetRadius::SetLimitTop(35.000005);
    EXPECT_THAT(search.acceptedRadii(), ElementsAre(13, 17));
    run();
    ASSERT_EQ(search.results().size(), 1U);
    EXPECT_EQ(search.governing()->radius, 17);
    EXPECT_EQ(search.governing()->normal.ancFs, search.governing()->normal.fs);  // no anchor is in place
}

TEST_F(SearchWithAnchors, StopsWithoutAResultBelowTheBottomLimit) {
    CArcSetRadius& setting = search.use<CArcSetRadius>({38, 38, 1}, {40, 40, 1});
    setting.range = {17, 17, 1};
    const std::string bytes = storedBytes(search.section.theCase);
    // The circle's lowest point is at 23, so it may lie 0.09 below the limit but not 0.11.
    CArcSetRadius::SetLimitBtm(23.09);
    EXPECT_NE(run(), nullptr);

    for (const bool inChildGrid : {true, false}) {
        setting.tracking.halfPitch = inChildGrid;
        // In the first round the main grid passes at 23.09, as shown above, so it is the child
        // grid that stops the run, and the main grid's result goes with it.
        CArcSetRadius::SetLimitBtm(inChildGrid ? 23.09 : 23.11);
        EXPECT_EQ(run(), nullptr);
        EXPECT_EQ(setting.resultMesh(), nullptr);
        EXPECT_FALSE(search.arcCase.IsArcCalcExist());
        EXPECT_EQ(storedBytes(search.section.theCase), bytes);
    }
}

}  // namespace
}  // namespace oru::test
