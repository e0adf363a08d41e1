#pragma once

#include "model/shapes/shape_array.h"
#include "model/shapes/stratum.h"

namespace oru {

/// The ground line, with the strata under it. A copy has copies of the strata.
class CSpTopograph : public CShape {
public:
    using CShape::CShape;

    ShapeKind WhatKind() const override { return ShapeKind::Topograph; }
    std::unique_ptr<CShape> Copy() const override { return std::make_unique<CSpTopograph>(*this); }
    void Serialize(CArchive& ar) override;
    /// The strata, then the line over them.
    void Draw(CDC* dc, ViewInf* view, DrawStyle style = DrawStyle::Own) const override;
    bool DXFSave(CDxfSave* writer, ViewInf* view) const override;

    /// The stratum polygons; null for a ground that has not been given any.
    CShapeArray* GetPolyArray() { return strata_ ? &*strata_ : nullptr; }
    const CShapeArray* GetPolyArray() const { return strata_ ? &*strata_ : nullptr; }
    /// Takes over the stratum polygons; null leaves the ground without any.
    void SetPolyArray(std::unique_ptr<CShapeArray> strata);
    /// Appends a stratum and answers it.
    CSpStratum& addStratum(CSpStratum stratum);

    /// The ground that is left of this one when the work towards a planned ground has come down to a level
    /// (m), with its strata; see docs/construction-stages.md. Null when a ground lacks the strata for it.
    std::unique_ptr<CSpTopograph> CreateLevelLine(const CSpTopograph& plan, double level) const;

protected:
    Pen ownPen() const override;

private:
    std::optional<CShapeArray> strata_;
};

}  // namespace oru
