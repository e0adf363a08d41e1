/*
 * Draws a small seepage model through the driver and checks the recorded lines, polygons,
 * rectangles and texts, or the pixels of a painted image. The fixture builds section, mesh, one
 * step, one water line and one result by hand, without running a solver. Each test changes a few
 * settings of the driver and draws again, so a check often compares two drawings. Pen colour and
 * width identify what a figure stands for, which is why the expected pens are spelled out as
 * constants.
 */
#include <gmock/gmock.h>

#include "orucalc/perco_driver.h"
#include "platform/qt/image.h"
#include "seepage/figures.h"
#include "support/test_search.h"

namespace oru::test {
namespace {

using testing::ElementsAre;

constexpr COLORREF kHighlight = RGB(255, 0, 128);
constexpr Pen kMeshPen = Pen::solid(RGB(192, 96, 128));
constexpr Pen kWaterPen = Pen::solid(RGB(64, 64, 255), 2);
constexpr Pen kArrowPen = Pen::solid(RGB(0, 64, 255));

/// A square element and a triangle under the ground (0, 10) (10, 10) (20, 0), with the water at y = 5.
/// The model point (x, y) is drawn at (10 x, 200 − 10 y).
class SeepageDrawing : public testing::Test {
protected:
    SeepageDrawing() {
        section.water({{0, 5}, {20, 5}});
        driver.SetOrudata(&section.list, &section.theCase, &search.arcCase, &search.list);
        // Node numbers start at 1 and index this array directly, so entry 0 only fills the place.
        // A triangle has 0 as its fourth node.
        driver.m_MeshCoords = {{0, 0}, {0, 0}, {10, 0}, {10, 10}, {0, 10}, {20, 0}};
        driver.m_Elements = {{{1, 2, 3, 4}}, {{2, 5, 3, 0}}};
        // The nodal values start at index 0 with node 1. The first array is x / 10 and the second
        // 5 − y, which is zero at the water level y = 5. Of the two elements only the square has
        // an element value, 0.3 across and 0 upwards.
        driver.m_Steps = {{.nodal = {{{0, 1, 1, 0, 2}, {5, 5, -5, -5, 5}, {}}}, .elemValue = {{{0.3}, {0}}}}};
        driver.m_pWaterLines = std::make_unique<CShapeArray>();
        driver.m_pWaterLines->Add(std::make_unique<CShape>(CShape{{0, 5}, {15, 5}}));
        driver.m_Results.emplace_back();
    }

    // Each call starts a fresh recorder, so what an earlier call returned must be read before the
    // next one.
    const RecordingDC& draw() {
        driver.Draw(&dc.emplace(), &view);
        return *dc;
    }

