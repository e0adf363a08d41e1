/*
 * Shows a spreadsheet control as a Qt table and tells it what the user does. State flows from the
 * sheet to the view through showSheet, which compares it with what was last shown and updates what
 * differs. Mouse, keyboard and selection events flow the other way through the sheet's user
 * functions. The showing_ flag keeps the first flow from being echoed into the second. Any call
 * into the sheet may end with the sheet gone, so handlers ask sheet() again after each step that
 * could do so.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QTableView>
#include <QToolTip>
#include <numeric>

#include "platform/base/scoped.h"
#include "platform/qt/painter_dc.h"
#include "platform/qt/sheet_model.h"
#include "platform/qt/widget_peer.h"

namespace oru::qt {
namespace {

// The delegate's text keeps 4 pixels free on each side; the other 4 are spare.
constexpr int kCellPadding = 12;

std::optional<CSpreadSheet7::Key> sheetKey(const QKeyEvent& event) {
    using enum CSpreadSheet7::Key;
    // The shortcuts come first because on some platforms they include Shift+Delete, Ctrl+Insert
    // and Shift+Insert, which the plain key tests below would claim, as those ignore modifiers.
    if (event.matches(QKeySequence::Cut)) return Cut;
    if (event.matches(QKeySequence::Copy)) return Copy;
    if (event.matches(QKeySequence::Paste)) return Paste;
    if (event.key() == Qt::Key_Delete) return Delete;
    if (event.key() == Qt::Key_Insert) return Insert;
    return {};
}

class SheetView : public QTableView {
public:
    explicit SheetView(QWidget* parent);

    void attach(CSpreadSheet7& sheet);
    void detach() { model_.setSheet(nullptr); }
    void showSheet();
    void showColours();
    void showRefusal();
    void commitEditor();
    bool contains(const QWidget* widget) const { return widget == this || isAncestorOf(widget); }

    QSize sizeHint() const override;
    // Layouts may not squeeze the table below what its columns need, which is why it can do
    // without a horizontal scroll bar.
    QSize minimumSizeHint() const override { return sizeHint(); }

private:
    /// Null once the sheet has gone, which any event that it raises can bring about.
    CSpreadSheet7* sheet() const { return model_.sheet(); }

    void connectHeading(QHeaderView* heading);
    std::vector<int> leastWidths() const;
    void fitColumns();
    void showSelection();
    void reportSelection();
    bool toggleCheck(const QModelIndex& index);

    void resizeEvent(QResizeEvent* event) override;
    void currentChanged(const QModelIndex& now, const QModelIndex& before) override;
    void selectionChanged(const QItemSelection& added, const QItemSelection& removed) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    void keyPressEvent(QKeyEvent* event) override;
    // Empty, or Qt would jump to a cell that begins with the typed letters.
    void keyboardSearch(const QString&) override {}
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

    // Owned by the view as its Qt parent, so it lasts as long as the view, even after the sheet
    // has gone.
    SheetModel& model_ = *new SheetModel(this);
    std::vector<CString> headings_;
    // The sheet's selection as last exchanged: only a difference from this comes from code.
    Cell active_;
    CellBlock selection_;
    std::optional<COLORREF> headingColour_;
    std::optional<COLORREF> lineColour_;
    // True while a tool tip raised by showRefusal may be up, so that no other tool tip is hidden
    // by mistake.
    bool showsRefusal_ = false;
    // True while the sheet's state is being copied into the view; selection changes are then not
    // reported back.
    bool showing_ = false;
};

SheetView::SheetView(QWidget* parent) : QTableView(parent) {
    setItemDelegate(new SheetDelegate(this));
    setSelectionMode(ContiguousSelection);
    setEditTriggers(DoubleClicked | EditKeyPressed | AnyKeyPressed);
    // Tab outside an editor moves to the next control instead of the next cell.
    setTabKeyNavigation(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The style's minimum could otherwise be taller than the rows set next: a font 16 high gives
    // rows of 24.
    verticalHeader()->setMinimumSectionSize(0);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    connectHeading(horizontalHeader());
    connectHeading(verticalHeader());
}

// A heading is passed to the sheet as a cell with 0 for the direction it heads: the third column's
// is {3, 0}, the second row's {0, 2}.
void SheetView::connectHeading(QHeaderView* heading) {
    heading->setSectionResizeMode(QHeaderView::Fixed);
    heading->setHighlightSections(false);
    const auto cell = [heading](int section) {
        return heading->orientation() == Qt::Horizontal ? Cell{section + 1, 0} : Cell{0, section + 1};
    };
    connect(heading, &QHeaderView::sectionPressed, this, [this, cell](int section) {
        if (sheet()) sheet()->userPressedMouse(cell(section));
    });
    connect(heading, &QHeaderView::sectionDoubleClicked, this, [this, cell](int section) {
        if (sheet()) sheet()->userDoubleClicked(cell(section));
    });
}

void SheetView::attach(CSpreadSheet7& sheet) {
    const ScopedValue showing(showing_, true);
    // The sheet goes in before the model is set, so that the view finds the right number of
    // columns from the start.
    model_.setSheet(&sheet);
    setModel(&model_);
    // A visible row count of zero means that all rows show at once, so the height is fixed and no
    // scroll bar is needed.
    const bool scrolls = sheet.description().visibleRowCount > 0;
    setSizePolicy(QSizePolicy::MinimumExpanding,
                  scrolls ? QSizePolicy::MinimumExpanding : QSizePolicy::Fixed);
    setVerticalScrollBarPolicy(scrolls ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

// Needs a sheet. The rows must be caught up before the selection is shown, since an index to a row
// that the model lacks would be invalid.
void SheetView::showSheet() {
    const ScopedValue showing(showing_, true);
    showColours();
    const bool rowsChanged = model_.catchUp();
    // An unchanged selection is not set again, so a refresh leaves the user's own selection in
    // peace.
    if (rowsChanged || sheet()->activeCell() != active_ || sheet()->selection() != selection_)
        showSelection();
    showRefusal();

    std::vector<CString> headings;
    for (int number = 1; number <= sheet()->columnCount(); ++number) {
        headings.push_back(sheet()->column(number).heading);
    }
    // The exchange stores the new headings and yields the old ones. Sizes depend on headings and
    // rows, so the costlier layout work below is skipped when neither has changed.
    if (std::exchange(headings_, headings) == headings && !rowsChanged) return;
    horizontalHeader()->setHidden(std::ranges::all_of(headings, &CString::empty));
    horizontalHeader()->headerDataChanged(Qt::Horizontal, 0, model_.columnCount() - 1);
    updateGeometry();
    fitColumns();
}

/// The headings take their ground from the model, and the corner where they meet from its palette.
void SheetView::showColours() {
    const auto lines = sheet()->lineColour();
    if (std::exchange(lineColour_, lines) != lines) {
        setStyleSheet(lines ? QString("QTableView { gridline-color: %1; }").arg(toQColor(*lines).name())
                            : QString());
    }
    const auto headings = sheet()->headingColour();
    if (std::exchange(headingColour_, headings) == headings) return;
    // Qt is not told that the model's heading colour changed, so the headings are repainted by
    // hand.
    for (QHeaderView* heading : {horizontalHeader(), verticalHeader()}) heading->viewport()->update();
    if (auto* corner = findChild<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly)) {
        QPalette palette;  // holds no colour of its own but this one
        if (headings) palette.setColor(QPalette::Button, toQColor(*headings));
        corner->setPalette(palette);
    }
}

/// Tells the user at once, as a numeric edit does, rather than wait for the mouse to rest on the cell.
void SheetView::showRefusal() {
    // A default Cell stands for no refusal.
    const Cell refused = sheet()->refusedCell();
    if (refused != Cell{}) {
        const QRect area = visualRect(model_.indexOf(refused));
        QToolTip::showText(viewport()->mapToGlobal(area.center()), toQString(sheet()->complaint(refused)),
                           viewport(), area);
    } else if (showsRefusal_) {
        QToolTip::hideText();
    }
    showsRefusal_ = refused != Cell{};
}

// Size

std::vector<int> SheetView::leastWidths() const {
    std::vector<int> widths;
    for (int i = 0; sheet() && i < model_.columnCount(); ++i) {
        widths.push_back(std::max(textWidth(*this, sheet()->column(i + 1).characters) + kCellPadding,
                                  horizontalHeader()->sectionSizeHint(i)));
    }
    return widths;
}

QSize SheetView::sizeHint() const {
    if (!sheet()) return size();
    // Zero visible rows means room for all of them. A heading of 24, 5 rows of 24 and a frame of 1
    // make 24 + 120 + 2 = 146 high.
    const int visibleRows = sheet()->description().visibleRowCount;
    const std::vector<int> widths = leastWidths();
    const int scrollBar = visibleRows > 0 ? verticalScrollBar()->sizeHint().width() : 0;
    const int heading = horizontalHeader()->isHidden() ? 0 : horizontalHeader()->sizeHint().height();
    const int rows = visibleRows > 0 ? visibleRows : model_.rowCount();
    return {std::reduce(widths.begin(), widths.end()) + verticalHeader()->sizeHint().width() + scrollBar +
                2 * frameWidth(),
            heading + rows * verticalHeader()->defaultSectionSize() + 2 * frameWidth()};
}

/// Shares the whole width among the columns, in proportion to what each needs.
void SheetView::fitColumns() {
    const std::vector<int> widths = leastWidths();
    int need = std::reduce(widths.begin(), widths.end());
    int room = viewport()->width();
    for (int i = 0; const int width : widths) {
        // Dividing what is left by the need that is left loses no pixel to rounding: a room of 100
        // for three equal needs gives 33, 33 and 34. No need is zero, as each includes the
        // padding, and without a sheet the loop does not run.
        const int share = room * width / need;
        setColumnWidth(i++, share);
        room -= share;
        need -= width;
    }
}

void SheetView::resizeEvent(QResizeEvent* event) {
    QTableView::resizeEvent(event);
    fitColumns();
}

// Selection

void SheetView::showSelection() {
    active_ = sheet()->activeCell();
    selection_ = sheet()->selection();
    selectionModel()->setCurrentIndex(model_.indexOf(active_), QItemSelectionModel::NoUpdate);
    selectionModel()->select(
        QItemSelection(model_.indexOf(selection_.first), model_.indexOf(selection_.last)),
        QItemSelectionModel::ClearAndSelect);
}

void SheetView::reportSelection() {
    if (showing_ || !sheet()) return;
    // Both fields are set before the sheet is told, so that a refresh it makes in reply finds no
    // difference and leaves the view alone. If no range holds the current cell, the block is that
    // cell alone.
    active_ = cellAt(currentIndex());
    selection_ = {active_, active_};
    for (const QItemSelectionRange& range : selectionModel()->selection()) {
        if (!range.contains(currentIndex())) continue;
        selection_ = {cellAt(range.topLeft()), cellAt(range.bottomRight())};
    }
    sheet()->userSelected(active_, selection_);
}

void SheetView::currentChanged(const QModelIndex& now, const QModelIndex& before) {
    QTableView::currentChanged(now, before);  // commits the editor of the cell left
    reportSelection();
}

void SheetView::selectionChanged(const QItemSelection& added, const QItemSelection& removed) {
    QTableView::selectionChanged(added, removed);
    // Qt can change the selection before the current cell, while the old cell's editor is still
    // uncommitted. currentChanged reports the move then, after the commit.
    if (state() != EditingState) reportSelection();
}

// Editing

void SheetView::commitEditor() {
    QWidget* editor = state() == EditingState ? indexWidget(currentIndex()) : nullptr;
    if (!editor) return;
    commitData(editor);
    closeEditor(editor, QAbstractItemDelegate::NoHint);
}

/// Enter and Tab in an editor go on to the next cell, and from the last one to the next control.
void SheetView::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
    // Without the hint Qt does not make a move of its own on top of the one below.
    QTableView::closeEditor(editor, QAbstractItemDelegate::NoHint);
    const bool forwards = hint == QAbstractItemDelegate::EditNextItem;
    if (!sheet() || (!forwards && hint != QAbstractItemDelegate::EditPreviousItem)) return;

    const int columns = model_.columnCount();
    // Cells are numbered row by row. With 4 columns, row 1, column 3 is 7, and the next, 8, is row
    // 2, column 0. From the first cell backwards gives -1, which leaves the table.
    const int next = currentIndex().row() * columns + currentIndex().column() + (forwards ? 1 : -1);
    if (next >= 0 && next < model_.rowCount() * columns) {
        setCurrentIndex(model_.index(next / columns, next % columns));
    } else {
        focusNextPrevChild(forwards);
    }
}

// Tells whether the cell holds a check box. Without a sheet there is no check state, so the sheet
// is present when it is called.
bool SheetView::toggleCheck(const QModelIndex& index) {
    if (!index.data(Qt::CheckStateRole).isValid()) return false;
    sheet()->userToggled(cellAt(index));
    return true;
}

void SheetView::keyPressEvent(QKeyEvent* event) {
    if (state() == EditingState) {
        // The editor passes on the keys that it has no use for, even a bare Shift.
        if (event->key() != Qt::Key_Up && event->key() != Qt::Key_Down) return;
        // Up and Down end the edit and then move as usual. The commit can make the sheet go, hence
        // the test after it.
        commitEditor();
    }
    if (!sheet()) return;
    if (const auto key = sheetKey(*event)) return sheet()->userPressedKey(*key);
    if (event->key() == Qt::Key_Space && toggleCheck(currentIndex())) return;
    QTableView::keyPressEvent(event);
}

void SheetView::mousePressEvent(QMouseEvent* event) {
    // Found before Qt handles the press, which may scroll the table. Qt goes first so that the
    // sheet hears of the new selection before the press.
    const QModelIndex index = indexAt(event->pos());
    QTableView::mousePressEvent(event);
    if (!index.isValid() || !sheet()) return;
    sheet()->userPressedMouse(cellAt(index));
    if (event->button() == Qt::LeftButton && event->modifiers() == Qt::NoModifier) toggleCheck(index);
}

void SheetView::mouseDoubleClickEvent(QMouseEvent* event) {
    const QModelIndex index = indexAt(event->pos());
    // Qt delivers the second of two quick clicks as a double click, so it must toggle here too, or
    // a box clicked twice would change once.
    if (event->button() != Qt::LeftButton || !index.isValid() || toggleCheck(index)) return;
    QTableView::mouseDoubleClickEvent(event);
    if (sheet()) sheet()->userDoubleClicked(cellAt(index));
}

void SheetView::contextMenuEvent(QContextMenuEvent* event) {
    if (sheet()) sheet()->userAskedForMenu({event->globalX(), event->globalY()});
}

class SheetPeer : public PeerOf<CSpreadSheet7, SheetView> {
public:
    SheetPeer(CSpreadSheet7& sheet, QWidget* parent) : PeerOf(sheet, parent) {
        view()->attach(sheet);
        // A cell's editor is a descendant of the view, so moving between the table and its editor
        // does not count as leaving.
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget* before, QWidget* now) {
            if (view()->contains(before) && !view()->contains(now)) control.userLeft();
        });
    }
    ~SheetPeer() override {
        // The view is deleted only later and may still get events, so it must forget the sheet
        // now. No widget means that Qt has already destroyed it.
        if (widget()) view()->detach();
    }

    void commit() override { view()->commitEditor(); }

private:
    void showState() override { view()->showSheet(); }
};

}  // namespace

std::unique_ptr<ControlPeer> makeSheetPeer(Control& control, QWidget* parent) {
    return makeFirstFitting<SheetPeer>(control, parent);
}

}  // namespace oru::qt
