#pragma once

#include <QAbstractTableModel>
#include <QStyledItemDelegate>

#include "platform/windows/spreadsheet.h"

namespace oru::qt {

inline Cell cellAt(const QModelIndex& index) {
    return {index.column() + 1, index.row() + 1};
}

/// A sheet's cells as Qt's item views read them.
class SheetModel : public QAbstractTableModel {
public:
    /// Whether a cell's editor takes numbers only.
    static constexpr int kIsNumberRole = Qt::UserRole;

    using QAbstractTableModel::QAbstractTableModel;

    /// Null once the sheet has gone, which may be before its view has.
    CSpreadSheet7* sheet() const { return sheet_; }
    void setSheet(CSpreadSheet7* sheet);
    /// Tells the view that the sheet has changed; true when its number of rows has.
    bool catchUp();

    QModelIndex indexOf(Cell cell) const { return index(cell.row - 1, cell.column - 1); }

    int rowCount(const QModelIndex& = {}) const override { return rows_; }
    int columnCount(const QModelIndex& = {}) const override { return columns_; }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

private:
    CSpreadSheet7* sheet_ = nullptr;
    int rows_ = 0;
    int columns_ = 0;
};

/// Paints cells so that their colours show through the selection, and makes their editors.
class SheetDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;

private:
    bool eventFilter(QObject* editor, QEvent* event) override;
};

}  // namespace oru::qt
