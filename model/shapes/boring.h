#pragma once

#include "model/shapes/shape.h"

namespace oru {

/// A borehole: its mouth, then the depths that were logged.
class CSpBoring : public CShape {
public:
    using CShape::CShape;

    ShapeKind WhatKind() const override { return ShapeKind::Boring; }
    std::unique_ptr<CShape> Copy() const override { return std::make_unique<CSpBoring>(*this); }
    void Draw(CDC* dc, ViewInf* view, DrawStyle style = DrawStyle::Own) const override;

    /// The mouth; null for a boring that has not been placed.
    const CDPoint* GetAtXY() const { return GetSize() > 0 && GetAt(0).IsValidPoint() ? &GetAt(0) : nullptr; }
    /// A boring has no rubber band.
    void OnMouseMove(CDC*, ViewInf*, int, CDPoint) {}
};

}  // namespace oru
