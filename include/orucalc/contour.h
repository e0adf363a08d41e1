#pragma once

#include "model/shapes/shape.h"
#include "orucalc/value_code.h"
#include "platform/graphics/colour.h"

namespace oru {

/// The segment of one contour line within one cell of a result grid.
class CContour : public CShape {
public:
    /// Whether the searched ground rises to the right; it decides how an ambiguous cell is split.
    static inline bool bRightup = true;
    /// The item of the contours drawn last; it chooses the colour scale of DXFSave.
    static inline ResultItem key = ResultItem::SafetyFactor;

    double value = 0;          ///< the contour level
    COLORREF colour = kBlack;  ///< its gradation colour

    using CShape::CShape;
    std::unique_ptr<CShape> Copy() const override { return std::make_unique<CContour>(*this); }
    /// Draws the segment in its colour, whatever the style.
    void Draw(CDC* dc, ViewInf* view, DrawStyle style = DrawStyle::Own) const override;
    /// Writes it in a colour derived from its level; false without points or when that fails.
    bool DXFSave(CDxfSave* writer, ViewInf* view) const override;
};

}  // namespace oru
