#pragma once

#include <array>

#include "platform/graphics/device_context.h"

namespace oru {

/// The colour `share` of the way from one to another; each component's step is cut to a whole number.
COLORREF mixed(COLORREF from, COLORREF to, double share);

/// Colours for values: the first at `min`, the second halfway and the third at `max`, blended between.
struct ColourScale {
    double min = 0;
    double max = 0;
    std::array<COLORREF, 3> colours{};

    /// Beyond an end, that end's colour; for a scale of no length, the middle one.
    COLORREF colourOf(double value) const;
};

/// Fills a triangle with colours that blend from those of its corners, whatever the pen and the brush.
void fillGradientTriangle(CDC& dc, const std::array<CPoint, 3>& corners,
                          const std::array<COLORREF, 3>& colours);

/// The same with the colours of a value that varies linearly between those at the corners.
void fillGradientTriangle(CDC& dc, const std::array<CPoint, 3>& corners, const std::array<double, 3>& values,
                          const ColourScale& scale);

}  // namespace oru
