#include "model/values/grid_cells.h"

#include <cmath>
#include <limits>

#include "platform/windows/edits.h"

namespace oru {

void SetText(CSpreadSheet7& grid, int column, int row, CString text) {
    grid.setCellText({column, row}, std::move(text));
}

void SetText(CSpreadSheet7& grid, int column, int row, int value) {
    SetText(grid, column, row, format("%d", value));
}

void SetText(CSpreadSheet7& grid, int column, int row, double value, int decimals) {
    const bool defined = std::isfinite(value) && value != CQ_Edit::kEmpty;
    SetText(grid, column, row, defined ? fixedPointText(value, decimals) : CString());
}

double GetText(const CSpreadSheet7& grid, int column, int row, double fallback) {
    return parseEnteredNumber(grid.cellText({column, row})).value_or(fallback);
}

int GetTextInt(const CSpreadSheet7& grid, int column, int row, int fallback) {
    const double value = GetText(grid, column, row, fallback);
    return std::abs(value) <= std::numeric_limits<int>::max() ? static_cast<int>(value) : fallback;
}

void SetLock(CSpreadSheet7& grid, int column1, int row1, int column2, int row2, bool lock) {
    grid.setLocked({{column1, row1}, {column2, row2}}, lock);
}

CellBlock GetRange(const CSpreadSheet7& grid) {
    return grid.selection();
}

void SetBackColor(CSpreadSheet7& grid, int column, int row, COLORREF colour) {
    grid.setBackColour({{column, row}, {column, row}}, colour);
}

COLORREF GetBackColor(const CSpreadSheet7& grid, int column, int row) {
    return grid.backColour({column, row});
}

void SetForeColor(CSpreadSheet7& grid, int column, int row, COLORREF colour) {
    grid.setForeColour({{column, row}, {column, row}}, colour);
}

}  // namespace oru
