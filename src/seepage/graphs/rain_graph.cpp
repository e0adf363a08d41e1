/*
 * Plots rainfall against time, with the safety factors of the output times over it on an axis of
 * their own. Each call of Draw works out the axis ranges from the driver's data and its drawing
 * settings, then the plot rectangle, and only then paints. The pixel functions read those stored
 * ranges and m_rcGraph, so neither an axis nor a curve can be drawn before both are set. An
 * undefined m_dFsMin is the sign that there is no safety factor to plot, and Draw then leaves that
 * curve and its axis out.
 */
#include "orucalc/rain_graph.h"

#include <array>

#include "model/cases/case.h"
#include "model/values/value_range.h"
#include "orucalc/perco_driver.h"
#include "seepage/graphs/graph_frame.h"

namespace oru {
namespace {

constexpr PlotMargins kMargins{{44, 22, 44, 34}, 0.1, 0.07, 0.05, 0.11};
// Width of the zoomed view, as a percentage of the whole time axis.
constexpr double kZoomPercent = 10;
/// Safety factors that vary by less get an axis between the neighbouring tenths.
constexpr double kNarrowFsRange = 0.1;

struct UnitCaptions {
    const char* time = "";
    const char* rain = "";
};

// Unit 0 has no time unit, so its rain is a plain amount in mm and not a rate. A unit outside the
// table gives two empty captions.
UnitCaptions unitsOf(const CPercoDriver& driver) {
    constexpr UnitCaptions kUnits[] = {
        {"", "(mm)"}, {"(min)", "(mm/min)"}, {"(h)", "(mm/h)"}, {"(day)", "(mm/day)"}};
    const int unit = driver.m_nHeader[CPercoDriver::kTimeUnit];
    return hasIndex(kUnits, unit) ? kUnits[unit] : UnitCaptions{};
}

/// The first multiple of the pitch above a value: where an automatic axis ends.
double multipleAbove(double value, double pitch) {
    // With a pitch of 5, 12 rounds to 10, which is not above it, so the result is 15; 13 rounds to
    // 15 at once. A value already on a multiple moves on by a whole pitch, 10 to 15, so the
    // largest value stays off the edge of the plot.
    const double nearest = RoundValuePerAny(value, pitch);
    return nearest > value + kAxisTolerance ? nearest : nearest + pitch;
}

// Mirrors multipleAbove through zero: with a pitch of 5, 12 gives 10, and 10 gives 5.
double multipleBelow(double value, double pitch) {
    return -multipleAbove(-value, pitch);
}

// Decides what counts for the axis ranges. It lets negative values through, which isDrawable keeps
// out of the curves.
bool isDefined(const WavePointRec& point) {
    return isvalids(point.time) && isvalids(point.intensity);
}

bool isDrawable(const WavePointRec& point) {
    return point.time >= 0 && point.intensity >= 0;
}

/// The safety factor to plot for an output time: in a search, that of its accepted circle.
std::optional<double> plottedFs(const CPercoDriver& driver, const CPercoResultSuii& result) {
    double fs =
        result.m_dValue[driver.m_bSeismic ? CPercoResultSuii::kMinFsSeismic : CPercoResultSuii::kMinFs];
    // A search may hold many circles, so the stored minimum gives way to the factor of the
    // accepted one. With none accepted the time has no factor, which leaves a gap in the curve.
    if (driver.m_pCase && driver.m_pCase->IsRepeatCaseSetting()) {
        const CRepMeshPoint* accepted = result.GetAcceptData();
        fs = accepted ? accepted->GetFs(driver.m_bSeismic) : kUndefined;
    }
    return isOrdinary(fs) ? std::optional(fs) : std::nullopt;
}

}  // namespace

// The ranges of the axes.

double CRainGraph::GetRegularPitch(double value) {
    return regularPitch(value);
}

void CRainGraph::CalcGraphRange() {
    calcTimeRange();
    calcRainRange();
    calcFsRange();
}

void CRainGraph::calcTimeRange() {
    // Starting from 0 to 0 keeps the origin on the axis, even when the first rain comes later or
    // there is no rain at all.
    ValueRange times{0, 0};
    for (const WavePointRec& point : m_pDriver->m_RainWave) {
        if (isDefined(point)) times.include(point.time);
    }
    // The output times can run past the end of the rain, and the safety factor curve needs room
    // for them.
    if (showsFs()) {
        for (const ResultStepRec& step : m_pDriver->m_Steps) times.include(step.time);
    }

    const DrawPercoSet& settings = m_pDriver->m_DrawSet;
    m_dTimePitch = settings.bFixTime ? settings.dTimePitch : GetRegularPitch(times.high);
    m_dViewMin = m_dTimeMin = times.low;
    m_dViewMax = m_dTimeMax = settings.bFixTime ? settings.dTimeMax : multipleAbove(times.high, m_dTimePitch);
    // m_nZoomPos is the percentage of the full axis at which the view starts. On an axis from 0 to
    // 200, position 30 shows 60 to 80.
    if (m_bZoom) {
        const double length = m_dTimeMax - m_dTimeMin;
        m_dViewMin = m_dTimeMin + length * m_nZoomPos / 100;
        m_dViewMax = m_dTimeMin + length * (m_nZoomPos + kZoomPercent) / 100;
    }
}

void CRainGraph::calcRainRange() {
    ValueRange rain{0, 0};
    for (const WavePointRec& point : m_pDriver->m_RainWave) {
        if (isDefined(point)) rain.include(point.intensity);
    }

    const DrawPercoSet& settings = m_pDriver->m_DrawSet;
    m_dRainPitch = settings.bFixRain ? settings.dRainPitch : GetRegularPitch(rain.high);
    // The range starts at 0, so the minimum falls below 0 only for a negative intensity, and
    // drawRainAxis then draws no axis.
    m_dRainMin = rain.low;
    m_dRainMax = settings.bFixRain ? settings.dRainMax : multipleAbove(rain.high, m_dRainPitch);
}

void CRainGraph::calcFsRange() {
    // Reset before the early returns, so that the range of an earlier paint cannot make Draw plot
    // factors that are gone.
    m_dFsMin = m_dFsMax = kUndefined;
    m_dFsPitch = 0;
    if (!showsFs()) return;

    // Unlike time and rain, this range starts empty, so the axis closes in on the factors and need
    // not reach down to 0.
    ValueRange factors;
    for (const CPercoResultSuii& result : m_pDriver->m_Results) {
        if (const auto fs = plottedFs(*m_pDriver, result)) factors.include(*fs);
    }
    if (factors.empty()) return;

    if (const DrawPercoSet& settings = m_pDriver->m_DrawSet; settings.bFixFs) {
        m_dFsMin = settings.dFsMin;
        // Equal fixed limits would make an empty range, for which drawFsAxis draws nothing.
        m_dFsMax = settings.dFsMax == m_dFsMin ? m_dFsMin + 0.001 : settings.dFsMax;
        m_dFsPitch = settings.dFsPitch;
    } else if (factors.high - factors.low < kNarrowFsRange) {
        // Factors from 1.23 to 1.27 get an axis from 1.2 to 1.3. The tolerance pushes a factor
        // that lies exactly on a tenth to the next one, so the range has a width even when all
        // factors are equal.
        m_dFsMin = CutDownValue(factors.low - kAxisTolerance, 1);
        m_dFsMax = RaiseValue(factors.high + kAxisTolerance, 1);
        m_dFsPitch = GetRegularPitch(m_dFsMax - m_dFsMin);
    } else {
        // The pitch has to come first here, since both limits are multiples of it.
        m_dFsPitch = GetRegularPitch(2 * (factors.high - factors.low));
        m_dFsMin = multipleBelow(factors.low, m_dFsPitch);
        m_dFsMax = multipleAbove(factors.high, m_dFsPitch);
    }
}

int CRainGraph::pixelX(double time, bool noClamp) const {
    return static_cast<int>(AxisRange{m_dViewMin, m_dViewMax}.across(m_rcGraph, time, noClamp));
}

// Rain is held within the plot, while pixelYf lets a factor fall outside it and leaves the cutting
// to the clip of DrawFsRate.
int CRainGraph::pixelYr(double rain) const {
    return static_cast<int>(AxisRange{m_dRainMin, m_dRainMax}.up(m_rcGraph, rain, false));
}

int CRainGraph::pixelYf(double fs) const {
    return static_cast<int>(AxisRange{m_dFsMin, m_dFsMax}.up(m_rcGraph, fs, true));
}

// Painting.

void CRainGraph::Draw(CDC* dc) {
    if (!dc || !m_pDriver) return;
    const GraphFrame frame(*dc, m_bOutputMode);
    frame.drawBackground(m_rect);
    // The pixel functions depend on this and on the next line, so both stay ahead of all axes and
    // curves.
    CalcGraphRange();
    m_rcGraph = kMargins.plotWithin(m_rect, m_bOutputMode);

    const DrawPercoSet& settings = m_pDriver->m_DrawSet;
    if (settings.bShowTimeScale) drawTimeAxis(frame);
    if (settings.bShowRainScale) drawRainAxis(frame);
    {
        // The block ends the clip and the rain pen before the border is drawn over the edges of
        // the rain.
        const ScopedClip clip = frame.clipTo(m_rcGraph);
        const ScopedPen pen(*dc, Pen::solid(settings.crRain));
        settings.bRainBar ? DrawRainBar(*dc) : DrawRainLine(*dc);
    }
    const auto [left, top, right, bottom] = m_rcGraph;
    dc->Polyline(
        std::array<CPoint, 5>{{{left, top}, {right, top}, {right, bottom}, {left, bottom}, {left, top}}});
    if (isvalids(m_dFsMin)) DrawFsRate(*dc, frame);
}

void CRainGraph::drawTimeAxis(const GraphFrame& frame) const {
    if (m_dTimeMin == m_dTimeMax) return;
    // When zoomed, the pitch for the full axis would be too coarse for a tenth of it, so it is
    // chosen from a fifth of the length.
    const double pitch = m_bZoom ? GetRegularPitch((m_dTimeMax - m_dTimeMin) / 5) : m_dTimePitch;
    // With one decimal, ticks less than 0.1 apart could carry the same label.
    const Axis axis{AxisRange{m_dViewMin, m_dViewMax}.ticks(pitch),
                    [this](double time) { return pixelX(time); }, decimalLabels(pitch < 0.1 ? 2 : 1)};
    frame.drawBottomAxis(m_rcGraph, axis, format("時間%s", unitsOf(*m_pDriver).time), m_rcGraph.right);
}

void CRainGraph::drawRainAxis(const GraphFrame& frame) const {
    const AxisRange range{m_dRainMin, m_dRainMax};
    if (range.empty() || range.min < 0) return;
    const Axis axis{range.ticksFrom(range.min, m_dRainPitch), [this](double rain) { return pixelYr(rain); },
                    decimalLabels(1)};
    const CString caption = format("降雨量%s", unitsOf(*m_pDriver).rain);
    // The safety factor has the left side when it is shown, so rain moves to the right. This hangs
    // on showsFs() and not on whether a factor was found.
    if (showsFs()) return frame.drawRightAxis(m_rcGraph, axis, caption);
    frame.drawLeftAxis(m_rcGraph, axis, caption,
                       {m_rcGraph.left + frame.scaled(42), m_rcGraph.top - frame.down(6)});
}

void CRainGraph::drawFsAxis(const GraphFrame& frame) const {
    const AxisRange range{m_dFsMin, m_dFsMax};
    if (range.empty()) return;
    const Axis axis{range.ticksFrom(range.min, m_dFsPitch), [this](double fs) { return pixelYf(fs); },
                    decimalLabels(3)};
    frame.drawLeftAxis(m_rcGraph, axis, "安全率",
                       {m_rcGraph.left - frame.scaled(3), m_rcGraph.top - frame.down(6)});
}

// Draws rain as steps, since a point gives the intensity up to its time. Points (10, 5) and (20,
// 3) give a level line at 5 from the left edge to 10, a drop to 3 there, and a level line to 20.
void CRainGraph::DrawRainLine(CDC& dc) const {
    std::vector<CPoint> line;
    double lastTime = 0;
    for (const WavePointRec& point : m_pDriver->m_RainWave) {
        if (!isDrawable(point)) continue;
        const int y = pixelYr(point.intensity);
        line.push_back({line.empty() ? m_rcGraph.left : line.back().x, y});
        line.push_back({pixelX(point.time), y});
        lastTime = point.time;
    }
    if (line.empty()) return;
    // Brings the line down to the base where the rain ends. If the last time lies beyond the view,
    // the rain goes on past the edge and no end may be shown.
    if (lastTime <= m_dViewMax) line.push_back({line.back().x, m_rcGraph.bottom});
    dc.Polyline(line);
}

void CRainGraph::DrawRainBar(CDC& dc) const {
    // The brush only fills the bars; their outline comes from the pen that Draw has selected.
    const ScopedBrush brush(dc, Brush::solid(m_pDriver->m_DrawSet.crRain));
    double start = 0;
    for (const WavePointRec& point : m_pDriver->m_RainWave) {
        if (!isDrawable(point) || point.intensity > m_dRainMax) continue;
        dc.Rectangle(CRect::between({pixelX(start), m_rcGraph.bottom},
                                    {pixelX(point.time), pixelYr(point.intensity)}));
        start = point.time;
    }
}

void CRainGraph::DrawFsRate(CDC& dc, const GraphFrame& frame) const {
    const CPercoDriver& driver = *m_pDriver;
    if (driver.m_DrawSet.bShowFsScale) drawFsAxis(frame);

    const auto [left, top, right, bottom] = m_rcGraph;
    // One pixel more at the bottom keeps a curve visible that runs along the lower edge.
    const ScopedClip clip = frame.clipTo({left, top, right, bottom + 1});
    const ScopedPen curve(dc, Pen::solid(driver.m_DrawSet.crFs));
    // Results and steps belong together by index, and the lists can differ in length, for instance
    // when only the results were cleared.
    const int times = std::min(countOf(driver.m_Results), countOf(driver.m_Steps));
    std::optional<CPoint> previous;
    for (int i = 0; i < times; ++i) {
        std::optional<CPoint> point;
        if (const auto fs = plottedFs(driver, driver.m_Results[i])) {
            point = CPoint{pixelX(driver.m_Steps[i].time, true), pixelYf(*fs)};
        }
        // A time without a factor breaks the curve: 1.3, none, 1.2, 1.1 gives a single segment,
        // from the third time to the fourth.
        if (previous && point) dc.Line(*previous, *point);
        previous = point;
    }

    // The marker needs a current step that has both a result and a time.
    if (!m_bShowNow || driver.m_nCurStep < 0 || driver.m_nCurStep >= times) return;
    const ScopedPen now(dc, Pen::dotted(driver.m_DrawSet.crFs));
    const int x = pixelX(driver.m_Steps[driver.m_nCurStep].time, true);
    dc.Line({x, top}, {x, bottom});
}

}  // namespace oru
