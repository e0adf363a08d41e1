#pragma once

#include "model/shapes/shape.h"
#include "platform/windows/spreadsheet.h"

namespace oru {

/// A sheet of vertices, x and y in a row, with the decimals of its template (res/point_sheet.h).
/// It grows so that every vertex has a row, and a free one follows.
class PointGrid : public CSpreadSheet7 {
public:
    using CSpreadSheet7::CSpreadSheet7;

    /// Shows the shape's vertices from row 1, and nothing else. The active cell stays.
    void setPoints(const CShape& shape);
    /// Writes a clicked point into a row and makes the next row active.
    void enterPoint(int row, const CDPoint& point);

    /// The points of all rows that have both coordinates.
    CShape points() const;

private:
    CDPoint pointAt(int row) const;
    void setPoint(int row, const CDPoint& point);
};

}  // namespace oru
