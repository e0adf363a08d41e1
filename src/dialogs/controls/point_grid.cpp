/*
 * Shows a shape's points one to a row and rebuilds a shape from the rows. Coordinates are written
 * with the column's decimals, so a point read back can differ from the one put in.
 */
#include "orucalc/point_grid.h"

#include "model/values/grid_cells.h"

namespace oru {
namespace {

constexpr int kXColumn = 1;
constexpr int kYColumn = 2;

}  // namespace

void PointGrid::setPoints(const CShape& shape) {
    clear(allCells());
    // Leaves at least one blank row below the points for the next entry.
    ensureRows(shape.GetSize() + 1);
    for (int row = 1; const CDPoint& point : shape.points()) setPoint(row++, point);
}

void PointGrid::enterPoint(int row, const CDPoint& point) {
    ensureRows(row + 1);
    setPoint(row, point);
    setActiveCell({kXColumn, row + 1});
}

CShape PointGrid::points() const {
    CShape shape;
    for (int row = 1; row <= rowCount(); ++row) {
        // Rows without a valid point are skipped, so gaps close up.
        if (const CDPoint point = pointAt(row); point.IsValidPoint()) shape.Add(point);
    }
    return shape;
}

CDPoint PointGrid::pointAt(int row) const {
    return {GetText(*this, kXColumn, row, kUndefined), GetText(*this, kYColumn, row, kUndefined)};
}

void PointGrid::setPoint(int row, const CDPoint& point) {
    SetText(*this, kXColumn, row, point.x, column(kXColumn).decimals);
    SetText(*this, kYColumn, row, point.y, column(kYColumn).decimals);
}

}  // namespace oru
