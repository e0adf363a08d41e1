/*
 * Cuts a rectangle out of a bitmap by clipping it to the picture and copying the slice of each
 * row.
 */
#include "platform/windows/bitmap.h"

namespace oru {

Bitmap Bitmap::part(const CRect& area) const {
    // On a bitmap 8 wide, an area from -5 to 10 becomes 0 to 8.
    const CRect inside{std::max(area.left, 0), std::max(area.top, 0), std::min(area.right, size.cx),
                       std::min(area.bottom, size.cy)};
    if (inside.empty()) return {};

    Bitmap result{inside.size()};
    for (int y = inside.top; y < inside.bottom; ++y) {
        const auto row = pixels.begin() + std::ptrdiff_t{y} * size.cx;
        result.pixels.insert(result.pixels.end(), row + inside.left, row + inside.right);
    }
    return result;
}

}  // namespace oru
