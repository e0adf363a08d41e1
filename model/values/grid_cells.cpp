/*
 * Passes the model's numbers and colours to and from sheet cells, leaving the number format to
 * CQ_Edit so that cells and numeric edits agree.
 */
#include "model/values/grid_cells.h"

#include "platform/base/number_text.h"
#include "platform/windows/edits.h"

namespace oru {

void SetText(CSpreadSheet7& grid, int column, int row, CString text) {
    grid.setCellText({column, row}, std::move(text));
}

void SetText(CSpreadSheet7& grid, int column, int row, double value, int decimals) {
    SetText(grid, column, row, CQ_Edit::textOf(value, decimals));
}

double GetText(const CSpreadSheet7& grid, int column, int row, double fallback) {
    // Text that does not parse as a number, like an empty cell, ends in `fallback`.
    return parseEnteredNumber(grid.cellText({column, row})).value_or(fallback);
}

double GetTextAsShown(const CSpreadSheet7& grid, int column, int row, double shown, int decimals) {
    // With 1.23456 shown to two decimals, a cell still reading 1.23 gives back 1.23456, so an
    // untouched cell loses no digits.
    return CQ_Edit::readsAs(grid.cellText({column, row}), shown, decimals)
               ? shown
               : GetText(grid, column, row, CQ_Edit::kEmpty);
}

void SetLock(CSpreadSheet7& grid, int column1, int row1, int column2, int row2, bool lock) {
    grid.setLocked({{column1, row1}, {column2, row2}}, lock);
}

void SetBackColor(CSpreadSheet7& grid, int column, int row, COLORREF colour) {
    // The sheet colours ranges, so one cell is a range with equal corners.
    grid.setBackColour({{column, row}, {column, row}}, colour);
}

COLORREF GetBackColor(const CSpreadSheet7& grid, int column, int row) {
    return grid.backColour({column, row});
}

}  // namespace oru
