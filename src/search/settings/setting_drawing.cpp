// How the search settings show themselves.

#include "model/geometry/view.h"
#include "orucalc/arc_set_pass.h"
#include "platform/graphics/device_context.h"

namespace oru {
namespace {

constexpr COLORREF kAreaColour = RGB(220, 220, 220);
constexpr COLORREF kPassColour = RGB(0, 100, 100);
constexpr int kMarkRadius = 3;

// The radius is applied after the conversion to device coordinates, so the mark keeps its size at
// each zoom.
void markPassPoint(CDC& dc, const ViewInf& view, const CDPoint& point) {
    const ScopedPen pen(dc, Pen::solid(kPassColour, 2));
    const ScopedBrush brush(dc, Brush::solid(kPassColour));
    dc.Ellipse(CRect::around(view.LPtoDP(point), kMarkRadius));
}

void markPassPair(CDC& dc, const ViewInf& view, const CDPoint& first, const CDPoint& second) {
    markPassPoint(dc, view, first);
    markPassPoint(dc, view, second);
    // Created after both marks, whose own pens have gone out of scope by then, so the dotted pen
    // applies to the connecting line alone.
    const ScopedPen pen(dc, Pen::dotted(kPassColour));
    dc.Line(view.LPtoDP(first), view.LPtoDP(second));
}

}  // namespace

void CArcSetRadius::Draw(CDC* dc, ViewInf* view) {
    // The centres receive the area even when restrictsToArea is off; the flag decides just whether
    // the area itself is painted.
    centres.Draw(dc, view, &area);
    if (!restrictsToArea) return;
    CPolygon painted = area;  // the paint colour is stored with the polygon
    painted.SetPaintColor(kAreaColour);
    painted.Draw(dc, view);
}

// Exports the centres alone; the area is left to the screen drawing.
bool CArcSetRadius::DXFSave(CDxfSave* writer, ViewInf* view) {
    return centres.DXFSave(writer, view);
}

void CArcSetPass1::Draw(CDC* dc, ViewInf* view) {
    CArcSetRadius::Draw(dc, view);
    if (dc && view && !followsCutToe) markPassPoint(*dc, *view, passPoint);
}

// Does not call the base drawing, so neither centres nor area appear here, unlike the other two
// pass settings.
void CArcSetPass2::Draw(CDC* dc, ViewInf* view) {
    if (dc && view) markPassPair(*dc, *view, firstPoint, secondPoint);
}

void CArcSetPass3::Draw(CDC* dc, ViewInf* view) {
    CArcSetRadius::Draw(dc, view);
    // In output mode the centres and area remain, but the marks of the two ends and their dotted
    // line are left out.
    if (dc && view && !view->outputMode) markPassPair(*dc, *view, firstEnd, secondEnd);
}

}  // namespace oru
