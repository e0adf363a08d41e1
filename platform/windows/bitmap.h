#pragma once

#include <vector>

#include "platform/graphics/colour.h"
#include "platform/graphics/device_geometry.h"

namespace oru {

/// A picture as pixels.
struct Bitmap {
    CSize size;
    std::vector<COLORREF> pixels;  ///< row by row, from the top

    /// As much of `area` as lies within the bitmap.
    Bitmap part(const CRect& area) const;
};

}  // namespace oru
