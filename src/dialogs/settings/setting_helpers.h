#pragma once

// What the setting dialogs do alike with their sheets and their windows.

#include <memory>

#include "model/values/grid_cells.h"

namespace oru {

inline void showLength(CSpreadSheet7& sheet, Cell cell, double length) {
    SetText(sheet, cell.column, cell.row, length, sheet.column(cell.column).decimals);
}

/// An empty cell is 0.
inline double lengthIn(const CSpreadSheet7& sheet, Cell cell) {
    return GetText(sheet, cell.column, cell.row, 0);
}

/// A dialog bound to its object and still hidden; null in a host without windows.
template <class Dialog, class Setting>
std::unique_ptr<Dialog> createFor(Setting& setting) {
    auto dialog = std::make_unique<Dialog>();
    dialog->SetData(&setting);
    return dialog->Create() ? std::move(dialog) : nullptr;
}

}  // namespace oru
