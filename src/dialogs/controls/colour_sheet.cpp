/*
 * Keeps one colour to a row as the background of the first column, with no second copy, and opens
 * the chooser on a double click there.
 */
#include "model/values/grid_cells.h"
#include "orucalc/colour_controls.h"
#include "platform/windows/desktop.h"

namespace oru {
namespace {

constexpr int kColourColumn = 1;

}  // namespace

ColourSheet::ColourSheet(CDialog& dialog, int id) : CSpreadSheet7(dialog, id) {
    onDoubleClick = [this](Cell cell) { choose(cell); };
}

COLORREF ColourSheet::colour(int row) const {
    return GetBackColor(*this, kColourColumn, row);
}

void ColourSheet::setColour(int row, COLORREF colour) {
    SetBackColor(*this, kColourColumn, row, colour);
}

void ColourSheet::choose(Cell cell) {
    if (cell.column != kColourColumn || cell.row <= 0) return;
    const Watch alive(*this);
    const std::optional<COLORREF> chosen = chooseColour(colour(cell.row));
    // Cancelling, or losing the sheet while the chooser is open, ends here without raising
    // onChoose.
    if (!chosen || !alive) return;
    setColour(cell.row, *chosen);
    raise(onChoose);
}

}  // namespace oru
