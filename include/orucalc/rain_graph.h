#pragma once

#include "model/values/numbers.h"
#include "platform/graphics/device_geometry.h"

namespace oru {

class CDC;
class CPercoDriver;
class GraphFrame;

enum class RainGraphMode { Rainfall = 0, WithSafetyFactor = 1 };

/// Paints the rainfall of a seepage run against time, and the safety factor of each output time.
/// Times and intensities are in the driver's time unit; the settings are its `m_DrawSet`.
class CRainGraph {
public:
    CRect m_rect;                                     ///< the whole graph
    RainGraphMode m_nMode = RainGraphMode::Rainfall;  ///< what is plotted
    bool m_bZoom = false;                             ///< shows only a tenth of the time axis
    int m_nZoomPos = 0;                               ///< where that tenth starts (% of the axis)
    bool m_bOutputMode = false;                       ///< for a fine device whose y grows upwards
    bool m_bShowNow = true;                           ///< marks the current output time
    CPercoDriver* m_pDriver = nullptr;                ///< borrowed

    // As the last Draw left them.
    CRect m_rcGraph;                                            ///< the plot
    double m_dFsMin = kUndefined, m_dFsMax = kUndefined;        ///< undefined without a safety factor
    double m_dRainMin = kUndefined, m_dRainMax = kUndefined;    ///< the rainfall axis
    double m_dTimeMin = kUndefined, m_dTimeMax = kUndefined;    ///< the whole time axis
    double m_dViewMin = kUndefined, m_dViewMax = kUndefined;    ///< the part of it that is shown
    double m_dTimePitch = 0, m_dRainPitch = 0, m_dFsPitch = 0;  ///< between ticks

    /// Takes the driver and the rectangle to paint.
    void SetData(CPercoDriver* driver, CRect rect) {
        m_pDriver = driver;
        m_rect = rect;
    }
    /// Chooses what is plotted.
    void SetMode(RainGraphMode mode) { m_nMode = mode; }
    /// Paints the graph: its background, axes and frame with the selected pen and brush.
    void Draw(CDC* dc);
    /// The times at the two sides of the plot.
    void GetGraphT(double& tMin, double& tMax) const {
        tMin = m_dViewMin;
        tMax = m_dViewMax;
    }
    /// The round tick pitch for an axis of that length.
    static double GetRegularPitch(double value);

private:
    bool showsFs() const { return m_nMode == RainGraphMode::WithSafetyFactor; }

    void CalcGraphRange();
    void calcTimeRange();
    void calcRainRange();
    void calcFsRange();

    void drawTimeAxis(const GraphFrame& frame) const;
    void drawRainAxis(const GraphFrame& frame) const;
    void drawFsAxis(const GraphFrame& frame) const;
    void DrawRainLine(CDC& dc) const;
    void DrawRainBar(CDC& dc) const;
    void DrawFsRate(CDC& dc, const GraphFrame& frame) const;

    int pixelX(double time, bool noClamp = false) const;
    int pixelYr(double rain) const;
    int pixelYf(double fs) const;
};

}  // namespace oru
