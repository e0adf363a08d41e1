#pragma once

#include "platform/graphics/device_context.h"

namespace oru {

class CArcCase;

/// The c - tan φ graph of a back analysis. Each trial circle is the line of the strengths at which it has
/// the assumed safety factor, so no circle falls below that factor at a point above all the lines.
/// Call the three operations in their order.
class CRepeatCFaiGraph {
public:
    virtual ~CRepeatCFaiGraph() = default;

    /// Fits the graph into an area, with axes for these largest values (-, kN/m²); unless both are above 0,
    /// nothing is painted. An area whose top exceeds its bottom is on paper: y grows upwards, in fine units.
    void SetClientArea(CDC* dc, CRect area, double maxTanPhi, double maxC);
    /// Paints the frame with the selected pen and brush, and then the grid and the scales.
    void PaintFrame(CDC* dc) const;
    /// Paints the line of each listed result, and the strength chosen.
    void PaintData(CDC* dc, const CArcCase* arcCase) const;

private:
    bool hasAxes() const;
    bool isOnPaper() const { return down_ < 0; }
    int xOf(double tanPhi) const;
    int yOf(double c) const;
    void paintCohesionAxis(CDC& dc) const;
    void paintFrictionAxis(CDC& dc) const;

    double tanPhiEnd_ = 0;
    double cohesionEnd_ = 0;
    CRect frame_;
    int down_ = 1;  ///< the sign of a step down the device
    int fontHeight_ = 0;
};

}  // namespace oru
