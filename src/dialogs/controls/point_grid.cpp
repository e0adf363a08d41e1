#include "orucalc/point_grid.h"

#include "model/values/grid_cells.h"

namespace oru {

void PointGrid::setPoints(const CShape& shape) {
    clear(allCells());
    ensureRows(shape.GetSize() + 1);
    for (int row = 1; const CDPoint& point : shape.points()) setPoint(row++, point);
}

void PointGrid::enterPoint(int row, const CDPoint& point) {
    ensureRows(row + 1);
    setPoint(row, point);
    setActiveCell({1, row + 1});
}

CShape PointGrid::points() const {
    CShape shape;
    for (int row = 1; row <= rowCount(); ++row) {
        if (const CDPoint point = pointAt(row); point.IsValidPoint()) shape.Add(point);
    }
    return shape;
}

CShape PointGrid::leadingPoints() const {
    CShape shape;
    for (int row = 1; pointAt(row).IsValidPoint(); ++row) shape.Add(pointAt(row));
    return shape;
}

CDPoint PointGrid::pointAt(int row) const {
    return {GetText(*this, 1, row, kUndefined), GetText(*this, 2, row, kUndefined)};
}

void PointGrid::setPoint(int row, const CDPoint& point) {
    SetText(*this, 1, row, point.x, column(1).decimals);
    SetText(*this, 2, row, point.y, column(2).decimals);
}

}  // namespace oru
