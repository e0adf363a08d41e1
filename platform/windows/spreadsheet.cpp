/*
 * The sheet stores its cells as rows of text, colours and a lock, addressed from 1, and changes
 * them for code, keyboard and clipboard. User input passes isEditable() and then asEntered(),
 * which brings it to the column's form. Typed text that fails is kept apart in refusals_, beside
 * the cell's unchanged text, and commit() fails while one remains. Changes to rows must therefore
 * move or drop refusals along with the cells. Blocks are clipped to the sheet when they are used,
 * so callers may pass ones that reach beyond it.
 */
#include "platform/windows/spreadsheet.h"

#include <algorithm>

#include "platform/base/number_text.h"
#include "platform/windows/desktop.h"
#include "platform/windows/edits.h"

namespace oru {
namespace {

// Starts with one part, so n separators give n + 1 parts: "a\t\tb" gives three, the middle one
// empty, and empty text gives one empty part.
std::vector<CString> split(std::string_view text, char separator) {
    std::vector<CString> parts(1);
    for (const char c : text) {
        if (c == separator) {
            parts.emplace_back();
        } else {
            parts.back() += c;
        }
    }
    return parts;
}

std::vector<CString> linesOf(const CString& text) {
    auto lines = split(replaceAll(text, "\r\n", "\n"), '\n');
    // A final line break ends the last line and starts no new one. copy() writes such a break, so
    // two copied rows come back as two lines. Empty text gives no lines.
    if (lines.back().empty()) lines.pop_back();
    return lines;
}

}  // namespace

// Size

void CSpreadSheet7::setRowCount(int count) {
    // A negative count empties the sheet. Refusals below the new end go too, or commit() would
    // keep failing over cells that the user cannot reach.
    rows_.resize(static_cast<std::size_t>(std::max(count, 0)), emptyRow());
    std::erase_if(refusals_, [this](const Refusal& refusal) { return refusal.cell.row > rowCount(); });
    refresh();
}

void CSpreadSheet7::ensureRows(int count) {
    if (count > rowCount()) setRowCount(count);
}

void CSpreadSheet7::growPast(int row) {
    if (description().isGrowing) ensureRows(row + 1);
}

// The distance from the match to rend() is the row's number from 1: with row 3 of 5 the last
// filled, it is 3. A sheet without text gives 0. Colours and locks do not count as filling.
int CSpreadSheet7::lastFilledRow() const {
    const auto isFilled = [](const Row& row) {
        return std::ranges::any_of(row, [](const Contents& cell) { return !cell.text.empty(); });
    };
    return static_cast<int>(rows_.rend() - std::find_if(rows_.rbegin(), rows_.rend(), isFilled));
}

void CSpreadSheet7::insertRows(int row, int count) {
    if (row < 1 || row > rowCount() || count < 1) return;
    const int before = rowCount();
    rows_.insert(rows_.begin() + row - 1, static_cast<std::size_t>(count), emptyRow());
    moveRefusals(row, 0, count);
    // Empty rows pushed past the old end are cut off, filled ones are kept. Inserting 2 rows near
    // the top of 10 gives 10 rows again if the last text was in row 4, but 12 if it was in row 10.
    setRowCount(std::max(before, lastFilledRow()));
}

void CSpreadSheet7::deleteRows(int row, int count) {
    if (row < 1 || row > rowCount() || count < 1) return;
    const int before = rowCount();
    const auto first = rows_.begin() + row - 1;
    // Deleting 5 rows from row 8 of 10 removes only 3. setRowCount() then adds empty rows at the
    // bottom, so the sheet keeps its size.
    const int deleted = std::min(count, before - row + 1);
    rows_.erase(first, first + deleted);
    moveRefusals(row, deleted, -deleted);
    setRowCount(before);
}

// Numbers start at 1. at() throws for 0 as well, because the subtraction wraps to a huge index.
const ui::SheetColumn& CSpreadSheet7::column(int number) const {
    return columns_.at(static_cast<std::size_t>(number - 1));
}

void CSpreadSheet7::setHeading(int column, CString heading) {
    columns_.at(static_cast<std::size_t>(column - 1)).heading = std::move(heading);
    refresh();
}

// Contents and looks

bool CSpreadSheet7::contains(Cell cell) const {
    return cell.column >= 1 && cell.column <= columnCount() && cell.row >= 1 && cell.row <= rowCount();
}

// A cell outside the sheet reads as default contents, so the getters need no check of their own.
const CSpreadSheet7::Contents& CSpreadSheet7::at(Cell cell) const {
    static const Contents outside;
    return contains(cell) ? rows_[cell.row - 1][cell.column - 1] : outside;
}

// A block wholly outside comes back with its last cell before its first, and loops over it do
// nothing.
CellBlock CSpreadSheet7::clipped(const CellBlock& block) const {
    return {{std::max(block.first.column, 1), std::max(block.first.row, 1)},
            {std::min(block.last.column, columnCount()), std::min(block.last.row, rowCount())}};
}

void CSpreadSheet7::change(const CellBlock& block, const std::function<void(Contents&)>& action) {
    const auto [first, last] = clipped(block);
    for (int row = first.row; row <= last.row; ++row) {
        for (int number = first.column; number <= last.column; ++number) action(rows_[row - 1][number - 1]);
    }
    refresh();
}

CString CSpreadSheet7::cellText(Cell cell) const {
    return at(cell).text;
}

void CSpreadSheet7::setCellText(Cell cell, CString text) {
    forgetRefusals({cell, cell});
    // The block is a single cell, so the action runs at most once and may move the text away.
    change({cell, cell}, [&](Contents& contents) { contents.text = std::move(text); });
}

void CSpreadSheet7::clear(const CellBlock& block) {
    forgetRefusals(block);
    change(block, [](Contents& contents) {
        if (!contents.locked) contents.text.clear();
    });
}

bool CSpreadSheet7::isLocked(Cell cell) const {
    return at(cell).locked;
}

void CSpreadSheet7::setLocked(const CellBlock& block, bool locked) {
    if (locked) forgetRefusals(block);  // the user can no longer mend them
    change(block, [=](Contents& contents) { contents.locked = locked; });
}

void CSpreadSheet7::setLockedColour(COLORREF colour) {
    lockedColour_ = colour;
    refresh();
}

COLORREF CSpreadSheet7::backColour(Cell cell) const {
    return isLocked(cell) && lockedColour_ ? *lockedColour_ : at(cell).back;
}

void CSpreadSheet7::setBackColour(const CellBlock& block, COLORREF colour) {
    change(block, [=](Contents& contents) { contents.back = colour; });
}

COLORREF CSpreadSheet7::foreColour(Cell cell) const {
    return at(cell).fore;
}

void CSpreadSheet7::setForeColour(const CellBlock& block, COLORREF colour) {
    change(block, [=](Contents& contents) { contents.fore = colour; });
}

void CSpreadSheet7::setHeadingColour(std::optional<COLORREF> colour) {
    headingColour_ = colour;
    refresh();
}

void CSpreadSheet7::setLineColour(std::optional<COLORREF> colour) {
    lineColour_ = colour;
    refresh();
}

// Selection

Cell CSpreadSheet7::activeCell() const {
    // Rows may have gone since the cell was chosen, so the row is pulled up to the last one.
    const Cell cell{active_.column, std::min(active_.row, rowCount())};
    return contains(cell) ? cell : Cell{};
}

void CSpreadSheet7::setActiveCell(Cell cell) {
    select(contains(cell) ? CellBlock{cell, cell} : CellBlock{});
}

CellBlock CSpreadSheet7::selection() const {
    const CellBlock block = clipped(selection_);
    return contains(block.first) && contains(block.last) ? block : CellBlock{activeCell(), activeCell()};
}

// The block is stored as given. selection() clips it at each reading, so it follows later changes
// in the number of rows.
void CSpreadSheet7::select(const CellBlock& block) {
    active_ = block.first;
    selection_ = block;
    refresh();
}

// The clipboard

void CSpreadSheet7::copy() const {
    const auto [first, last] = selection();
    if (!contains(first)) return;
    CString text;
    for (int row = first.row; row <= last.row; ++row) {
        for (int number = first.column; number <= last.column; ++number) {
            text += cellText({number, row}) + (number < last.column ? '\t' : '\n');
        }
    }
    putOnClipboard(text);
}

void CSpreadSheet7::cut() {
    // Copying comes first, while the texts are still there. Cells that cannot be edited are copied
    // but not cleared.
    copy();
    clearEditable(selection());
}

void CSpreadSheet7::clearEditable(const CellBlock& block) {
    for (int number = block.first.column; number <= block.last.column; ++number) {
        // Editability belongs to the column, so the block is cleared column by column; clear()
        // itself spares locked cells. The test for 1 keeps column() from throwing when no cell is
        // active.
        if (number >= 1 && column(number).editable)
            clear({{number, block.first.row}, {number, block.last.row}});
    }
}

void CSpreadSheet7::paste() {
    const Cell start = selection().first;
    if (!contains(start)) return;
    const auto lines = linesOf(clipboardText());
    // Rows must exist before the loop fills them. Two lines pasted at row 3 end in row 4, so a
    // growing sheet gets at least 5 rows.
    growPast(start.row - 1 + static_cast<int>(lines.size()));

    for (Cell cell = start; const CString& line : lines) {
        for (const CString& text : split(line, '\t')) {
            // Text for a cell that cannot be edited or does not accept it is dropped without a
            // refusal. The column still advances, so the texts after it land where they belong.
            const auto entered = isEditable(cell) ? asEntered(cell, text) : std::nullopt;
            if (entered) {
                rows_[cell.row - 1][cell.column - 1].text = *entered;
                forgetRefusals({cell, cell});
            }
            ++cell.column;
        }
        cell = {start.column, cell.row + 1};
    }
    refresh();
}

// The user

bool CSpreadSheet7::isEditable(Cell cell) const {
    return contains(cell) && column(cell.column).editable && !isLocked(cell);
}

// Answers the text in the form the column stores, or nothing when a number cannot be read. Empty
// text passes for every kind, and a check cell takes anything but "1" as "0".
std::optional<CString> CSpreadSheet7::asEntered(Cell cell, const CString& text) const {
    const ui::SheetColumn& kind = column(cell.column);
    if (kind.kind == ui::SheetColumn::Kind::Text || text.empty()) return text;
    if (kind.kind == ui::SheetColumn::Kind::Check) return text == "1" ? "1" : "0";
    const auto number = parseEnteredNumber(text);
    if (!number) return {};
    return fixedPointText(*number, kind.decimals);
}

void CSpreadSheet7::userEntered(Cell cell, const CString& text) {
    if (!isEditable(cell)) return;
    // Text equal to what is stored is not converted, so a number set from code with more decimals
    // survives being entered again unchanged.
    const auto entered = text == cellText(cell) ? text : asEntered(cell, text);
    if (!entered) return refuse(cell, text);
    // This comes before the test for a change: typing the stored text again must also end the
    // refusal, though it raises no onChange.
    if (refusalAt(cell)) {
        forgetRefusals({cell, cell});
        refresh();
    }
    if (*entered == cellText(cell)) return;
    setCellText(cell, *entered);
    // The sheet grows before the event, so a handler already finds the free row.
    growPast(cell.row);
    raise(onChange, cell);
}

// Refused entries

const CSpreadSheet7::Refusal* CSpreadSheet7::refusalAt(Cell cell) const {
    const auto found = std::ranges::find(refusals_, cell, &Refusal::cell);
    return found == refusals_.end() ? nullptr : &*found;
}

CString CSpreadSheet7::shownText(Cell cell) const {
    const Refusal* refusal = refusalAt(cell);
    return refusal ? refusal->text : cellText(cell);
}

CString CSpreadSheet7::complaint(Cell cell) const {
    // A sheet's number cells take any finite number.
    return refusalAt(cell) ? CQ_Edit::complaintAbout(CQ_Edit::kEmpty, -CQ_Edit::kEmpty) : CString();
}

void CSpreadSheet7::refuse(Cell cell, const CString& text) {
    // Keeps at most one refusal for a cell, the latest.
    forgetRefusals({cell, cell});
    refusals_.push_back({cell, text});
    refresh();
}

void CSpreadSheet7::moveRefusals(int row, int count, int shift) {
    // Erasing must come before shifting. Deleting rows 3 and 4 drops their refusals and then moves
    // one from row 5 to row 3, where a later erase would take it. An insertion passes a count of 0
    // and drops none.
    std::erase_if(refusals_, [=](const Refusal& refusal) {
        return refusal.cell.row >= row && refusal.cell.row < row + count;
    });
    for (Refusal& refusal : refusals_) {
        if (refusal.cell.row >= row) refusal.cell.row += shift;
    }
}

// Does not refresh; callers do so afterwards.
void CSpreadSheet7::forgetRefusals(const CellBlock& block) {
    std::erase_if(refusals_, [&](const Refusal& refusal) {
        const Cell cell = refusal.cell;
        return cell.column >= block.first.column && cell.column <= block.last.column &&
               cell.row >= block.first.row && cell.row <= block.last.row;
    });
}

bool CSpreadSheet7::commit() {
    const Watch alive(*this);
    Control::commit();  // the entry still in the cell's editor
    // Control::commit() may end with this sheet gone, so `alive` is tested before any member is
    // touched.
    if (!alive || refusals_.empty()) return true;
    refresh();  // tells the user again
    return false;
}

void CSpreadSheet7::revert() {
    // Accepted entries are already in the cells and stay; only refused ones are undone.
    refusals_.clear();
    refresh();
}

// The user

void CSpreadSheet7::userToggled(Cell cell) {
    if (!isEditable(cell) || !beginUserAction()) return;
    setChecked(cell, !isChecked(cell));
    raise(onCheck, cell);
}

void CSpreadSheet7::userSelected(Cell active, const CellBlock& block) {
    // Read before active_ is overwritten. The event comes last, so a handler sees the new
    // selection, and enlarging a block around the same active cell raises nothing.
    const Cell left = activeCell();
    active_ = active;
    selection_ = block;
    if (active != left) raise(onLeaveCell, left, active);
}

void CSpreadSheet7::userAskedForMenu(CPoint at) {
    if (beginUserAction()) raise(onContextMenu, at);
}

void CSpreadSheet7::userPressedKey(Key key) {
    switch (key) {
        case Key::Delete: return editByKey(onDeleteKey, [this] { clearEditable(selection()); });
        case Key::Insert: return raise(onInsertKey);
        case Key::Cut: return editByKey(onCutKey, [this] { cut(); });
        case Key::Copy: return copy();
        case Key::Paste: return editByKey(onPasteKey, [this] { paste(); });
    }
}

// A handler replaces the usual action and its onChange as well. Otherwise one onChange, naming the
// first selected cell, stands for the whole block, so a listener must not assume that only this
// cell changed.
void CSpreadSheet7::editByKey(const Event<>& handler, const std::function<void()>& usualAction) {
    if (handler) return raise(handler);
    usualAction();
    raise(onChange, selection().first);
}

}  // namespace oru
