#pragma once

#include <optional>
#include <vector>

#include "platform/windows/control.h"

namespace oru {

/// A cell of a sheet, counted from 1; {0, 0} is none.
struct Cell {
    int column = 0;
    int row = 0;

    friend bool operator==(const Cell&, const Cell&) = default;
};

/// The cells from one corner to the other, both included.
struct CellBlock {
    Cell first;
    Cell last;

    friend bool operator==(const CellBlock&, const CellBlock&) = default;
};

/// A grid of cells, each holding text; a check cell holds "1" or "0". Its template gives the columns.
/// A cell outside the sheet reads as empty and ignores what is written to it.
/// An entry that a number cell refuses stays on show, marked, and keeps its old text until the user mends
/// it or code rewrites the cell; while one stands, the dialog can only be cancelled, as with a CQ_Edit.
class CSpreadSheet7 : public Control {
public:
    using Control::Control;

    Event<Cell> onChange;           ///< the user has changed that cell, or a block that starts there
    Event<Cell> onCheck;            ///< the user has switched a check cell
    Event<Cell, Cell> onLeaveCell;  ///< from, to; to none when the sheet loses the focus
    Event<Cell> onMouseDown;        ///< on a heading, its column or row is 0
    Event<Cell> onDoubleClick;
    Event<CPoint> onContextMenu;  ///< in screen coordinates

    // Keys, outside a cell's editor. A handler replaces the usual action, which ends with onChange.
    Event<> onDeleteKey;  ///< usually clears the selection
    Event<> onInsertKey;  ///< usually nothing
    Event<> onCutKey;
    Event<> onPasteKey;

    // Size.
    int columnCount() const { return static_cast<int>(columns_.size()); }
    int rowCount() const { return static_cast<int>(rows_.size()); }
    void setRowCount(int count);
    void ensureRows(int count);  ///< grows only
    int lastFilledRow() const;   ///< 0 when every cell is empty
    CellBlock allCells() const { return {{1, 1}, {columnCount(), rowCount()}}; }
    /// Moves the rows from there down; the sheet grows rather than lose a filled row.
    void insertRows(int row, int count = 1);
    /// Moves the later rows up; the number of rows stays.
    void deleteRows(int row, int count = 1);

    const ui::SheetColumn& column(int number) const;
    void setHeading(int column, CString heading);

    // Contents.
    CString cellText(Cell cell) const;  ///< the last text accepted, not a refused entry
    void setCellText(Cell cell, CString text);
    bool isChecked(Cell cell) const { return cellText(cell) == "1"; }
    void setChecked(Cell cell, bool checked) { setCellText(cell, checked ? "1" : "0"); }
    /// Empties the cells that are not locked; their colours stay.
    void clear(const CellBlock& block);

    // Looks. A locked cell refuses the user, not setCellText().
    bool isLocked(Cell cell) const;
    void setLocked(const CellBlock& block, bool locked);
    void setLockedColour(COLORREF colour);  ///< the ground of every locked cell
    COLORREF backColour(Cell cell) const;
    void setBackColour(const CellBlock& block, COLORREF colour);
    COLORREF foreColour(Cell cell) const;
    void setForeColour(const CellBlock& block, COLORREF colour);
    /// The ground of the headings; none leaves it to the window system.
    std::optional<COLORREF> headingColour() const { return headingColour_; }
    void setHeadingColour(std::optional<COLORREF> colour);
    /// The lines between the cells; none leaves them to the window system.
    std::optional<COLORREF> lineColour() const { return lineColour_; }
    void setLineColour(std::optional<COLORREF> colour);

    // Selection. The first cell is active at the start; none is while there are no rows.
    Cell activeCell() const;
    void setActiveCell(Cell cell);  ///< and selects it alone; one outside the sheet leaves none active
    CellBlock selection() const;
    void select(const CellBlock& block);  ///< and makes its first cell active

    // The clipboard, as lines of tab-separated cells.
    void copy() const;
    void cut();
    void
    paste();  ///< from the selection's first cell; a number cell keeps its text against one that is no number

    bool commit() override;  ///< false while a cell holds a refused entry
    void revert() override;  ///< forgets the refused entries

    // For the window system.
    enum class Key { Delete, Insert, Cut, Copy, Paste };
    bool isEditable(Cell cell) const;
    /// What the cell shows: a refused entry, or else its text.
    CString shownText(Cell cell) const;
    /// What to tell the user about a refused entry in the cell; empty while there is none.
    CString complaint(Cell cell) const;
    /// The first cell that holds a refused entry; none while there is none.
    Cell refusedCell() const { return refusals_.empty() ? Cell{} : refusals_.front().cell; }
    void userEntered(Cell cell, const CString& text);
    void userToggled(Cell cell);
    void userSelected(Cell active, const CellBlock& block);
    void userLeft() { raise(onLeaveCell, activeCell(), Cell{}); }
    void userPressedMouse(Cell cell) { raise(onMouseDown, cell); }
    void userDoubleClicked(Cell cell) { raise(onDoubleClick, cell); }
    void userAskedForMenu(CPoint at);
    void userPressedKey(Key key);

private:
    struct Contents {
        CString text;
        COLORREF back = kWhite;
        COLORREF fore = kBlack;
        bool locked = false;
    };
    using Row = std::vector<Contents>;
    struct Refusal {
        Cell cell;
        CString text;  ///< as the user entered it
    };

    bool contains(Cell cell) const;
    const Contents& at(Cell cell) const;
    Row emptyRow() const { return Row(columns_.size()); }
    void growPast(int row);
    CellBlock clipped(const CellBlock& block) const;
    void change(const CellBlock& block, const std::function<void(Contents&)>& action);
    std::optional<CString> asEntered(Cell cell, const CString& text) const;
    void clearEditable(const CellBlock& block);
    const Refusal* refusalAt(Cell cell) const;
    void refuse(Cell cell, const CString& text);
    /// Drops the refused entries in `count` rows from `row`, and moves those below them by `shift` rows.
    void moveRefusals(int row, int count, int shift);
    void forgetRefusals(const CellBlock& block);
    void editByKey(const Event<>& handler, const std::function<void()>& usualAction);

    std::vector<ui::SheetColumn> columns_ = description().columns;
    std::vector<Row> rows_ = std::vector<Row>(static_cast<std::size_t>(description().rowCount), emptyRow());
    std::optional<COLORREF> lockedColour_;
    std::optional<COLORREF> headingColour_;
    std::optional<COLORREF> lineColour_;
    std::vector<Refusal> refusals_;
    Cell active_{1, 1};
    CellBlock selection_{active_, active_};
};

}  // namespace oru
