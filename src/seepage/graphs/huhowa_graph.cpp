/*
 * Draws two plots side by side from a pair of unsaturated tables, as curves with marks at the
 * rows. Draw sets the graph's value ranges and panel rectangles before it builds a Panel, because
 * a Panel copies them on construction. The Panel turns a table's row into axis values through its
 * two Scales, and then into a pixel clamped to the plot. Axes and curve each use a Panel for the
 * same table, so they agree on scale and place.
 */
#include "orucalc/huhowa_graph.h"

#include <array>

#include "model/shapes/stratum_properties.h"
#include "orucalc/perco_driver.h"
#include "seepage/graphs/graph_frame.h"

namespace oru {
namespace {

enum class Plotted { WaterContent, Permeability, Suction };

/// What the horizontal and the vertical axis show of an unsaturated table.
struct TableLayout {
    Plotted across;
    Plotted up;
    bool upIsFirst;  ///< of a row's two numbers
};

// Indexed by table number. Tables 0 and 1 make one pair, 2 and 3 the other, and the remainder by 2
// gives the side on which a table is drawn.
constexpr TableLayout kLayouts[CStratumProp::kUnsaturatedTables] = {
    {Plotted::WaterContent, Plotted::Suction, true},
    {Plotted::Permeability, Plotted::Suction, true},
    {Plotted::WaterContent, Plotted::Permeability, false},
    {Plotted::WaterContent, Plotted::Suction, false},
};
constexpr int kPanels = 2;
constexpr COLORREF kCurveColours[kPanels] = {RGB(0, 64, 192), RGB(192, 0, 192)};
constexpr PlotMargins kMargins{{42, 30, 28, 34}, 0.1, 0.11, 0.08, 0.11};
// Used instead of minus infinity. It lies far below both logarithmic axes, which begin at -6 and
// -3, so such a point is clamped to the edge and gets no mark.
constexpr double kLogOfZero = -100;

/// One quantity along an axis.
struct Scale {
    Plotted quantity;
    AxisRange range;
    bool logarithmic;
    std::string_view caption;

    /// Where on the axis a number of a table lies. The tables hold the pressure head ψ, not the suction.
    double valueOf(double stored) const {
        // The logarithm works on the size alone, so ψ = -100 gives 2; on a linear axis ψ = -3
        // becomes a suction of 3.
        if (logarithmic) return stored == 0 ? kLogOfZero : std::log10(std::abs(stored));
        return quantity == Plotted::Suction ? -stored : stored;
    }

    /// `blanks` is the room that a label leaves for its exponent.
    Axis axis(std::function<int(double)> pixel, const CString& blanks) const {
        const auto powerOfTen = [blanks](double exponent) {
            // The exponent 0 is written out as 1.0, which is one character longer than 10 and so
            // takes one blank fewer. The blanks must therefore hold at least one character.
            if (exponent == 0) return TickLabel{"1.0" + blanks.substr(1)};
            return TickLabel{"10" + blanks, format("%.0f", exponent)};
        };
        return {range.ticks(regularPitch(range.length())), std::move(pixel),
                logarithmic ? powerOfTen : decimalLabels(1)};
    }
};

Scale scaleOf(Plotted quantity, const CHuhowaGraph& graph) {
    switch (quantity) {
        case Plotted::Permeability: return {quantity, {graph.m_dKrMin, graph.m_dKrMax}, graph.m_bLog, "(Kr)"};
        case Plotted::Suction: return {quantity, {graph.m_dPsiMin, graph.m_dPsiMax}, graph.m_bLog, "(-ψ)"};
        case Plotted::WaterContent: break;
    }
    return {quantity, {graph.m_dThetaMin, graph.m_dThetaMax}, false, "(θ)"};
}

/// The plot of one table.
class Panel {
public:
    struct Point {
        CPoint at;  ///< on the edge of the plot for a point beyond it
        bool inRange;
    };

    Panel(const CHuhowaGraph& graph, int table)
        : layout_(kLayouts[table]),
          plot_(graph.m_rcPanel[table % kPanels]),
          across_(scaleOf(layout_.across, graph)),
          up_(scaleOf(layout_.up, graph)) {}

