/*
 * Checks the contour lines and painted bands made for a single cell with sides of 1. oneCell takes
 * the four corner values of Fs and, if given, of the required force; CreateContour takes item,
 * style and interval from the key, and the grid keeps the resulting shapes for GetContourArray.
 * The helpers reduce those shapes to levels or to area per colour. The direction that settles a
 * saddle is a static flag, so tests that depend on it set it through ScopedValue.
 */
#include <gmock/gmock.h>

#include <map>

#include "made_up_results.h"
#include "model/shapes/polygon.h"
#include "model/shapes/shape_array.h"
#include "orucalc/contour.h"
#include "platform/base/scoped.h"

namespace oru {
namespace {

using test::oneCell;
using testing::DoubleNear;
using testing::ElementsAre;
using testing::Pair;
using testing::UnorderedElementsAre;

// Factors that count as valid, so that a cell is judged by its forces alone.
constexpr std::array kAnyFs{1.0, 1.0, 1.0, 1.0};

CRepeateKey forceKey(ContourStyle style, double interval) {
    CRepeateKey key;
    key.display = {.item = ResultItem::RequiredForce, .prInterval = interval, .style = style};
    return key;
}

std::vector<double> levelsOf(const CShapeArray& contours) {
    std::vector<double> levels;
    for (int i = 0; i < contours.GetSize(); ++i) levels.push_back(contours.at<CContour>(i)->value);
    return levels;
}

// Sums the pieces of one colour, so a test need not know how a band is cut up. The absolute value
// keeps the winding of a polygon from cancelling area.
std::map<COLORREF, double> areaByColour(const CShapeArray& bands) {
    std::map<COLORREF, double> areas;
    for (int i = 0; i < bands.GetSize(); ++i) {
        areas[bands.at<CPolygon>(i)->GetPaintColor()] += std::abs(bands.GetAt(i)->GetArea());
    }
    return areas;
}

auto paints(COLORREF colour, double area) {
    return Pair(colour, DoubleNear(area, 1e-6));
}

TEST(ContourLines, LevelsLieStrictlyWithinTheCell) {
    const CRepeateKey key = forceKey(ContourStyle::Lines, 1);
    // 1 on the left edge and 3 on the right. Levels 1 and 3 fall on corners and draw nothing, so
    // only 2 remains, at x = 0.5.
    const auto grid = oneCell(kAnyFs, {1, 3, 3, 1});
    const CShapeArray& contours = *grid->CreateContour(&key);
    ASSERT_THAT(levelsOf(contours), ElementsAre(2));
    EXPECT_TRUE(contours.GetAt(0)->IsSamePoints({{0.5, 0}, {0.5, 1}}));
    EXPECT_EQ(contours.at<CContour>(0)->colour, key.GetColor(2));

    EXPECT_THAT(levelsOf(*oneCell(kAnyFs, {-2.5, -0.5, -0.5, -2.5})->CreateContour(&key)),
                ElementsAre(-2, -1));
}

TEST(ContourLines, TheGroundDecidesASaddle) {
    const CRepeateKey key = forceKey(ContourStyle::Lines, 0.5);
    const auto grid = oneCell(kAnyFs, {1, 0, 1, 0});
    const ScopedValue rising(CContour::bRightup, true);
    EXPECT_TRUE(grid->CreateContour(&key)->GetAt(0)->IsSamePoints({{0.5, 0}, {0, 0.5}}));
    EXPECT_TRUE(grid->GetContourArray()->GetAt(1)->IsSamePoints({{1, 0.5}, {0.5, 1}}));
    // Changes the flag that ScopedValue guards; the two lines now cut off the other pair of
    // corners.
    CRepMesh::SetContourRightup(false);
    EXPECT_TRUE(grid->CreateContour(&key)->GetAt(0)->IsSamePoints({{0.5, 0}, {1, 0.5}}));
    EXPECT_TRUE(grid->GetContourArray()->GetAt(1)->IsSamePoints({{0.5, 1}, {0, 0.5}}));
}

TEST(Contours, ACellWithADoubtfulCornerIsLeftOut) {
    for (const ContourStyle style : {ContourStyle::Lines, ContourStyle::Bands}) {
        CRepeateKey key = forceKey(style, 1);
        // A factor of 0 or one above 100 makes a corner doubtful even when forces are drawn. The
        // result is an empty array, not null.
        EXPECT_TRUE(oneCell({1, 1, 0, 1}, {1, 3, 3, 1})->CreateContour(&key)->empty());
        EXPECT_TRUE(oneCell({1, 1, 100.1, 1}, {1, 3, 3, 1})->CreateContour(&key)->empty());

        key.filters.perNode = ResultsPerNode::MinFs;
        EXPECT_TRUE(oneCell(kAnyFs, {kUndefined, 3, 3, 1})->CreateContour(&key)->empty());

        key.SetQuake(LoadingMode::Both);  // and every seismic factor is 0
        EXPECT_TRUE(oneCell(kAnyFs, {1, 3, 3, 1})->CreateContour(&key)->empty());
    }
}

TEST(Contours, NoIntervalMakesTheWorkEndless) {
    const auto grid = oneCell(kAnyFs, {100, 300, 300, 100});
    // 200 / 1e-3 would be 200,000 levels, and adding 1e-20 to 100 changes nothing in a double.
    // Lines stop at 1000, and bands fall back to two shaded triangles.
    for (const double interval : {1e-3, 1e-20}) {
        const CRepeateKey lines = forceKey(ContourStyle::Lines, interval);
        EXPECT_EQ(grid->CreateContour(&lines)->GetSize(), 1000);
        const CRepeateKey bands = forceKey(ContourStyle::Bands, interval);
        EXPECT_EQ(grid->CreateContour(&bands)->GetSize(), 2);
    }
    for (const double interval : {0.0, -1.0}) {
        const CRepeateKey key = forceKey(ContourStyle::Lines, interval);
        EXPECT_EQ(grid->CreateContour(&key), nullptr);
    }
}

TEST(PaintedBands, EachTakesTheColourOfItsLowerLevel) {
    CRepeateKey key;
    key.display.fsInterval = 0.05;
    // Fs rises by 0.4 across the cell, so a band of 0.05 covers 0.05 / 0.4 = 0.125. Red covers 0.9
    // to 1.05, as the band from 1.0 takes the colour of 1.0; blue covers 1.2 to 1.3.
    EXPECT_THAT(areaByColour(*oneCell({0.9, 1.3, 1.3, 0.9})->CreateContour(&key)),
                UnorderedElementsAre(paints(kRed, 0.375), paints(key.GetColor(21 * 0.05), 0.125),
                                     paints(key.GetColor(22 * 0.05), 0.125),
                                     paints(key.GetColor(23 * 0.05), 0.125), paints(kBlue, 0.25)));
}

TEST(PaintedBands, ANegativeBandHasOneColourInEveryCell) {
    const CRepeateKey key = forceKey(ContourStyle::Bands, 100);
    // -150 to -120 lies between -200 and -100, so the colour is that of -200, not of the level
    // nearer zero.
    EXPECT_THAT(areaByColour(*oneCell(kAnyFs, {-150, -120, -120, -150})->CreateContour(&key)),
                ElementsAre(paints(key.GetColor(-200), 1)));
    EXPECT_THAT(areaByColour(*oneCell(kAnyFs, {-250, -150, -150, -250})->CreateContour(&key)),
                UnorderedElementsAre(paints(key.GetColor(-300), 0.5), paints(key.GetColor(-200), 0.5)));
}

TEST(PaintedBands, TileTheCellEvenWhereLevelsPassThroughCorners) {
    const CRepeateKey key;
    constexpr std::array kValues{1.13, 1.14, 1.15, 1.163};
    for (int pattern = 0; pattern < 256; ++pattern) {
        // Two bits of the pattern choose the value of each corner, which gives 4 × 4 × 4 × 4 = 256
        // cells.
        const auto grid = oneCell({kValues[pattern & 3], kValues[pattern >> 2 & 3], kValues[pattern >> 4 & 3],
                                   kValues[pattern >> 6]});
        double total = 0;
        for (const auto& [colour, area] : areaByColour(*grid->CreateContour(&key))) {
            EXPECT_NE(colour, kWhite) << pattern;
            total += area;
        }
        // A gap would bring the total below 1 and an overlap above it.
        EXPECT_NEAR(total, 1, 1e-4) << pattern;
    }
}

TEST(PaintedBands, ACrowdedCellIsShadedFromItsCorners) {
    const CRepeateKey key = forceKey(ContourStyle::Bands, 10);
    const ScopedValue rising(CContour::bRightup, true);
    // Levels 10 to 480 are 48, which make 49 bands. From 5 to 495 there would be 50, and the cell
    // is shaded instead.
    EXPECT_EQ(oneCell(kAnyFs, {5, 485, 485, 5})->CreateContour(&key)->GetSize(), 49);

    const auto grid = oneCell(kAnyFs, {5, 495, 495, 5});
    const CShapeArray& triangles = *grid->CreateContour(&key);
    ASSERT_EQ(triangles.GetSize(), 2);
    EXPECT_TRUE(triangles.GetAt(0)->IsSamePoints({{0, 0}, {1, 0}, {0, 1}}));
    // In a shaded triangle the point's flag holds the colour of its corner.
    EXPECT_EQ(triangles.GetAt(0)->GetAt(1).GetFlag(), key.GetColor(495));
}

}  // namespace
}  // namespace oru
