#pragma once

// The model's values in the cells of a sheet. Columns and rows count from 1.

#include "platform/windows/spreadsheet.h"

namespace oru {

void SetText(CSpreadSheet7& grid, int column, int row, CString text);
/// The undefined value empties the cell.
void SetText(CSpreadSheet7& grid, int column, int row, double value, int decimals);

/// The cell's number; `fallback` when it holds none.
double GetText(const CSpreadSheet7& grid, int column, int row, double fallback);
/// The number of a cell that SetText() showed `shown` with that many decimals: as in a numeric edit, `shown`
/// itself, unrounded, while the cell still reads as it was shown; else the cell's number or the undefined
/// value.
double GetTextAsShown(const CSpreadSheet7& grid, int column, int row, double shown, int decimals);

void SetLock(CSpreadSheet7& grid, int column1, int row1, int column2, int row2, bool lock);

void SetBackColor(CSpreadSheet7& grid, int column, int row, COLORREF colour);
COLORREF GetBackColor(const CSpreadSheet7& grid, int column, int row);

}  // namespace oru
