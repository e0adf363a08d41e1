#pragma once

#include <algorithm>

namespace oru {

/// A point in device units; on a screen y grows downwards.
struct CPoint {
    int x = 0;
    int y = 0;

    friend constexpr CPoint operator+(CPoint a, CPoint b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr CPoint operator-(CPoint a, CPoint b) { return {a.x - b.x, a.y - b.y}; }
    friend bool operator==(const CPoint&, const CPoint&) = default;
};

/// A width and a height in device units.
struct CSize {
    int cx = 0;
    int cy = 0;

    friend bool operator==(const CSize&, const CSize&) = default;
};

/// A rectangle in device units; its right column and its bottom row are outside it.
struct CRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    /// The rectangle between two opposite corners, in either order.
    static constexpr CRect between(CPoint a, CPoint b) {
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
    }

    /// The square that reaches `radius` from the centre on every side.
    static constexpr CRect around(CPoint centre, int radius) {
        return {centre.x - radius, centre.y - radius, centre.x + radius, centre.y + radius};
    }

    constexpr int Width() const { return right - left; }
    constexpr int Height() const { return bottom - top; }
    constexpr CSize size() const { return {Width(), Height()}; }
    constexpr CPoint centre() const { return {left + Width() / 2, top + Height() / 2}; }
    constexpr bool empty() const { return right <= left || bottom <= top; }
    constexpr CRect normalized() const { return between({left, top}, {right, bottom}); }

    /// The rectangle with every side moved inwards.
    constexpr CRect deflated(int dx, int dy) const { return {left + dx, top + dy, right - dx, bottom - dy}; }

    friend bool operator==(const CRect&, const CRect&) = default;
};

}  // namespace oru
