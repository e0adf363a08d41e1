/*
 * Presents a sheet to Qt's item views and draws and edits its cells. The model keeps no cell
 * contents: it asks the sheet each time, converting Qt's indexes from 0 to the sheet's cells from
 * 1. It does keep its own row and column counts, which change only in setSheet and catchUp, so
 * that the view hears of new rows in the way Qt demands. The delegate learns all it needs about a
 * cell through the model's roles, and what the user types goes back through setData to the sheet.
 */
#include "platform/qt/sheet_model.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QLineEdit>

#include "platform/qt/number_entry.h"
#include "platform/qt/painter_dc.h"
#include "platform/qt/widget_peer.h"
#include "platform/windows/displays.h"

namespace oru::qt {
namespace {

using ColumnKind = ui::SheetColumn::Kind;

void paintCheck(QPainter& painter, const QStyleOptionViewItem& cell, bool checked) {
    // The style comes from the option's widget, so the delegate must be used by a view that passes
    // itself there.
    const QStyle* style = cell.widget->style();
    const int side = style->pixelMetric(QStyle::PM_IndicatorWidth);
    QStyleOptionButton box;
    box.palette = cell.palette;
    box.rect = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, {side, side}, cell.rect);
    box.state = (cell.state & QStyle::State_Enabled) | (checked ? QStyle::State_On : QStyle::State_Off);
    style->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, &painter, cell.widget);
}

void paintText(QPainter& painter, const QStyleOptionViewItem& cell, const QModelIndex& index) {
    constexpr int kPadding = 4;
    const QRect area = cell.rect.adjusted(kPadding, 0, -kPadding, 0);
    const bool isNumber = index.data(SheetModel::kIsNumberRole).toBool();
    painter.setPen(cell.widget->isEnabled() ? index.data(Qt::ForegroundRole).value<QColor>() : Qt::gray);
    const Qt::Alignment alignment = Qt::AlignVCenter | (isNumber ? Qt::AlignRight : Qt::AlignLeft);
    painter.drawText(area, static_cast<int>(alignment.toInt()),
                     cell.fontMetrics.elidedText(index.data().toString(), Qt::ElideRight, area.width()));
}

void paintSelection(QPainter& painter, const QStyleOptionViewItem& cell, const QModelIndex& index) {
    const auto* view = static_cast<const QAbstractItemView*>(cell.widget);
    // The active group keeps the highlight's colour the same when the window is not the active
    // one.
    QColor colour = cell.palette.color(QPalette::Active, QPalette::Highlight);
    if (index == view->currentIndex()) {
        // The frame must stay inside the cell. A pen of 2 lies on both sides of its path, so the
        // path moves in by 1 all round; a pen of 1 draws one pixel past the width and height, so
        // only the right and bottom move.
        painter.setPen(QPen(colour, view->hasFocus() ? 2 : 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter.drawRect(view->hasFocus() ? cell.rect.adjusted(1, 1, -1, -1)
                                          : cell.rect.adjusted(0, 0, -1, -1));
    } else if (cell.state & QStyle::State_Selected) {
        colour.setAlphaF(0.25F);
        painter.fillRect(cell.rect, colour);
    }
}

}  // namespace

// The column count is read here only, so this has to come before the model is given to a view.
// With null the counts stay as they were, and the view's indexes remain valid while the cells read
// as empty.
void SheetModel::setSheet(CSpreadSheet7* sheet) {
    sheet_ = sheet;
    if (sheet) columns_ = sheet->columnCount();
}

// Needs a sheet. Rows are added or removed at the end, whichever of them really changed: going
// from 5 to 8 inserts rows 5 to 7. The dataChanged for the whole table then makes the view read
// every cell again.
bool SheetModel::catchUp() {
    const int before = rows_;
    const int now = sheet_->rowCount();
    if (now > before) {
        beginInsertRows({}, before, now - 1);
        rows_ = now;
        endInsertRows();
    } else if (now < before) {
        beginRemoveRows({}, now, before - 1);
        rows_ = now;
        endRemoveRows();
    }
    if (rows_ > 0 && columns_ > 0) emit dataChanged(index(0, 0), index(rows_ - 1, columns_ - 1));
    return now != before;
}

QVariant SheetModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role == Qt::TextAlignmentRole) return int{Qt::AlignCenter};
    if (sheet_ && role == Qt::BackgroundRole && sheet_->headingColour())
        return QBrush(toQColor(*sheet_->headingColour()));
    if (!sheet_ || role != Qt::DisplayRole) return {};
    if (orientation == Qt::Horizontal)
        return toQString(withSuperscripts(sheet_->column(section + 1).heading));
    const std::vector<CString>& headings = sheet_->description().entries;
    // Rows beyond the given headings show their number, so section 2 without an entry reads "3".
    return section < std::ssize(headings) ? toQString(headings[section]) : QString::number(section + 1);
}

