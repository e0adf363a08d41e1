/*
 * Checks what a result grid draws on a recording device and exports to a recording DXF writer. The
 * fixture builds one cell whose safety factors rise from 0.9 on the left to 1.1 on the right, and
 * makes its contours before each test body runs. The tests then draw or export the cell and
 * compare the recorded pens, texts and entities. They share the static CContour::key, which
 * decides how a contour's level becomes a colour.
 */
#include <gmock/gmock.h>

#include "made_up_results.h"
#include "model/geometry/view.h"
#include "model/values/units.h"
#include "orucalc/contour.h"
#include "platform/base/scoped.h"
#include "support/recorders.h"

namespace oru {
namespace {

using testing::Contains;
using testing::Field;

class ResultDrawing : public testing::Test {
protected:
    ResultDrawing() {
        key.display = {.fsInterval = 0.5, .style = ContourStyle::Lines};
        grid->CreateContour(&key);
    }

    // The key is static and one test changes it, so it has to be put back for the tests that
    // follow.
    const ScopedValue<ResultItem> lastItem{CContour::key, ResultItem::SafetyFactor};
    std::unique_ptr<CRepMesh> grid = test::oneCell({0.9, 1.1, 1.1, 0.9}, {12.5, 100000, 0, 0});
    CRepeateKey key;
    test::RecordingDC dc;
    test::RecordingDxf dxf;
    ViewInf view{&dc, {-20, 20, -20, 20}, {400, 400}};
};

TEST_F(ResultDrawing, ShowsContoursTheHighlightAndTheValues) {
    const auto drawnWith = [](Pen pen) { return Contains(Field(&test::RecordingDC::Figure::pen, pen)); };
    grid->highlighted = grid->GetPoint(0, 0)->GetChild(0);
    grid->Draw(&dc, &view, true, true, ResultItem::SafetyFactor);
    EXPECT_THAT(dc.lines, drawnWith(Pen::solid(key.GetColor(1), 2)));
    EXPECT_THAT(dc.lines, drawnWith(Pen::solid(kRed, 3)));
    ASSERT_EQ(dc.texts.size(), 4U);
    // Values are written column by column, (0, 0), (0, 1), (1, 0), so the third text belongs to
    // the lower right corner.
    EXPECT_EQ(dc.texts[2].text, "1.100");
    EXPECT_EQ(dc.texts[2].at, view.LPtoDP(1, 0));
    EXPECT_EQ(dc.pen(), Pen());
    EXPECT_EQ(dc.font(), Font());

    view.outputMode = true;
    grid->Draw(&dc, &view, false, true, ResultItem::RequiredForce);
    EXPECT_THAT(dc.lines, drawnWith(Pen::solid(RGB(160, 0, 0), 3)));
    // The force of 100000 at (1, 0) is too large to be a result and is written as a question mark.
    EXPECT_TRUE(dc.wrote("12.50") && dc.wrote("?"));
    EXPECT_EQ(CContour::key, ResultItem::SafetyFactor);
}

TEST_F(ResultDrawing, ExportsEveryPartEvenAfterAFailure) {
    grid->GetPoint(1, 1)->GetChild(0)->shown = true;
    EXPECT_TRUE(grid->DXFSave(&dxf, &view, true, true, ResultItem::SafetyFactor));
    // One slip line, one contour at 1.0 and four values.
    ASSERT_EQ(dxf.entities.size(), 6U);
    EXPECT_EQ(dxf.entities[0].layer, ExportLayer::SlipLines);
    EXPECT_EQ(dxf.entities[1].layer, ExportLayer::Contours);
    EXPECT_EQ(dxf.entities[1].colour, RGB(0, 254, 0));
    EXPECT_EQ(dxf.entities[2].text, "0.900");

    dxf.fails = true;
    EXPECT_FALSE(grid->DXFSave(&dxf, &view, true, true, ResultItem::SafetyFactor));
    // A failed write makes the result false but does not end the export, so six more entities
    // follow.
    EXPECT_EQ(dxf.entities.size(), 12U);
}

TEST_F(ResultDrawing, ExportsABandAsItsOutlineInItsColour) {
    key.display.style = ContourStyle::Bands;
    const auto flat = test::oneCell({1.6, 1.6, 1.6, 1.6});
    flat->CreateContour(&key);
    flat->DXFSave(&dxf, &view, true, false, ResultItem::SafetyFactor);
    ASSERT_EQ(dxf.entities.size(), 1U);
    EXPECT_EQ(dxf.entities[0].colour, kBlue);
    // Equal corners put the whole cell in one band; its four corners and the repeated first one
    // make five points.
    EXPECT_EQ(dxf.entities[0].points.size(), 5U);
}

TEST_F(ResultDrawing, AnExportedContourIsColouredByItsLevel) {
    const auto colourAt = [&](double level) {
        CContour contour{{0, 0}, {1, 1}};
        contour.value = level;
        contour.DXFSave(&dxf, &view);
        return dxf.entities.back().colour;
    };
    // Six tenths red and four tenths green: 254 * 0.6 = 152 and 254 * 0.4 = 101, both cut to whole
    // numbers.
    EXPECT_EQ(colourAt(0.8), RGB(152, 101, 0));
    EXPECT_EQ(colourAt(2), RGB(0, 0, 254));
    CContour::key = ResultItem::RequiredForce;
    EXPECT_EQ(colourAt(2000), RGB(50, 203, 0));
    const ScopedSiUnits gravitational(false);
    EXPECT_EQ(colourAt(-200), RGB(0, 203, 50));
}

}  // namespace
}  // namespace oru
