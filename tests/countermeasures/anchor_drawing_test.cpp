/*
 * Lets CAnchorData draw and export to recording devices, then checks pens, labels, entities and
 * line styles. Where results are shown, `factor` has to run first, because it fills the calculated
 * anchors; SetActiveNum then says up to which anchor they count as in place. An anchor normally
 * gives two lines, itself and its body, so two anchors give four pens or four DXF entities.
 */
#include <gmock/gmock.h>

#include "anchor_design.h"
#include "model/geometry/view.h"
#include "support/recorders.h"

namespace oru::test {
namespace {

using testing::ElementsAre;

constexpr COLORREF kGrey = RGB(208, 208, 208);
constexpr COLORREF kWarning = RGB(255, 128, 128);

// The view is given the address of the dc beside it, so a copied Canvas would still draw to the
// original. It shows 40 by 30 units on 800 by 600 pixels, 20 pixels to the unit both ways.
struct Canvas {
    // Named: GCC 12 ends the life of a braced constant here with the first canvas that a function
    // makes, and at -O3 takes the second canvas's use of it for a dangling pointer.
    static constexpr Extent kShown{-10, 30, -10, 20};

    RecordingDC dc;
    ViewInf view{&dc, kShown, {800, 600}};

    std::vector<Pen> pens() const {
        std::vector<Pen> used;
        for (const auto& line : dc.lines) used.push_back(line.pen);
        return used;
    }
};

TEST(AnchorDrawing, PensTellWhichAnchorsAreInPlaceAndHold) {
    AnchorDesign design(wedge(), ANC_FLOW_ORDER);
    design.withTwoAnchors().arranged(0).m_inputFree = 1;  // the slip cuts its bond body
    // The anchor's geometry has to be rebuilt after its free length changes.
    design.arranged(0).build(true);
    design.arranged(1).m_bUse = false;
    design.factor();
    design.data.SetActiveNum(1);

    Canvas results;
    design.data.DrawAnchorDataVer6(&results.dc, &results.view);
    // The lower anchor comes first, its body in the warning colour because it is cut; the unused
    // upper one is dotted in both lines.
    EXPECT_THAT(results.pens(), ElementsAre(Pen::solid(kBlack), Pen::solid(kWarning), Pen::dotted(kGrey),
                                            Pen::dotted(kGrey)));
    EXPECT_TRUE(results.dc.wrote("打設2"));
    // Drawing must put back the pen and font it found.
    EXPECT_EQ(results.dc.pen(), Pen());
    EXPECT_EQ(results.dc.font(), Font());

    Canvas editing;  // from the arrangement, top down
    // Index 0 in area order is the lower anchor. Drawn from the top, it now comes second and is
    // dotted, without the warning.
    CUIntArray excluded{0};
    design.data.SetExceptAnchor(&excluded);
    design.data.m_bHideAnchor = design.arranged(1).m_bUse = true;
    design.data.DrawAnchorDataVer6(&editing.dc, &editing.view);
    EXPECT_THAT(editing.pens(),
                ElementsAre(Pen::solid(kBlack), Pen::solid(kBlack), Pen::dotted(kGrey), Pen::dotted(kGrey)));
    // The exclusion must not be written into the arrangement.
    EXPECT_FALSE(design.arranged(0).m_bExcept);
}

TEST(AnchorDrawing, AnAnchorWithoutABondLengthIsLabelledBeyondItsFreeEnd) {
    AnchorDesign design;
    CAnchor anchor = wedgeAnchor({3, 3});
    anchor.m_angle = 0;
    anchor.m_ancBondLength = 0;
    place(design.data, anchor);
    design.factor();
    design.data.SetActiveNum(1);

    Canvas canvas;
    design.data.DrawForVer6(&canvas.dc, &canvas.view, false);
    EXPECT_EQ(canvas.dc.lines.size(), 1U);
    // The label stands on the anchor's own level, 6 units from its head at (3, 3).
    EXPECT_EQ(canvas.dc.texts.at(0).at, canvas.view.LPtoDP(9, 3));
}

TEST(AnchorDrawing, AreaCaptionsShowOnlyWhileAnAreaIsEdited) {
    AnchorDesign design;
    design.data.m_areaArray.GetAt(1)->setLine({{0, 0}, {10, 10}});
    // −1 means that no area is being edited. The caption counts from 1, so the area at index 1
    // reads 2, and it shows while area 0 is the current one.
    for (const int current : {-1, 0}) {
        Canvas canvas;
        design.data.m_areaArray.currentArea = current;
        design.data.DrawForVer6(&canvas.dc, &canvas.view, false);
        EXPECT_EQ(canvas.dc.wrote(" 範囲 2 "), current == 0);
    }
}

TEST(AnchorExport, WritesEachAnchorAndItsBodyAndReportsAFailure) {
    AnchorDesign design;
    design.withTwoAnchors().factor();
    design.data.SetActiveNum(0);
    Canvas canvas;
    RecordingDxf dxf;
    ASSERT_TRUE(design.data.DXFSaveAnchorLine(&dxf, &canvas.view));
    ASSERT_EQ(dxf.entities.size(), 4U);
    // Entities follow the calculation order, from the top, so the anchor at height 7 leads. It is
    // in place and solid; the next is not yet and is dashed.
    EXPECT_EQ(dxf.entities[0].points.front(), std::pair(7.0, 7.0));
    EXPECT_EQ(dxf.entities[1].points.size(), 5U);
    EXPECT_EQ(dxf.entities[1].style, ExportLineStyle::Solid);
    EXPECT_EQ(dxf.entities[2].style, ExportLineStyle::Dashed);
    EXPECT_EQ(dxf.entities[2].layer, ExportLayer::Anchors);
    EXPECT_EQ(dxf.lineStyle(), ExportLineStyle::Solid);

    dxf.fails = true;
    EXPECT_FALSE(design.data.DXFSaveAnchorLine(&dxf, &canvas.view));
    // Four more entities arrive: a failure is reported at the end but does not stop the export.
    EXPECT_EQ(dxf.entities.size(), 8U);
}

}  // namespace
}  // namespace oru::test
