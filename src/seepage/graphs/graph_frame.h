#pragma once

// What the graphs share: scales, ticks, and the drawing of axes.

#include <functional>
#include <vector>

#include "platform/base/text.h"
#include "platform/graphics/device_context.h"

namespace oru {

/// Values that differ by less are the same place on an axis.
inline constexpr double kAxisTolerance = 1e-9;

/// The round pitch that parts a range of this size into four to ten intervals; from 0.001 to 1000.
double regularPitch(double range);

/// The values at the two ends of an axis.
struct AxisRange {
    double min = 0;
    double max = 0;

    double length() const { return max - min; }
    bool empty() const { return min == max; }
    bool holds(double value) const;

    // The device coordinate of a value, not yet whole. An empty range puts all at the axis's start.
    double across(const CRect& plot, double value, bool noClamp) const;
    double up(const CRect& plot, double value, bool noClamp) const;

    /// The values `first`, `first` + `pitch`, ... that lie in the range; none for an unusable pitch.
    std::vector<double> ticksFrom(double first, double pitch) const;
    /// The multiples of the pitch that lie in the range.
    std::vector<double> ticks(double pitch) const;
};

/// The room round a plot: in device units on screen, in shares of the whole area for output.
struct PlotMargins {
    CRect screen;
    double left, top, right, bottom;

    CRect plotWithin(const CRect& area, bool outputMode) const;
};

struct TickLabel {
    CString text;
    CString exponent = {};  ///< written small, over the blanks at the end of the text
};

struct Axis {
    std::vector<double> ticks;
    std::function<int(double)> pixel;
    std::function<TickLabel(double)> label;
};

/// Labels a value with so many decimals.
std::function<TickLabel(double)> decimalLabels(int decimals);

/// Draws axes with the device context's pen, and holds the graphs' font selected while it lives. Its
/// lengths are those on screen: an output device is ten times finer, and its y grows upwards.
class GraphFrame {
public:
    GraphFrame(CDC& dc, bool outputMode);

    /// A length on screen, in device units.
    int scaled(int length) const { return outputMode_ ? 10 * length : length; }
    /// The change of y for a step down the page.
    int down(int length) const { return outputMode_ ? -scaled(length) : length; }
    int digitWidth() const { return dc_.GetTextExtent("0").cx; }

    /// On screen, fills the graph's area with the selected pen and brush.
    void drawBackground(const CRect& area) const;
    /// On screen, confines drawing to the area while the result lives.
    ScopedClip clipTo(const CRect& area) const { return {dc_, outputMode_ ? dc_.clip() : area}; }

    // Ticks, labels and a caption. That is centred on `captionX` under the bottom axis, and has its lower
    // right corner at `captionEnd` for the left one.
    void drawBottomAxis(const CRect& plot, const Axis& axis, std::string_view caption, int captionX) const;
    void drawLeftAxis(const CRect& plot, const Axis& axis, std::string_view caption, CPoint captionEnd) const;
    void drawRightAxis(const CRect& plot, const Axis& axis, std::string_view caption) const;

private:
    void drawUprightAxis(int x, int tickEnd, int labelEnd, const Axis& axis) const;
    void write(const TickLabel& label, CPoint at, CPoint exponentAt) const;

    CDC& dc_;
    bool outputMode_;
    ScopedFont font_;
    ScopedTextBackground background_;
};

}  // namespace oru
