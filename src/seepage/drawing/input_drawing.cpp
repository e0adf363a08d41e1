// The ground model, and the marks of what the seepage programs are given.

#include "model/cases/condition_list.h"
#include "orucalc/perco_driver.h"
#include "platform/base/scoped.h"
#include "platform/graphics/device_context.h"
#include "seepage/drawing/marks.h"

namespace oru {
namespace {

constexpr COLORREF kMeshInputColour = RGB(76, 128, 32);
constexpr int kBoundaryWidth = 3;

/// A boundary is drawn just off the ground surface, so that both can be seen along the same stretch.
struct BoundaryStyle {
    // Added to y, so a positive lift puts the line at higher y than the surface and a negative one
    // at lower y. With +0.1 and -0.1 the two boundaries lie 0.2 m apart and neither hides the
    // other.
    double lift;  ///< m
    COLORREF whole;
    COLORREF cutOut;
};

constexpr BoundaryStyle kRainfall{0.1, RGB(0, 208, 208), RGB(0, 128, 128)};
constexpr BoundaryStyle kSeepageFace{-0.1, RGB(208, 208, 0), RGB(128, 128, 0)};

// A region is given by two opposite corners, x and y of one and then of the other. It is passed
// over unless both are valid.
void drawRegion(CDC& dc, const ViewInf& view, const PartialRegionRec& region, bool highlighted) {
    const CDPoint corner(region.value[0], region.value[1]);
    const CDPoint opposite(region.value[2], region.value[3]);
    if (!corner.IsValidPoint() || !opposite.IsValidPoint()) return;
    const CPoint a = view.LPtoDP(corner);
    const CPoint b = view.LPtoDP(opposite);
    const ScopedPen pen(dc, highlighted ? Pen::solid(kHighlightColour, 2) : Pen::solid(kMeshInputColour));
    // The first corner is repeated because a polyline does not close itself. It does not fill
    // either, so the ground inside stays visible.
    dc.Polyline(std::array<CPoint, 5>{a, {b.x, a.y}, b, {a.x, b.y}, a});
}

void drawCrossedSquare(CDC& dc, CPoint centre) {
    const auto [left, top, right, bottom] = CRect::around(centre, 5);
    // Rectangle leaves out its right and bottom edges, so they are moved out by 1 to let the frame
    // meet the ends of the diagonals.
    dc.Rectangle({left, top, right + 1, bottom + 1});
    dc.Line({left, top}, {right, bottom});
    dc.Line({left, bottom}, {right, top});
}

}  // namespace

void CPercoDriver::DrawTikei(CDC* dc, ViewInf* view) {
    if (!dc || !view || !m_pCondList) return;
    CShapeArray& grounds = *m_pCondList->GetShapeArrayPtr(ShapeKind::Topograph);
    CShape* const displaced = grounds.GetAt(m_nGroundIndex);
    if (!m_pCalcGround || !displaced) return m_pCondList->Draw(dc, view, m_pCase);

    // The guard comes before the swap, so the list gets its own ground back on every way out, even
    // if Draw throws. The list only borrows the calculated ground, which m_pCalcGround goes on
    // owning.
    const ScopeExit putBack([&] { grounds.SetAt(m_nGroundIndex, displaced); });
    grounds.SetAt(m_nGroundIndex, m_pCalcGround.get());
    m_pCondList->Draw(dc, view, m_pCase);
}

void CPercoDriver::DrawSubMesh(CDC* dc, ViewInf* view) {
    if (!dc || !view) return;
    // Marks count from 1: mark 2 picks out index 1, while mark 0 shows all regions with none
    // picked out.
    if (const int mark = m_nSelMark[kRegionMark]; mark != kNoMark) {
        for (int i = 0; i < countOf(m_PartialRegions); ++i) {
            drawRegion(*dc, *view, m_PartialRegions[i], i + 1 == mark);
        }
    }
    if (const int mark = m_nSelMark[kInnerPointMark]; mark != kNoMark) {
        const ScopedPen pen(*dc, Pen::solid(kMeshInputColour));
        for (int i = 0; i < countOf(m_InnerPoints); ++i) {
            const bool highlighted = i + 1 == mark;
            const ScopedBrush brush(*dc, Brush::solid(highlighted ? kHighlightColour : kMeshInputColour));
            m_InnerPoints[i].Draw(dc, view, highlighted);
        }
    }
}

void CPercoDriver::DrawSubSintou(CDC* dc, ViewInf* view) {
    const CShape* ground = m_pCase && m_pCondList ? m_pCase->ground(m_pCondList) : nullptr;
    if (!ground) return;

    const auto drawBoundary = [&](int mark, const std::vector<RangeRec>& ranges, const BoundaryStyle& style) {
        // The shape comes in by value, so the offset moves a copy and the case's ground keeps its
        // place.
        const auto drawStretch = [&](CShape stretch, COLORREF colour) {
            stretch.Offset(0, style.lift);
            stretch.DrawSegment(dc, view, Pen::solid(colour, kBoundaryWidth));
        };
        if (mark == kNoMark) return;
        // The whole surface goes first because the cut-out stretches have the same lift and must
        // be painted over it.
        drawStretch(CShape(ground->points()), style.whole);
        if (m_nRangeSwitch != 1) return;
        for (int i = 0; i < countOf(ranges); ++i) {
            const CDPoint from(ranges[i].x1, ranges[i].y1);
            const CDPoint to(ranges[i].x2, ranges[i].y2);
            if (!from.IsValidPoint() || !to.IsValidPoint()) continue;
            drawStretch(ground->GetShapePointRange(from, to),
                        i + 1 == mark ? kHighlightColour : style.cutOut);
        }
    };
    drawBoundary(m_nSelMark[kRainMark], m_RainRanges, kRainfall);
    drawBoundary(m_nSelMark[kFaceMark], m_FaceRanges, kSeepageFace);
}

void CPercoDriver::DrawSubWaterPoint(CDC* dc, ViewInf* view) {
    // Unlike the marks above, this one has to be exactly 0: any other value, not just kNoMark,
    // hides the squares.
    if (!dc || !view || !m_pCase || !m_pCondList || m_nSelMark[kFixedHeadMark] != 0) return;
    const CShape* water = m_pCase->waterLevel(m_pCondList);
    if (!water || water->GetSize() < 2) return;

    const ScopedPen pen(*dc, Pen::solid(kBlue, 2));
    if (m_bFixLeft) drawCrossedSquare(*dc, view->LPtoDP(water->Left()));
    if (m_bFixRight) drawCrossedSquare(*dc, view->LPtoDP(water->Right()));
}

}  // namespace oru
