#pragma once

#include "model/shapes/shape.h"
#include "platform/graphics/colour.h"

namespace oru {

/// A closed, painted shape. It may run either way round, with or without its first vertex repeated.
class CPolygon : public CShape {
public:
    using CShape::CShape;

    std::unique_ptr<CShape> Copy() const override { return std::make_unique<CPolygon>(*this); }
    bool isClosed() const override { return true; }
    void Serialize(CArchive& ar) override;
    /// The same layout, but loading keeps a vertex that is not a finite number, as storing does: for an area
    /// that only marks places, so that a document with such a vertex opens again.
    void SerializeAnyVertex(CArchive& ar);

    COLORREF GetPaintColor() const { return paintColour_; }
    void SetPaintColor(COLORREF colour) { paintColour_ = colour; }

    /// Fills the polygon with its paint colour; DrawStyle::Own also outlines it. A triangle of paint
    /// colour 0 whose vertices carry colours in their flags shades from one to the other.
    void Draw(CDC* dc, ViewInf* view, DrawStyle style = DrawStyle::Own) const override;

protected:
    Pen ownPen() const override;
    void paint(CDC& dc, const ViewInf& view, COLORREF colour, DrawStyle style) const;

private:
    COLORREF paintColour_ = 0;
};

}  // namespace oru
