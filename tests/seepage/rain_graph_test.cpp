/*
 * Checks the graph of rainfall and safety factor against time, by reading the axis limits from the
 * graph and the curves from a recorder. The fixture places the plot so that positions are easy to
 * work out, and can fix the axes and give each output time a factor. Steps supply the times and
 * results the factors, paired by index. Drawing also computes the axes, so their limits are read
 * only after a draw.
 */
#include "orucalc/rain_graph.h"

#include <gmock/gmock.h>

#include "model/cases/case.h"
#include "orucalc/perco_driver.h"
#include "seepage/figures.h"

namespace oru::test {
namespace {

using testing::ElementsAre;

/// The plot runs from (0, 0) to (800, 400).
class RainGraph : public testing::Test {
protected:
    RainGraph() {
        driver.m_pCase = &analysisCase;
        graph.SetData(&driver, {-44, -22, 844, 434});
    }

    /// Time 0 to 80, rainfall 0 to 40 and safety factor 1 to 2.
    void fixAxes() {
        // With these limits one unit of time or of rainfall is 10 pixels, and a safety factor fs
        // stands at y = 400 × (2 − fs).
        settings.bFixTime = settings.bFixRain = settings.bFixFs = true;
        settings.dTimeMax = 80;
        settings.dRainMax = 40;
        settings.dFsMin = 1;
        settings.dFsMax = 2;
    }

    /// One output time for each, at 10, 20, ...; the seismic factor is 0.25 less.
    void setFactors(const std::vector<double>& factors) {
        graph.SetMode(RainGraphMode::WithSafetyFactor);
        // Without this a second call would add to the earlier steps, and the times would not start
        // at 10 again.
        driver.ClearData_Result(true);
        for (const double fs : factors) {
            driver.m_Steps.push_back({.time = 10.0 * (countOf(driver.m_Steps) + 1)});
            driver.m_Results.emplace_back().SetFsPr(fs, 0, fs - 0.25, 0);
        }
    }

    const RecordingDC& draw() {
        graph.Draw(&dc.emplace());
        return *dc;
    }
    Figures curve() { return drawnWith(draw().lines, Pen::solid(settings.crFs)); }

