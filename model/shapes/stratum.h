#pragma once

#include <memory>
#include <vector>

#include "model/shapes/polygon.h"
#include "model/shapes/stratum_properties.h"

namespace oru {

/// The soil records of a document. Strata share them, so a change to one reaches every stratum of it.
using StratumPropArray = std::vector<std::shared_ptr<CStratumProp>>;

/// A stratum: a polygon of one soil. A copy shares the soil record and keeps the id.
class CSpStratum : public CPolygon {
public:
    using CPolygon::CPolygon;

    unsigned id = 0;  ///< tells the stratum from the others of its document, whatever is cut from it

    ShapeKind WhatKind() const override { return ShapeKind::Stratum; }
    std::unique_ptr<CShape> Copy() const override { return std::make_unique<CSpStratum>(*this); }
    /// Stores the soil with the polygon; a loaded stratum has a record of its own until `bindProp`.
    void Serialize(CArchive& ar) override;
    void Draw(CDC* dc, ViewInf* view, DrawStyle style = DrawStyle::Own) const override;

    /// The soil; a new stratum has a record of its own.
    CStratumProp& prop() { return *prop_; }
    const CStratumProp& prop() const { return *prop_; }
    /// Shares a record, which must not be null; `index` is its place among the document's, or −1.
    void setProp(std::shared_ptr<CStratumProp> record, int index = -1) {
        prop_ = std::move(record);
        propIndex_ = index;
    }
    /// Shares the record at that place, when there is one.
    void bindProp(const StratumPropArray& records);

    double GetPropValue(StratumProperty property) const { return prop_->GetPropValue(property); }
    CString GetPropString(StratumProperty property) const { return prop_->GetPropString(property); }
    COLORREF GetPropColor() const { return prop_->colour; }
    /// Whether the cohesion grows with depth.
    bool UseCoef() const { return prop_->cohesionGrowsWithDepth; }

private:
    std::shared_ptr<CStratumProp> prop_ = std::make_shared<CStratumProp>();
    int propIndex_ = -1;
};

/// The shape as a stratum; null when it is null or of another kind.
inline const CSpStratum* asStratum(const CShape* shape) {
    return shape && shape->WhatKind() == ShapeKind::Stratum ? static_cast<const CSpStratum*>(shape) : nullptr;
}

/// A boundary between strata as it was entered, before the polygons were made.
class CSpStratumLine : public CShape {
public:
    using CShape::CShape;

    ShapeKind WhatKind() const override { return ShapeKind::StratumLine; }
    std::unique_ptr<CShape> Copy() const override { return std::make_unique<CSpStratumLine>(*this); }

protected:
    Pen ownPen() const override;
};

}  // namespace oru