    TestSearch search{TestSection({{0, 10}, {10, 10}, {20, 0}}, Soil{}, 5)};
    TestSection& section = search.section;
    CPercoDriver driver;
    ViewInf view{nullptr, {0, 20, 0, 20}, {200, 200}};
    std::optional<RecordingDC> dc;
};

TEST_F(SeepageDrawing, AtFirstShowsOnlyTheSectionAndTheWaterLineOfAComputedStep) {
    RecordingDC bare;
    section.list.Draw(&bare, &view, &section.theCase);
    EXPECT_EQ(drawnWith(draw().lines, kWaterPen), (Figures{{{0, 150}, {150, 150}}}));
    EXPECT_EQ(dc->lines.size(), bare.lines.size() + 1);
    EXPECT_EQ(dc->polygons.size(), bare.polygons.size());

    // The water line itself is still there; without a result for the step it is not drawn.
    driver.m_Results.clear();
    EXPECT_EQ(draw().lines.size(), bare.lines.size());
}

TEST_F(SeepageDrawing, ShowsTheConvertedGroundAndPutsBackWhatTheListHeld) {
    CShapeArray& grounds = *section.list.GetShapeArrayPtr(ShapeKind::Topograph);
    CSpTopograph newer = section.ground();
    driver.m_pOrgGround = grounds.GetAt(0);
    driver.m_pCalcGround = std::make_unique<CSpTopograph>(CSpTopograph{{0, 17}, {20, 17}});
    driver.m_nGroundIndex = 0;
    // The list now holds a ground that is neither the original nor the converted one. Drawing
    // shows the converted one, at y = 200 − 170 = 30, and must then put back this pointer and not
    // m_pOrgGround.
    grounds.SetAt(0, &newer);

    EXPECT_THAT(draw().lines, testing::Contains(testing::Field(&RecordingDC::Figure::points,
                                                               ElementsAre(CPoint{0, 30}, CPoint{200, 30}))));
    EXPECT_EQ(grounds.GetAt(0), &newer);
}

TEST_F(SeepageDrawing, NumbersTheMeshFromOneAndHighlightsItsMarks) {
    driver.SetShowMesh(true, true, true);
    // The node mark is a node number, the element mark an index from 0. Node 5 at (20, 0) gets the
    // circle round (200, 200), and element 1 is the triangle, which then is not drawn with the
    // mesh pen as well.
    driver.m_nMeshMark = {5, 1};
    EXPECT_EQ(drawnWith(draw().polygons, kMeshPen), (Figures{{{0, 200}, {100, 200}, {100, 100}, {0, 100}}}));
    EXPECT_EQ(drawnWith(dc->polygons, Pen::solid(kHighlight, 3)),
              (Figures{{{100, 200}, {200, 200}, {100, 100}}}));
    EXPECT_EQ(drawnWith(dc->ellipses, Pen{}), (Figures{{{197, 197}, {203, 203}}}));
    EXPECT_THAT(placesOf(*dc, "1"), ElementsAre(CPoint{50, 155}, CPoint{1, 199})) << "element, then node";
    EXPECT_TRUE(dc->wrote("5") && !dc->wrote("0"));

    // The numbers go with the mesh, although the other two settings stay on.
    driver.m_bShowMesh = false;
    EXPECT_FALSE(draw().wrote("1"));
}

TEST_F(SeepageDrawing, MarksTheInputAndHighlightsTheChosenItems) {
    driver.m_PartialRegions = {{{kUndefined, 0, 1, 1}}, {{1, 2, 3, 4}}};
    driver.m_InnerPoints = {{5, 5}, {6, 6}};
    driver.m_RainRanges = {{0, 10, 2, 10}, {8, 10, 12, 8}};
    driver.m_FaceRanges = {{2, 10, 4, 10}};
    driver.m_bFixRight = true;
    driver.m_nRangeSwitch = 1;
    // These marks count from 1: the second region, the first inner point and the second rain range
    // are highlighted, while 0 highlights nothing.
    driver.m_nSelMark = {2, 1, 2, 0, 0};
    draw();

    EXPECT_EQ(drawnWith(dc->lines, Pen::solid(kHighlight, 2)),
              (Figures{{{10, 180}, {30, 180}, {30, 160}, {10, 160}, {10, 180}}}));
    ASSERT_EQ(dc->rectangles.size(), 3U);
    EXPECT_EQ(dc->rectangles[0].brush.colour, kHighlight);
    EXPECT_NE(dc->rectangles[1].brush.colour, kHighlight);
    EXPECT_THAT(dc->rectangles[2].points, ElementsAre(CPoint{195, 145}, CPoint{206, 156}));
    // The range follows the ground through its corner at (10, 10). Rain is drawn one pixel above
    // the ground, at 99 instead of 100, and the face range below one pixel under it, at 101.
    EXPECT_EQ(drawnWith(dc->lines, Pen::solid(kHighlight, 3)), (Figures{{{80, 99}, {100, 99}, {120, 119}}}));
    EXPECT_EQ(drawnWith(dc->lines, Pen::solid(RGB(128, 128, 0), 3)), (Figures{{{20, 101}, {40, 101}}}));

    driver.m_nRangeSwitch = 0;
    driver.m_nSelMark = {-1, -1, 2, -1, 1};
    EXPECT_TRUE(draw().rectangles.empty());
    EXPECT_EQ(drawnWith(dc->lines, Pen::solid(kHighlight, 3)), Figures{});
    EXPECT_EQ(drawnWith(dc->lines, Pen::solid(RGB(0, 208, 208), 3)).size(), 1U);
}

TEST_F(SeepageDrawing, DrawsContoursAndArrowsAndSkipsWhatDoesNotFit) {
    driver.m_bShowContour[1] = driver.m_bShowVector = driver.m_bShowMesh = true;
    driver.CreateResultContour();
    // Added after the contours were made. Node 6 does not exist, so the element has to be left
    // out, as do the marks for node 6 and element 7; two mesh polygons and no circle remain.
    driver.m_Elements.push_back({{1, 2, 6, 0}});
    driver.m_nMeshMark = {6, 7};
    EXPECT_THAT(placesOf(draw(), "0.00000"), ElementsAre(CPoint{0, 150}));
    EXPECT_EQ(drawnWith(dc->lines, kArrowPen), (Figures{{{50, 150}, {80, 150}}})) << "one has a velocity";
    EXPECT_EQ(drawnWith(dc->polygons, kArrowPen), (Figures{{{80, 150}, {75, 151}, {75, 149}}}));
    EXPECT_EQ(drawnWith(dc->polygons, kMeshPen).size(), 2U);
    EXPECT_TRUE(dc->ellipses.empty());

    driver.m_bShowGradation = section.theCase.searchesCircles = true;
    // There is only step 0, so both values lie just outside the steps. Contours, arrows and water
    // line must all stay away, with the gradation and the circle search switched on too.
    for (const int step : {-1, 1}) {
        driver.m_nCurStep = step;
        EXPECT_FALSE(draw().wrote("0.00000"));
        EXPECT_EQ(drawnWith(dc->lines, kArrowPen).size() + drawnWith(dc->lines, kWaterPen).size(), 0U);
    }
}

TEST_F(SeepageDrawing, TheGradationPassesThroughItsMiddleColourWithinAnElement) {
    driver.m_bShowGradation = true;
    driver.m_crGradation = {kRed, kGreen, kBlue, kBlack, kRed, kWhite};
    const auto expectColour = [&](CPoint at, COLORREF expected) {
        qt::Image image({200, 200});
        image.paint([&](CDC& painter) { driver.DrawSubGradiation(&painter, &view); });
        for (const auto part : {redOf, greenOf, blueOf}) {
            EXPECT_NEAR(part(image.pixel(at)), part(expected), 16) << at.x << ", " << at.y;
        }
    };
    // The pixel is the model point (2.5, 8) with value 0.25, a quarter of the way from blue at 0
    // to green at 1: 0.75 × 255 = 191 blue and 64 green.
    expectColour({25, 120}, RGB(0, 64, 191));  // array 0 is x / 10
    // At (15, 2) the value is 1.5, halfway from green at 1 to red at 2.
    expectColour({150, 180}, RGB(128, 128, 0));
    // The point (18, 8) lies above the sloping ground, where no element is painted.
    expectColour({180, 120}, kWhite);
    driver.m_nGradationArray = 7;
    expectColour({20, 150}, kRed);
    expectColour({80, 175}, RGB(128, 0, 0));
}

TEST_F(SeepageDrawing, ShowsTheGridOfTheCurrentTimeOfASearch) {
    TestSearch slope(TestSection::slope());
    slope.use<CArcSetRadius>({22, 24, 2}, {20, 22, 2}).range = {21, 23, 1};
    driver.SetOrudata(&slope.section.list, &slope.section.theCase, &slope.arcCase, &slope.list);
    driver.m_Results.clear();
    driver.CalcFsRepeat(nullptr);
    ASSERT_EQ(driver.m_Results.size(), 1U);

    const Pen accepted = Pen::solid(kRed, 3);
    EXPECT_FALSE(drawnWith(draw().lines, accepted).empty());
    // Counted before the values are switched off. The grid has centres at x = 22 and 24 and y = 20
    // and 22, so four texts disappear with them.
    const std::size_t withValues = dc->texts.size();
    slope.arcCase.resultKey.display.showValues = false;
    EXPECT_EQ(draw().texts.size(), withValues - 4);
    driver.m_bShowSearchGrid = false;
    EXPECT_TRUE(drawnWith(draw().lines, accepted).empty());
}

}  // namespace
}  // namespace oru::test
