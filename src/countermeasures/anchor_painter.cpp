/*
 * Draws anchors, their labels and a tension crack on a device context. Points come in as section
 * coordinates and go through the view to device units, after which shifts are added, so a distance
 * in metres scales with the view while a shift does not. The labels all end in text(), which drops
 * undefined points, so the callers need not test them.
 */
#include "countermeasures/anchor_painter.h"

#include <array>

#include "platform/base/arrays.h"

namespace oru {
namespace {

constexpr double kLabelDistance = 1;  // m

}  // namespace

// The pen scope starts with the pen already selected, so that pen comes back whatever usePen
// selects later.
AnchorPainter::AnchorPainter(CDC& dc, const ViewInf& view, Font font, TextAlign align)
    : dc_(dc),
      view_(view),
      pen_(dc, dc.pen()),
      font_(dc, scaledFont(font, view)),
      align_(dc, align),
      background_(dc, TextBackground::Transparent) {}

void AnchorPainter::line(const CDPoint& from, const CDPoint& to) {
    if (from.IsValidPoint() && to.IsValidPoint()) dc_.Line(view_.LPtoDP(from), view_.LPtoDP(to));
}

bool AnchorPainter::bondBody(const CAnchor& anchor, double drillDiameter) {
    std::array<CDPoint, 4> corners;
    if (!anchor.GetAnchorTaicyoPolygon(drillDiameter, corners)) return false;
    std::array<CPoint, 5> outline;
    // The index runs 0, 1, 2, 3, 0, so the fifth point closes the outline.
    for (int i = 0; i < countOf(outline); ++i) outline[i] = view_.LPtoDP(corners[i % 4]);
    dc_.Polyline(outline);
    return true;
}

void AnchorPainter::circle(const CDPoint& centre, int radius) {
    if (centre.IsValidPoint()) dc_.Ellipse(CRect::around(view_.LPtoDP(centre), radius));
}

void AnchorPainter::text(const CDPoint& point, std::string_view text, CPoint shift) {
    if (point.IsValidPoint()) dc_.TextOut(view_.LPtoDP(point) + shift, text);
}

void AnchorPainter::numberBeyondTip(const CAnchor& anchor, int number, int dy) {
    // An anchor whose tip is not set is numbered from the end of its free length.
    const CDPoint& end = anchor.m_tipPt.IsValidPoint() ? anchor.m_tipPt : anchor.m_freeEndPt;
    text(pointAlong(end, anchor.axis(), kLabelDistance), format("%d", number), {0, dy});
}

void AnchorPainter::numberBesideSheet(const CAnchor& sheet, int number) {
    const CSize digit = dc_.GetTextExtent("0");
    const int outwards = sheet.m_headPt.x < sheet.m_freeEndPt.x ? 1 : -1;
    // For a sheet that runs right, with digits of 8 by 16 on a screen, the shift is 16 right and 8
    // down.
    text(sheet.m_freeEndPt, format("%d", number), {outwards * 2 * digit.cx, -upwards() * digit.cy / 2});
}

void AnchorPainter::textBeforeHead(const CAnchor& anchor, std::string_view label, bool groundRisesRight) {
    // The text grows away from the slope, and the former alignment returns when this call ends.
    const ScopedTextAlign inTheOpen(
        dc_, {groundRisesRight ? TextAlign::Right : TextAlign::Left, TextAlign::Baseline});
    text(pointAlong(anchor.m_headPt, anchor.axis(), -kLabelDistance), label, {0, -view_.GetFontMultiple()});
}

void drawTensionCrack(CDC& dc, ViewInf& view, const CCase& analysisCase, const CConditionList* conditions) {
    constexpr COLORREF kMagenta = RGB(255, 0, 255);
    CDPoint top;
    CDPoint bottom;
    if (analysisCase.GetCrackCoordinates(conditions, &top, &bottom)) {
        CShape{top, bottom}.DrawSegment(&dc, &view, Pen::solid(kMagenta));
    }
}

}  // namespace oru
