#pragma once

#include "model/shapes/shape.h"

namespace oru {

/// The groundwater line.
class CSpWaterLevel : public CShape {
public:
    using CShape::CShape;

    ShapeKind WhatKind() const override { return ShapeKind::WaterLevel; }
    std::unique_ptr<CShape> Copy() const override { return std::make_unique<CSpWaterLevel>(*this); }
    void Draw(CDC* dc, ViewInf* view, DrawStyle style = DrawStyle::Own) const override;

    /// Becomes `water`, lowered to the ground wherever it lies above it. False, and no change, when
    /// either has fewer than two points.
    bool CreateFitSuii(const CShape& ground, const CSpWaterLevel& water);

    /// Draws a water surface with the selected pen. Its ▽ mark stands near the left end when the ground
    /// rises to the right and near the right end otherwise, where the water is open.
    static void LineWaterLev(CDC* dc, ViewInf* view, bool rightUpper, double x1, double y1, double x2,
                             double y2);

protected:
    Pen ownPen() const override;
};

}  // namespace oru
