/*
 * Paints a triangle with smoothly changing colour by cutting it into a grid of small triangles,
 * each in a single colour. Both fill functions share the painting and differ in how a patch gets
 * its colour: from the corner colours directly, or from an interpolated value looked up on a
 * scale. Positions inside the triangle are fractions u and v along the two sides that leave the
 * first corner.
 */
#include "platform/graphics/gradient.h"

#include <cmath>

namespace oru {
namespace {

// The triangle is painted as small ones of one colour each, about this many device units across.
constexpr int kPatchSize = 4;
// Caps the work at 24 * 24 = 576 patches however large the triangle is; beyond 96 units the
// patches grow instead.
constexpr int kMostPatchesAcross = 24;

// The value at the fractions u and v of the way from the first corner to the second and the third.
double interpolate(double first, double second, double third, double u, double v) {
    return first + (second - first) * u + (third - first) * v;
}

int blend(double first, double second, double third, double u, double v) {
    return static_cast<int>(std::lround(interpolate(first, second, third, u, v)));
}

COLORREF blend(const std::array<COLORREF, 3>& colours, double u, double v) {
    const auto component = [&](int (*of)(COLORREF)) {
        return blend(of(colours[0]), of(colours[1]), of(colours[2]), u, v);
    };
    return RGB(component(redOf), component(greenOf), component(blueOf));
}

// The longer side of the bounding box decides: 50 by 30 units give 50 / 4 = 12 patches. The lower
// limit of 1 still paints a tiny triangle and keeps the divisions by n valid.
int patchesAcross(const std::array<CPoint, 3>& corners) {
    const auto [left, right] = std::minmax({corners[0].x, corners[1].x, corners[2].x});
    const auto [top, bottom] = std::minmax({corners[0].y, corners[1].y, corners[2].y});
    return std::clamp(std::max(right - left, bottom - top) / kPatchSize, 1, kMostPatchesAcross);
}

template <class ColourAt>
void paintPatches(CDC& dc, const std::array<CPoint, 3>& corners, ColourAt colourAt) {
    const int n = patchesAcross(corners);
    // Neighbouring patches round their shared corners through this one function, so they meet
    // without gaps.
    const auto pointAt = [&](double i, double j) {
        return CPoint{blend(corners[0].x, corners[1].x, corners[2].x, i / n, j / n),
                      blend(corners[0].y, corners[1].y, corners[2].y, i / n, j / n)};
    };
    // The patch with its right angle at (i, j), whose other corners are `side` away.
    const auto paint = [&](int i, int j, int side) {
        // The colour is taken at the patch's centroid, a third of the way along each of its sides;
        // a negative `side` moves it back towards the first corner.
        const COLORREF colour = colourAt((i + side / 3.0) / n, (j + side / 3.0) / n);
        const ScopedPen pen(dc, Pen::solid(colour));
        const ScopedBrush brush(dc, Brush::solid(colour));
        dc.Polygon(std::array{pointAt(i, j), pointAt(i + side, j), pointAt(i, j + side)});
    };
    for (int i = 0; i < n; ++i) {
        for (int j = 0; i + j < n; ++j) {
            paint(i, j, 1);
            // The second patch fills the other half of the grid cell. Cells on the slanted edge
            // have no such half inside the triangle.
            if (i + j + 1 < n) paint(i + 1, j + 1, -1);
        }
    }
}

}  // namespace

COLORREF mixed(COLORREF from, COLORREF to, double share) {
    const auto mix = [=](int (*part)(COLORREF)) {
        // The cut is towards zero, so direction matters: halfway from 0 to 255 is 127, but from
        // 255 to 0 it is 128.
        return part(from) + static_cast<int>((part(to) - part(from)) * share);
    };
    return RGB(mix(redOf), mix(greenOf), mix(blueOf));
}

COLORREF ColourScale::colourOf(double value) const {
    const double share = (value - min) / (max - min);
    // When min equals max the division gives infinity or NaN, which must not reach the rounding in
    // blend().
    if (!std::isfinite(share)) return colours[1];
    const double fromMiddle = std::clamp(2 * share - 1, -1.0, 1.0);
    // The middle colour serves as the first corner, and at most one fraction is above zero. On a
    // scale from 0 to 10, 2.5 gives fromMiddle -0.5: half middle, half first colour.
    return blend({colours[1], colours[0], colours[2]}, std::max(-fromMiddle, 0.0), std::max(fromMiddle, 0.0));
}

void fillGradientTriangle(CDC& dc, const std::array<CPoint, 3>& corners,
                          const std::array<COLORREF, 3>& colours) {
    paintPatches(dc, corners, [&](double u, double v) { return blend(colours, u, v); });
}

void fillGradientTriangle(CDC& dc, const std::array<CPoint, 3>& corners, const std::array<double, 3>& values,
                          const ColourScale& scale) {
    // Interpolating the value before the lookup lets the middle colour appear between corners that
    // lie at opposite ends of the scale.
    paintPatches(dc, corners, [&](double u, double v) {
        return scale.colourOf(interpolate(values[0], values[1], values[2], u, v));
    });
}

}  // namespace oru
