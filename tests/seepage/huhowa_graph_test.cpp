/*
 * Draws a graph of two plots into a recorder and compares the recorded figures with pixel
 * positions worked out by hand. The fixture links driver, soil and graph; a test then fills the
 * soil's tables, or takes the soil away, and calls Draw. The tables are filled after the graph got
 * its pointer to the soil, so it has to read them while it draws. The pen colour tells the two
 * plots apart.
 */
#include "orucalc/huhowa_graph.h"

#include <gmock/gmock.h>

#include "orucalc/perco_driver.h"
#include "seepage/figures.h"

namespace oru::test {
namespace {

using testing::ElementsAre;

constexpr Pen kLeftPen = Pen::solid(RGB(0, 64, 192));
constexpr Pen kRightPen = Pen::solid(RGB(192, 0, 192));

/// The plots are 300 square, with their top left corners at (0, 0) and (370, 0).
class UnsaturatedGraph : public testing::Test {
protected:
    UnsaturatedGraph() {
        driver.m_nHeader[CPercoDriver::kUnsaturatedSet] = 0;
        graph.SetData(&driver, {-42, -30, 698, 334});
        graph.m_pProp = &soil;
    }

    CPercoDriver driver;
    CStratumProp soil;
    CHuhowaGraph graph;
    RecordingDC dc;
};

TEST_F(UnsaturatedGraph, PlotsWaterContentAndPermeabilityAgainstSuction) {
    // Water content 0 to 1 covers 300 pixels across, and suction −5 to 0 covers 300 downwards, so
    // (−1, 0.4) lands at (120, 240). The −9 is beyond the axis and is held at y = 0.
    soil.unsaturatedTables[0] = {{-4, 0}, {-9, 0.2}, {-1, 0.4}, {0, 0.5}};
    soil.unsaturatedTables[1] = {{0, 1}, {-2, 0}};
    graph.Draw(&dc);

    EXPECT_EQ(drawnWith(dc.lines, kLeftPen),
              (Figures{{{0, 60}, {60, 0}}, {{60, 0}, {120, 240}}, {{120, 240}, {150, 300}}}));
    EXPECT_EQ(drawnWith(dc.rectangles, kLeftPen),
              (Figures{{{118, 238}, {122, 242}}, {{148, 298}, {152, 302}}}))
        << "no marker on the axis or beyond the range";
    EXPECT_EQ(drawnWith(dc.lines, kRightPen), (Figures{{{670, 300}, {370, 180}}}));
    EXPECT_EQ(drawnWith(dc.rectangles, kRightPen).size(), 2U) << "the last point has one even on the axis";
    EXPECT_THAT(placesOf(dc, "(Kr)"), ElementsAre(CPoint{520, 318}));
    EXPECT_THAT(placesOf(dc, "(-ψ)"), ElementsAre(CPoint{0, -10}, CPoint{370, -10}));
}

TEST_F(UnsaturatedGraph, ItsOwnKindChoosesTheTablesOverWaterContentHereOnLogarithmicAxes) {
    // A decade is 50 pixels high: 1e-4 lies four decades under the 1 at y = 0, so at y = 200.
    soil.unsaturatedTables[2] = {{0.1, 1e-4}, {0.5, 1}};
    soil.unsaturatedTables[3] = {{0.1, -100}, {0.5, 0}};
    graph.m_nKind = 1;
    graph.m_bLog = true;
    graph.Draw(&dc);

    EXPECT_EQ(drawnWith(dc.lines, kLeftPen), (Figures{{{30, 200}, {150, 0}}}));
    EXPECT_EQ(drawnWith(dc.lines, kRightPen), (Figures{{{400, 50}, {520, 300}}}));
    EXPECT_EQ(drawnWith(dc.rectangles, kRightPen).size(), 1U) << "ψ = 0 is off the axis";
    EXPECT_THAT(placesOf(dc, "1.0 "), ElementsAre(CPoint{-6, 6}, CPoint{364, 156}));
    EXPECT_THAT(placesOf(dc, "-6"), ElementsAre(CPoint{-9, 303}));
    EXPECT_EQ(placesOf(dc, "10  ").size(), 12U);
}

TEST_F(UnsaturatedGraph, WithoutASoilThereAreOnlyAxes) {
    graph.m_pProp = nullptr;
    graph.Draw(&dc);
    EXPECT_EQ(dc.lines.size(), 4U * 6 + 2) << "six ticks to an axis";
    EXPECT_EQ(drawnWith(dc.lines, Pen{}).size(), dc.lines.size());
}

}  // namespace
}  // namespace oru::test
