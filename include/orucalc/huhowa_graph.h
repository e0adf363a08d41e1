#pragma once

#include "model/values/numbers.h"
#include "platform/graphics/device_geometry.h"

namespace oru {

class CDC;
class CPercoDriver;
class CStratumProp;
class GraphFrame;

/// Paints the unsaturated characteristics of a soil in two panels: the volumetric water content θ, the
/// relative permeability Kr and the suction −ψ (m) against each other.
class CHuhowaGraph {
public:
    /// The `m_nKind` that follows the driver's choice of tables.
    static constexpr int kKindOfDriver = -1;

    CRect m_rect;                       ///< the whole graph
    bool m_bLog = false;                ///< Kr and −ψ on logarithmic axes
    bool m_bOutputMode = false;         ///< for a fine device whose y grows upwards
    int m_nKind = kKindOfDriver;        ///< 0 for the tables over ψ, 1 for those over θ
    CPercoDriver* m_pDriver = nullptr;  ///< borrowed
    CStratumProp* m_pProp = nullptr;    ///< the soil, borrowed; without one only the axes are drawn

    // As the last Draw left them; the ends of a logarithmic axis are exponents of ten.
    CRect m_rcPanel[2];                                         ///< the left and the right plot
    double m_dThetaMin = kUndefined, m_dThetaMax = kUndefined;  ///< the θ axis
    double m_dPsiMin = kUndefined, m_dPsiMax = kUndefined;      ///< the −ψ axis
    double m_dKrMin = kUndefined, m_dKrMax = kUndefined;        ///< the Kr axis

    /// Takes the driver and the rectangle to paint.
    void SetData(CPercoDriver* driver, CRect rect) {
        m_pDriver = driver;
        m_rect = rect;
    }
    /// Paints the graph: its background and axes with the selected pen and brush.
    void Draw(CDC* dc);

private:
    void CalcGraphRange();
    void DrawData(CDC& dc, const GraphFrame& frame, int table) const;
};

}  // namespace oru
