/*
 * Maps values to device coordinates, chooses ticks and draws the axes of a graph. A graph gets its
 * plot from plotWithin, then builds an Axis whose ticks come from AxisRange and whose two
 * functions turn a value into a pixel and a label. GraphFrame walks the ticks and calls those
 * functions for each. Its lengths and downward steps go through scaled and down, which lets the
 * same code serve a screen and an output device.
 */
#include "seepage/graphs/graph_frame.h"

#include "model/values/numbers.h"

namespace oru {
namespace {

constexpr int kTickLength = 5;
constexpr int kLabelGap = 6;
constexpr int kFontHeight = 12;
constexpr int kExponentHeight = 9;
constexpr TextAlign kBesideUprightAxis{TextAlign::Right, TextAlign::Bottom};

/// More ticks than this could not be told apart on any device.
constexpr double kMostTicks = 10000;
/// Far out of sight, yet within what a device can draw.
constexpr double kFarthestPixel = 1e7;

// NaN is caught first because it has no whole-number form for the caller to convert to. The start
// may be greater than the end, as up passes bottom and then top, so RangeValue has to take its
// limits in either order.
double limited(double position, int start, int end, bool noClamp) {
    if (std::isnan(position)) return start;
    return noClamp ? RangeValue(-kFarthestPixel, kFarthestPixel, position) : RangeValue(start, end, position);
}

Font fontOfHeight(int height) {
    return {.height = height, .width = height / 2};
}

}  // namespace

double regularPitch(double range) {
    constexpr double kRoundRanges[] = {0.01, 0.02, 0.05, 0.1, 0.2, 0.5, 1,    2,    5,
                                       10,   20,   50,   100, 200, 500, 1000, 2000, 5000};
    // The first round range above the given one is cut into ten. A range of 6 falls under 10 and
    // gets pitch 1, so six intervals; 2 falls under 5 and gets 0.5, so four.
    const double* above = std::ranges::upper_bound(kRoundRanges, range);
    return above == std::end(kRoundRanges) ? 1000 : *above / 10;
}

bool AxisRange::holds(double value) const {
    return IsRangeValue(min, max, value, kAxisTolerance);
}

double AxisRange::across(const CRect& plot, double value, bool noClamp) const {
    if (empty()) return plot.left;
    return limited(plot.left + (value - min) / length() * plot.Width(), plot.left, plot.right, noClamp);
}

double AxisRange::up(const CRect& plot, double value, bool noClamp) const {
    if (empty()) return plot.bottom;
    // With Height() as bottom minus top, the minimum lands at the bottom and the maximum at the
    // top whichever way y grows.
    const double y = plot.bottom + kAxisTolerance - (value - min) / length() * plot.Height();
    return limited(y, plot.bottom, plot.top, noClamp);
}

std::vector<double> AxisRange::ticksFrom(double first, double pitch) const {
    // The tolerance keeps a last tick that rounding would push just past the end: 0 to 1 by 0.2
    // gives slightly over 5 intervals, hence the six ticks 0 to 1.
    const double intervals = (max + kAxisTolerance - first) / pitch;
    // Put as a negation so that NaN fails it too.
    if (!(pitch > 0 && intervals < kMostTicks)) return {};
    std::vector<double> values;
    for (int i = 0; i <= intervals; ++i) {
        // Cleared of noise, so that zero is not labelled "-0.0".
        const double value = roundToScale(first + i * pitch, 1 / kAxisTolerance);
        if (value >= min - kAxisTolerance) values.push_back(value);
    }
    return values;
}

std::vector<double> AxisRange::ticks(double pitch) const {
    return ticksFrom(RoundValuePerAny(min, pitch), pitch);
}

CRect PlotMargins::plotWithin(const CRect& area, bool outputMode) const {
    if (!outputMode) {
        return {area.left + screen.left, area.top + screen.top, area.right - screen.right,
                area.bottom - screen.bottom};
    }
    // Shares are cut to whole units. Where y grows upwards the height is negative, so a positive
    // top share still moves down the page.
    const auto moved = [](int side, double share, int size) { return static_cast<int>(side + share * size); };
    return {moved(area.left, left, area.Width()), moved(area.top, top, area.Height()),
            moved(area.right, -right, area.Width()), moved(area.bottom, -bottom, area.Height())};
}

std::function<TickLabel(double)> decimalLabels(int decimals) {
    return [decimals](double value) { return TickLabel{format("%.*f", decimals, value)}; };
}

// The font's height comes from scaled, which reads outputMode_, so that member has to be declared
// before font_.
GraphFrame::GraphFrame(CDC& dc, bool outputMode)
    : dc_(dc),
      outputMode_(outputMode),
      font_(dc, fontOfHeight(scaled(kFontHeight))),
      background_(dc, TextBackground::Transparent) {}

void GraphFrame::drawBackground(const CRect& area) const {
    if (!outputMode_) dc_.Rectangle(area);
}

void GraphFrame::drawBottomAxis(const CRect& plot, const Axis& axis, std::string_view caption,
                                int captionX) const {
    const ScopedTextAlign align(dc_, {TextAlign::Centre, TextAlign::Top});
    const int labelY = plot.bottom + down(kLabelGap);
    for (const double value : axis.ticks) {
        const int x = axis.pixel(value);
        dc_.Line({x, plot.bottom}, {x, plot.bottom + down(kTickLength)});
        write(axis.label(value), {x, labelY}, {static_cast<int>(x + 1.25 * digitWidth()), labelY});
    }
    dc_.TextOut({captionX, labelY + down(kFontHeight)}, caption);
}

void GraphFrame::drawLeftAxis(const CRect& plot, const Axis& axis, std::string_view caption,
                              CPoint captionEnd) const {
    const ScopedTextAlign align(dc_, kBesideUprightAxis);
    drawUprightAxis(plot.left, plot.left - scaled(kTickLength), plot.left - scaled(kLabelGap), axis);
    dc_.TextOut(captionEnd, caption);
}

void GraphFrame::drawRightAxis(const CRect& plot, const Axis& axis, std::string_view caption) const {
    const ScopedTextAlign align(dc_, kBesideUprightAxis);
    const int labelEnd = plot.right + 13 * digitWidth() / 2;
    drawUprightAxis(plot.right, plot.right + scaled(kTickLength), labelEnd, axis);
    dc_.TextOut({labelEnd, plot.top - down(kLabelGap)}, caption);
}

void GraphFrame::drawUprightAxis(int x, int tickEnd, int labelEnd, const Axis& axis) const {
    const int exponentEnd = static_cast<int>(labelEnd - 0.5 * digitWidth());
    for (const double value : axis.ticks) {
        const int y = axis.pixel(value);
        dc_.Line({x, y}, {tickEnd, y});
        // On screen, a label 12 high with its bottom 6 below the tick is centred on it; the
        // exponent's bottom sits 3 higher.
        write(axis.label(value), {labelEnd, y + down(kFontHeight / 2)}, {exponentEnd, y + down(3)});
    }
}

void GraphFrame::write(const TickLabel& label, CPoint at, CPoint exponentAt) const {
    dc_.TextOut(at, label.text);
    if (label.exponent.empty()) return;
    const ScopedFont small(dc_, fontOfHeight(scaled(kExponentHeight)));
    dc_.TextOut(exponentAt, label.exponent);
}

}  // namespace oru