    CCase analysisCase;
    CPercoDriver driver;
    DrawPercoSet& settings = driver.m_DrawSet;
    CRainGraph graph;
    std::optional<RecordingDC> dc;
};

TEST_F(RainGraph, AnAutomaticAxisEndsAtTheNextRoundTick) {
    const struct {
        double largest, pitch, end;
    } cases[] = {{48, 5, 50},       {46, 5, 50},        {50, 10, 60},
                 {0.3, 0.05, 0.35}, {6000, 1000, 7000}, {0, 0.001, 0.001}};
    for (const auto& [largest, pitch, end] : cases) {
        // The second entry has no intensity and must not count, or the time axis would reach past
        // 1e5. A largest value that is itself a tick gets one more: 50 with a pitch of 10 ends at
        // 60.
        driver.m_RainWave = {{largest, largest}, {1e5, kUndefined}};
        draw();
        EXPECT_DOUBLE_EQ(graph.m_dTimePitch, pitch);
        EXPECT_DOUBLE_EQ(graph.m_dTimeMax, end);
        EXPECT_DOUBLE_EQ(graph.m_dRainMax, end);
    }
}

TEST_F(RainGraph, TheSafetyFactorAxisHoldsEveryOrdinaryFactor) {
    // Huge and undefined factors are passed over; if no other is left, the axis and its caption
    // are missing. The 1.2 falls on a round value and gets room on both sides, 1.1 to 1.3.
    const struct {
        std::vector<double> factors;
        double min, max;
    } cases[] = {{{1.23, 1.25}, 1.2, 1.3},
                 {{1.2}, 1.1, 1.3},
                 {{0.9, kHuge, kUndefined, 1.6}, 0.8, 1.8},
                 {{kUndefined, kHuge}, kUndefined, kUndefined}};
    for (const auto& [factors, min, max] : cases) {
        setFactors(factors);
        EXPECT_EQ(draw().wrote("安全率"), isvalids(min));
        EXPECT_NEAR(graph.m_dFsMin, min, 1e-12);
        EXPECT_NEAR(graph.m_dFsMax, max, 1e-12);
    }
}

TEST_F(RainGraph, ZoomShowsATenthOfTheTimeWithFinerTicks) {
    driver.m_RainWave = {{95, 7}};
    graph.m_bZoom = true;
    // The time axis ends at 100, so the window is 10 long and runs from 30 to 40, which puts 35 in
    // the middle at x = 400.
    graph.m_nZoomPos = 30;
    EXPECT_THAT(placesOf(draw(), "35.0"), ElementsAre(CPoint{400, 406}));
    EXPECT_FALSE(dc->wrote("25.0") || dc->wrote("45.0"));
    double from = 0, to = 0;
    graph.GetGraphT(from, to);
    EXPECT_EQ(std::pair(from, to), std::pair(30.0, 40.0));
    EXPECT_EQ(drawnWith(dc->lines, Pen::solid(settings.crRain)), (Figures{{{0, 50}, {800, 50}}}))
        << "the rain goes on beyond the window";
}

TEST_F(RainGraph, AnIntensityHoldsUpToItsOwnTime) {
    fixAxes();
    // On an axis from −5, time t is at x = 10 × (t + 5): intensity 10 holds until time 10, x =
    // 150. The 50 is above the maximum of 40 and is cut off at y = 0.
    driver.m_RainWave = {{-5, 5}, {10, 10}, {20, 50}, {40, 20}};
    const Pen rain = Pen::solid(settings.crRain);
    settings.dTimeMax = 75;  // the axis starts at −5
    EXPECT_EQ(drawnWith(draw().lines, rain),
              (Figures{{{0, 300}, {150, 300}, {150, 0}, {250, 0}, {250, 200}, {450, 200}, {450, 400}}}));
    // The bars begin at time 0, x = 50. The 50 gets no bar, and the bar of the 20 reaches from
    // time 10 to 40.
    settings.bRainBar = true;
    EXPECT_EQ(drawnWith(draw().rectangles, rain),
              (Figures{{{50, 300}, {150, 400}}, {{150, 200}, {450, 400}}}));
}

TEST_F(RainGraph, TheCurveBreaksWhereATimeHasNoFactor) {
    fixAxes();
    setFactors({1.5, 1.25, kHuge, 1.75, 2});
    driver.m_nCurStep = 1;
    EXPECT_EQ(curve(), (Figures{{{100, 200}, {200, 300}}, {{400, 100}, {500, 0}}}));
    EXPECT_EQ(drawnWith(dc->lines, Pen::dotted(settings.crFs)), (Figures{{{200, 0}, {200, 400}}}));

    driver.m_bSeismic = true;
    // Five results remain for two steps, so only two points can be plotted, and current step 2 no
    // longer has a time to mark.
    driver.m_Steps.resize(2);
    driver.m_nCurStep = 2;
    EXPECT_EQ(curve(), (Figures{{{100, 300}, {200, 400}}}));
    EXPECT_EQ(drawnWith(dc->lines, Pen::dotted(settings.crFs)), Figures{});
}

TEST_F(RainGraph, ASearchPlotsItsAcceptedCircles) {
    fixAxes();
    setFactors({1, 1, 1});
    analysisCase.searchesCircles = true;
    CRepMeshPoint accepted, other;
    accepted.accepted = true;
    accepted.normal.fs = 1.75;
    accepted.seismic.fs = 1.5;
    for (auto& result : driver.m_Results) result.m_Circles = {&other, &accepted};
    // This removes the accepted circle, the last in the list. The third time then has no point,
    // and the factor 1 set for it must not be used instead.
    driver.m_Results[2].m_Circles.pop_back();

    EXPECT_EQ(curve(), (Figures{{{100, 100}, {200, 100}}}));
    driver.m_bSeismic = true;
    EXPECT_EQ(curve(), (Figures{{{100, 200}, {200, 200}}}));
}

TEST_F(RainGraph, UnusablePitchesAndUnitsLeaveTheBareCaptions) {
    fixAxes();
    setFactors({1.5, 1e20});
    // None of these pitches can give ticks: zero, negative, and one that would need 1e15 ticks
    // between 1 and 2. Only the three captions are left, and the unknown time unit leaves out its
    // bracket.
    settings.dTimePitch = 0;
    settings.dRainPitch = -1;
    settings.dFsPitch = 1e-15;
    driver.m_nHeader[CPercoDriver::kTimeUnit] = 4;
    EXPECT_EQ(draw().texts.size(), 3U);
    EXPECT_TRUE(dc->wrote("時間") && dc->wrote("降雨量"));
}

TEST_F(RainGraph, ForOutputItIsTenTimesFinerAndUpsideDown) {
    fixAxes();
    graph.m_bOutputMode = true;
    // The bottom is at −5000, so y decreases down the page. The graph keeps 1000 free at the left,
    // 500 at the right, 350 at the top and 550 at the bottom.
    graph.SetData(&driver, {0, 0, 10000, -5000});
    EXPECT_TRUE(draw().rectangles.empty());
    EXPECT_EQ(graph.m_rcGraph, (CRect{1000, -350, 9500, -4450}));
    EXPECT_THAT(placesOf(*dc, "時間(h)"), ElementsAre(CPoint{9500, -4630}));
    EXPECT_THAT(placesOf(*dc, "降雨量(mm/h)"), ElementsAre(CPoint{1420, -290}));
    EXPECT_EQ(dc->texts.front().font.height, 120);
}

}  // namespace
}  // namespace oru::test
