#pragma once

#include <array>

#include "platform/graphics/device_context.h"

namespace oru {

/// Fills a triangle with colours that blend from those of its corners, whatever the pen and the brush.
void fillGradientTriangle(CDC& dc, const std::array<CPoint, 3>& corners,
                          const std::array<COLORREF, 3>& colours);

}  // namespace oru
