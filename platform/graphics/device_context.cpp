/*
 * Builds lines and solid rectangles from the drawing calls that a device supplies, leaving the
 * selected tools as they were.
 */
#include "platform/graphics/device_context.h"

namespace oru {

void CDC::Line(CPoint from, CPoint to) {
    const CPoint ends[] = {from, to};
    Polyline(ends);
}

void CDC::FillSolidRect(const CRect& bounds, COLORREF colour) {
    const ScopedPen noOutline(*this, Pen::none());
    const ScopedBrush fill(*this, Brush::solid(colour));
    Rectangle(bounds);
}

}  // namespace oru