// Check cells get no editor, since the view toggles them directly.
Qt::ItemFlags SheetModel::flags(const QModelIndex& index) const {
    const Cell cell = cellAt(index);
    const bool hasEditor =
        sheet_ && sheet_->isEditable(cell) && sheet_->column(cell.column).kind != ColumnKind::Check;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | (hasEditor ? Qt::ItemIsEditable : Qt::NoItemFlags);
}

QVariant SheetModel::data(const QModelIndex& index, int role) const {
    if (!sheet_ || !index.isValid()) return {};
    const Cell cell = cellAt(index);
    const ColumnKind kind = sheet_->column(cell.column).kind;
    switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole: return toQString(sheet_->shownText(cell));
        case Qt::ToolTipRole:
            if (const CString complaint = sheet_->complaint(cell); !complaint.empty())
                return toQString(complaint);
            // A text may be cut short in its cell, so the tool tip shows it whole.
            return kind == ColumnKind::Text ? data(index, Qt::DisplayRole) : QVariant();
        case Qt::CheckStateRole:
            // An invalid value is how the delegate and the view tell that a cell holds no check
            // box.
            if (kind != ColumnKind::Check) return {};
            return sheet_->isChecked(cell) ? Qt::Checked : Qt::Unchecked;
        case Qt::BackgroundRole:
            return sheet_->complaint(cell).empty() ? toQColor(sheet_->backColour(cell)) : refusedGround();
        case Qt::ForegroundRole: return toQColor(sheet_->foreColour(cell));
        case kIsNumberRole: return kind == ColumnKind::Number;
        default: return {};
    }
}

// Emits no dataChanged itself; what the sheet makes of the text reaches the view through catchUp.
bool SheetModel::setData(const QModelIndex& index, const QVariant& value, int) {
    if (sheet_) sheet_->userEntered(cellAt(index), value.toString().toStdString());
    return true;
}

// The order matters: ground, then contents, then the selection on top, translucent so that the
// cell's colours remain visible. A disabled table shows no selection.
void SheetDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const {
    painter->save();
    painter->fillRect(option.rect, index.data(Qt::BackgroundRole).value<QColor>());
    if (const QVariant check = index.data(Qt::CheckStateRole); check.isValid()) {
        paintCheck(*painter, option, check.toInt() == Qt::Checked);
    } else {
        paintText(*painter, option, index);
    }
    if (option.widget->isEnabled()) paintSelection(*painter, option, index);
    painter->restore();
}

QWidget* SheetDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                     const QModelIndex& index) const {
    auto* editor = new QLineEdit(parent);
    if (index.data(SheetModel::kIsNumberRole).toBool()) restrictToNumbers(*editor);
    return editor;
}

void SheetDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    // A change elsewhere in the sheet must not wipe what the user is typing.
    auto* line = static_cast<QLineEdit*>(editor);
    const QString text = index.data(Qt::EditRole).toString();
    // setText clears the modified mark, so the text keeps following the sheet until the user
    // types. Equal text is left alone to keep the cursor where it is.
    if (!line->isModified() && line->text() != text) line->setText(text);
}

bool SheetDelegate::eventFilter(QObject* editor, QEvent* event) {
    // Qt would commit later and let Enter through to the dialog, which would see the old text.
    if (event->type() == QEvent::KeyPress && isEnter(*static_cast<QKeyEvent*>(event))) {
        // The commit must come before the close, which may move to another cell or control.
        emit commitData(static_cast<QWidget*>(editor));
        emit closeEditor(static_cast<QWidget*>(editor), EditNextItem);
        return true;
    }
    return QStyledItemDelegate::eventFilter(editor, event);
}

}  // namespace oru::qt
