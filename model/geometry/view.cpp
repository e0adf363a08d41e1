/*
 * Maps the cross-section onto a device and draws lines, outlines and the grid through that
 * mapping. CalcScale derives one scale from the extent, the screen size and the margin; LPtoDP and
 * DPtoLP then work outwards from the centres of extent and screen. A change to those fields
 * therefore needs another CalcScale before anything is converted or drawn. The drawing methods do
 * nothing without a device context.
 */
#include "model/geometry/view.h"

#include <algorithm>
#include <array>
#include <vector>

#include "model/geometry/point.h"
#include "model/values/numbers.h"
#include "platform/base/archive.h"
#include "platform/graphics/device_context.h"

namespace oru {
namespace {

// Far beyond any device, and far enough inside an int for callers to add offsets.
constexpr double kDeviceLimit = 1e8;
constexpr COLORREF kGridColour = RGB(192, 192, 192);
constexpr COLORREF kGridTextColour = RGB(96, 96, 96);
constexpr int kLeastGridGap = 30;  // device units; room for a coordinate

int toDevice(double coordinate) {
    // NaN has to be caught first: clamp lets it through, and lround has no defined result for it.
    if (std::isnan(coordinate)) return 0;
    return static_cast<int>(std::lround(std::clamp(coordinate, -kDeviceLimit, kDeviceLimit)));
}

// The grid lines from low to high; only every nth where they would stand closer than `leastGap`.
std::vector<double> gridLines(double origin, double pitch, double low, double high, double leastGap) {
    constexpr int kMostLines = 1000;
    std::vector<double> lines;
    // Written as a negation so that a NaN pitch is refused too.
    if (!(pitch > 0) || !isOrdinary(origin)) return lines;
    // Widening by a whole factor keeps the remaining lines in step with the origin: a pitch of 10
    // with a least gap of 25 gives ceil(2.5) = 3, so a line every 30.
    pitch *= std::max(1.0, std::ceil(leastGap / pitch));
    const double first = origin + raiseToStep(low - origin, pitch);
    // Multiplying by the index avoids the rounding error that repeated adding would build up, and
    // the tolerance keeps a line that falls on the upper edge.
    for (int i = 0; i < kMostLines && first + i * pitch <= high + kPointTolerance; ++i) {
        lines.push_back(RoundValue(first + i * pitch, 6));
    }
    return lines;
}

}  // namespace

void Extent::Serialize(CArchive& ar) {
    // The archive holds ymax before ymin, unlike the declaration; archived extents depend on this
    // order.
    ar(xmin, xmax, ymax, ymin);
}

void GridSettings::Serialize(CArchive& ar) {
    ar.as<std::int32_t>(shown);
    ar(originX, originY, pitchX, pitchY);
}

ViewInf::ViewInf(CDC* deviceContext, const Extent& shown, CSize size, CSize margins)
    : dc(deviceContext), extent(shown), screenSize(size), margin(margins) {
    CalcScale();
}

void ViewInf::CalcScale() {
    const auto fit = [](int size, int kept, double length) {
        return length > 0 ? std::max(size - 2 * kept, 1) / length : kHuge;
    };
    // The tighter direction decides: 800 by 600 units with margins of 50 and an extent of 100 by
    // 100 m give min(700 / 100, 500 / 100) = 5. A direction without length yields kHuge and so
    // leaves the choice to the other.
    scale_ = std::min(fit(screenSize.cx, margin.cx, extent.width()),
                      fit(screenSize.cy, margin.cy, extent.height()));
    if (scale_ >= kHuge) scale_ = 1;
}

CPoint ViewInf::LPtoDP(double x, double y) const {
    const double right = (x - (extent.xmin + extent.xmax) / 2) * scale_;
    const double up = (y - (extent.ymin + extent.ymax) / 2) * scale_;
    return offset + CPoint{toDevice(screenSize.cx / 2.0 + right),
                           toDevice(screenSize.cy / 2.0 + (outputMode ? up : -up))};
}

CPoint ViewInf::LPtoDP(const CDPoint& point) const {
    return LPtoDP(point.x, point.y);
}

// Inverts LPtoDP with the same centres, offset and y direction, apart from what rounding and
// clamping lost.
CDPoint ViewInf::DPtoLP(CPoint point) const {
    const double right = (point.x - offset.x - screenSize.cx / 2.0) / scale_;
    const double along = (point.y - offset.y - screenSize.cy / 2.0) / scale_;
    return {(extent.xmin + extent.xmax) / 2 + right,
            (extent.ymin + extent.ymax) / 2 + (outputMode ? along : -along)};
}

void ViewInf::Line(double x1, double y1, double x2, double y2) const {
    if (dc && std::ranges::all_of(std::array{x1, y1, x2, y2}, isOrdinary))
        dc->Line(LPtoDP(x1, y1), LPtoDP(x2, y2));
}

void ViewInf::Line(const CDPoint& from, const CDPoint& to) const {
    Line(from.x, from.y, to.x, to.y);
}

void ViewInf::Rectangle(const CDPoint& corner, const CDPoint& opposite) const {
    if (!dc || !std::ranges::all_of(std::array{corner.x, corner.y, opposite.x, opposite.y}, isOrdinary))
        return;
    const CPoint a = LPtoDP(corner);
    const CPoint b = LPtoDP(opposite);
    dc->Polyline(std::array{a, CPoint{b.x, a.y}, b, CPoint{a.x, b.y}, a});
}

void ViewInf::DispGrid(const GridSettings& grid) const {
    if (!dc || !grid.shown) return;
    const ScopedPen pen(*dc, Pen::dotted(kGridColour));
    const ScopedFont font(*dc, {10 * fontMultiple, 5 * fontMultiple});
    const ScopedTextColour colour(*dc, kGridTextColour);
    const ScopedTextAlign align(*dc, {TextAlign::Centre, TextAlign::Top});
    // Turns the gap into metres: 30 units at scale 5 are 6 m, so a pitch of 10 stays and one of 2
    // becomes 6.
    const double leastGap = kLeastGridGap * fontMultiple / scale_;

    for (const double x : gridLines(grid.originX, grid.pitchX, extent.xmin, extent.xmax, leastGap)) {
        Line(x, extent.ymin, x, extent.ymax);
        dc->TextOut(LPtoDP(x, extent.ymin), format("%.10g", x));
    }
    dc->SetTextAlign({TextAlign::Right, TextAlign::Bottom});
    for (const double y : gridLines(grid.originY, grid.pitchY, extent.ymin, extent.ymax, leastGap)) {
        Line(extent.xmin, y, extent.xmax, y);
        dc->TextOut(LPtoDP(extent.xmin, y), format("%.10g", y));
    }
}

}  // namespace oru
