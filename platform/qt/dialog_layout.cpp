/*
 * Turns a dialog's tree of items into Qt layouts and widgets. Builder descends recursively: rows,
 * columns, indents and tables become nested layouts, while a frame or group becomes a widget whose
 * inside a second Builder fills. Widgets are created as children of parent_, however deep their
 * layout is nested. On the way down, grows decides which items share the spare room; where none
 * does, a stretch at the end takes it, so that the controls stay together at the start.
 */
#include "platform/qt/dialog_layout.h"

#include <QBoxLayout>
#include <QFrame>
#include <QGridLayout>
#include <QStyle>
#include <algorithm>

#include "platform/qt/windows.h"
#include "platform/windows/dialog.h"

namespace oru::qt {
namespace {

using ui::Item;
using Kind = Item::Kind;

constexpr int kSpacing = 6;
constexpr int kMargin = 10;

/// Whether an item can use spare room in that direction.
bool grows(const Item& item, Qt::Orientation direction) {
    const bool across = direction == Qt::Horizontal;
    switch (item.kind) {
        case Kind::Canvas: return item.pictureId == 0;
        case Kind::ListBox:
        case Kind::Tabs:
        case Kind::Browser: return true;
        case Kind::Sheet: return across || item.visibleRowCount > 0;
        case Kind::Progress: return across;
        case Kind::Edit: return across && item.characters == 0;
        // A border spans the full width, but gains height just when something inside can use it.
        case Kind::Group:
        case Kind::Frame:
            if (across) return true;
            break;
        default: break;
    }
    // A container grows when a child does, and an item without children does not. A Stretch gives
    // false here as well, so box and table test for it separately.
    return std::ranges::any_of(item.children, [=](const Item& child) { return grows(child, direction); });
}

/// Where a control that keeps its own size sits in a wider place.
Qt::Alignment alignment(const Item& item) {
    if (item.kind == Kind::Canvas && item.pictureId != 0) return Qt::AlignHCenter;
    // A label is left out, so it fills its place and its own text alignment works across the whole
    // width.
    const bool keepsWidth = item.isControl() && item.kind != Kind::Label && !grows(item, Qt::Horizontal);
    return keepsWidth ? Qt::AlignLeft : Qt::Alignment();
}

class Builder {
public:
    Builder(CDialog& dialog, QWidget& parent) : dialog_(dialog), parent_(parent) {}

    /// Arranges the items in a column that fills the parent.
    void fill(const std::vector<Item>& items) {
        QBoxLayout* layout = box(items, Qt::Vertical);
        layout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
        // This also makes parent_ the owner of the layouts. It must not have a layout yet, as Qt
        // refuses a second one.
        parent_.setLayout(layout);
    }

private:
    QWidget* widget(const Item& item) {
        QWidget* result =
            item.kind == Kind::Frame ? frame() : createWidget(dialog_.controlFor(item), &parent_);
        // Filled at once rather than after its siblings, since Qt's default tab order follows the
        // creation of the widgets.
        if (item.kind == Kind::Frame || item.kind == Kind::Group)
            Builder(dialog_, *result).fill(item.children);
        return result;
    }

    QWidget* frame() {
        auto* border = new QFrame(&parent_);
        border->setFrameShape(QFrame::StyledPanel);
        return border;
    }

    /// Null for an item that is a widget or a space.
    QLayout* arrangement(const Item& item) {
        switch (item.kind) {
            case Kind::Row: return box(item.children, Qt::Horizontal);
            case Kind::Column: return box(item.children, Qt::Vertical);
            case Kind::Indent: return indented(item.children);
            case Kind::Table: return table(item.children);
            default: return nullptr;
        }
    }

    QBoxLayout* box(const std::vector<Item>& items, Qt::Orientation direction) {
        const bool across = direction == Qt::Horizontal;
        auto* layout = new QBoxLayout(across ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
        layout->setSpacing(kSpacing);
        bool roomTaken = false;
        for (const Item& item : items) {
            const int share = item.kind == Kind::Stretch || grows(item, direction) ? 1 : 0;
            // A hidden widget takes no room, so a row whose one growing item is hidden still gets
            // the closing stretch.
            roomTaken = roomTaken || (share > 0 && !item.isHidden);
            if (item.kind == Kind::Stretch) {
                layout->addStretch(share);
            } else if (item.kind == Kind::Blank) {
                layout->addSpacing(kSpacing);
            } else if (QLayout* inner = arrangement(item)) {
                layout->addLayout(inner, share);
            } else {
                layout->addWidget(widget(item), share, across ? Qt::Alignment() : alignment(item));
            }
        }
        // In a column the factor is 0, so an item with share 1 that is shown later takes the room
        // from this stretch.
        if (!roomTaken) layout->addStretch(across ? 1 : 0);
        return layout;
    }

    QLayout* indented(const std::vector<Item>& items) {
        const QStyle* style = parent_.style();
        QLayout* layout = box(items, Qt::Vertical);
        // Lines the items up with the text of a check box above: an indicator of 13 and a spacing
        // of 6 indent them by 19.
        layout->setContentsMargins(style->pixelMetric(QStyle::PM_IndicatorWidth) +
                                       style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing),
                                   0, 0, 0);
        return layout;
    }

    QLayout* table(const std::vector<Item>& rows) {
        auto* layout = new QGridLayout;
        layout->setSpacing(kSpacing);
        bool roomTaken = false;
        for (int row = 0; const Item& cells : rows) {
            for (int column = 0; const Item& item : cells.children) {
                if (item.kind == Kind::Stretch || grows(item, Qt::Horizontal)) {
                    // Of a wide item, the last column stretches: column 1 with a span of 2 gives 1
                    // + 2 - 1 = 2.
                    layout->setColumnStretch(column + item.columnSpan - 1, 1);
                    roomTaken = true;
                }
                if (QLayout* inner = arrangement(item)) {
                    layout->addLayout(inner, row, column, 1, item.columnSpan);
                } else if (item.kind != Kind::Blank && item.kind != Kind::Stretch) {
                    layout->addWidget(widget(item), row, column, 1, item.columnSpan, alignment(item));
                }
                // Blank and Stretch add no widget but still use up their columns, which keeps the
                // later cells in line.
                column += item.columnSpan;
            }
            ++row;
        }
        // columnCount() is one past the last column, so this gives the spare room to an empty
        // column on the right.
        if (!roomTaken) layout->setColumnStretch(layout->columnCount(), 1);
        return layout;
    }

    CDialog& dialog_;
    QWidget& parent_;
};

}  // namespace

void layOutDialog(CDialog& dialog, QWidget& window) {
    Builder(dialog, window).fill(dialog.layout().items);
}

}  // namespace oru::qt