    Point pointOf(const Point2D& row) const {
        const double x = across_.valueOf(layout_.upIsFirst ? row.y : row.x);
        const double y = up_.valueOf(layout_.upIsFirst ? row.x : row.y);
        // Range is judged on the values, since the clamped pixels would all seem to lie inside.
        return {{pixelX(x), pixelY(y)}, across_.range.holds(x) && up_.range.holds(y)};
    }

    void drawAxes(const GraphFrame& frame) const {
        frame.drawBottomAxis(plot_, across_.axis([this](double x) { return pixelX(x); }, " "),
                             across_.caption, plot_.centre().x);
        const int overhang = up_.quantity == Plotted::Suction ? frame.digitWidth() : 0;
        frame.drawLeftAxis(plot_, up_.axis([this](double y) { return pixelY(y); }, "  "), up_.caption,
                           {plot_.left - frame.scaled(6) + overhang, plot_.top - frame.down(10)});
    }

private:
    int pixelX(double x) const {
        return static_cast<int>(RoundValue(across_.range.across(plot_, x, false), 0));
    }
    int pixelY(double y) const { return static_cast<int>(RoundValue(up_.range.up(plot_, y, false), 0)); }

    TableLayout layout_;
    CRect plot_;
    Scale across_;
    Scale up_;
};

}  // namespace

void CHuhowaGraph::Draw(CDC* dc) {
    if (!dc) return;
    const GraphFrame frame(*dc, m_bOutputMode);
    frame.drawBackground(m_rect);
    CalcGraphRange();

    const int middle = m_rect.centre().x;
    m_rcPanel[0] = kMargins.plotWithin({m_rect.left, m_rect.top, middle, m_rect.bottom}, m_bOutputMode);
    m_rcPanel[1] = kMargins.plotWithin({middle, m_rect.top, m_rect.right, m_rect.bottom}, m_bOutputMode);

    const int kind =
        m_nKind == kKindOfDriver && m_pDriver ? m_pDriver->m_nHeader[CPercoDriver::kUnsaturatedSet] : m_nKind;
    for (int side = 0; side < kPanels; ++side) {
        const int table = (kind == 0 ? 0 : kPanels) + side;
        Panel(*this, table).drawAxes(frame);
        DrawData(*dc, frame, table);
        const auto [left, top, right, bottom] = m_rcPanel[side];
        dc->Polyline(std::array<CPoint, 3>{{{left, top}, {left, bottom}, {right, bottom}}});
    }
}

void CHuhowaGraph::CalcGraphRange() {
    m_dThetaMin = 0;
    m_dThetaMax = 1;
    // On a logarithmic axis the limits are exponents: -6 to 0 spans 0.000001 to 1.
    m_dKrMin = m_bLog ? -6 : 0;
    m_dKrMax = m_bLog ? 0 : 1;
    m_dPsiMin = m_bLog ? -3 : 0;
    m_dPsiMax = m_bLog ? 3 : 5;
}

void CHuhowaGraph::DrawData(CDC& dc, const GraphFrame& frame, int table) const {
    if (!m_pProp) return;
    const Point2DArray& rows = m_pProp->GetNuvTokuseiData(table);
    const Panel panel(*this, table);
    const CRect& plot = m_rcPanel[table % kPanels];
    const ScopedPen pen(dc, Pen::solid(kCurveColours[table % kPanels]));
    const ScopedBrush brush(dc, Brush::solid(kCurveColours[table % kPanels]));
    // The area is widened at the top and right so that a curve running along those edges is not
    // cut off.
    const ScopedClip clip = frame.clipTo({plot.left, plot.top - 2, plot.right + 1, plot.bottom});
    const auto mark = [&](const Panel::Point& point) {
        if (point.inRange) dc.Rectangle(CRect::around(point.at, frame.scaled(2)));
    };

    // Each pass draws the segment between two neighbouring rows, so a table with fewer than two
    // rows shows nothing.
    for (std::size_t i = 1; i < rows.size(); ++i) {
        const Panel::Point from = panel.pointOf(rows[i - 1]);
        const Panel::Point to = panel.pointOf(rows[i]);
        dc.Line(from.at, to.at);
        // A row on the left edge, or clamped to it, gets no mark as a start, which keeps squares
        // off the axis.
        if (from.at.x > plot.left) mark(from);
        // Rows are marked as the start of a segment, so the last one, which starts none, is marked
        // here.
        if (i + 1 == rows.size()) mark(to);
    }
}

}  // namespace oru
