#pragma once

// The model's values in the cells of a sheet. Columns and rows count from 1.

#include "platform/windows/spreadsheet.h"

namespace oru {

void SetText(CSpreadSheet7& grid, int column, int row, CString text);
/// The undefined value empties the cell.
void SetText(CSpreadSheet7& grid, int column, int row, double value, int decimals);

/// The cell's number; `fallback` when it holds none.
double GetText(const CSpreadSheet7& grid, int column, int row, double fallback);

void SetLock(CSpreadSheet7& grid, int column1, int row1, int column2, int row2, bool lock);

void SetBackColor(CSpreadSheet7& grid, int column, int row, COLORREF colour);
COLORREF GetBackColor(const CSpreadSheet7& grid, int column, int row);

}  // namespace oru
