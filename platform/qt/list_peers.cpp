/*
 * Shows drop-downs, list boxes and tabs, and reports the user's choice to the control's
 * userSelected. State flows back in showState, which brings the entries up to date before it sets
 * the selection, as the chosen index must exist by then. List boxes and tabs block their signals
 * meanwhile, because Qt emits those for changes made by code as well; the drop-down listens to
 * activated, which comes from the user alone.
 */
#include <QComboBox>
#include <QListWidget>
#include <QTabWidget>

#include "platform/qt/widget_peer.h"
#include "platform/windows/lists.h"

namespace oru::qt {
namespace {

template <class Kind, class Widget>
class ListPeer : public PeerOf<Kind, Widget> {
public:
    using PeerOf<Kind, Widget>::PeerOf;

protected:
    /// Only appends where it can, so that a growing log keeps its place.
    void showEntries() {
        const std::vector<CString>& entries = this->control.entries();
        // The size test goes first, so that equal cannot read past the end of entries. With a, b
        // shown, the entries a, b, c just add c, while a, c start again from an empty list.
        if (entries.size() < shown_.size() || !std::equal(shown_.begin(), shown_.end(), entries.begin())) {
            this->view()->clear();
            shown_.clear();
        }
        while (shown_.size() < entries.size()) {
            // The index is taken before the new element counts: with 2 shown, entries[2] is added.
            this->view()->addItem(toQString(shown_.emplace_back(entries[shown_.size()])));
        }
    }

private:
    std::vector<CString> shown_;
};

class DropDownPeer : public ListPeer<DropDown, QComboBox> {
public:
    DropDownPeer(DropDown& list, QWidget* parent) : ListPeer(list, parent) {
        view()->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        view()->setMinimumContentsLength(std::max(2, list.description().characters));
        connect(view(), &QComboBox::activated, this, [&list](int index) { list.userSelected(index); });
    }

private:
    void showState() override {
        showEntries();
        view()->setCurrentIndex(control.selection());
    }
};

class ListBoxPeer : public ListPeer<CListBox, QListWidget> {
public:
    ListBoxPeer(CListBox& list, QWidget* parent) : ListPeer(list, parent) {
        const ui::Item& item = list.description();
        // Five rows at a font height of 16 need 5 * (16 + 2) = 90 pixels.
        view()->setMinimumSize(textWidth(*view(), item.characters),
                               item.visibleRowCount * (view()->fontMetrics().height() + 2));
        connect(view(), &QListWidget::currentRowChanged, this,
                [&list](int index) { list.userSelected(index); });
    }

private:
    void showState() override {
        const QSignalBlocker quiet(view());
        showEntries();
        view()->setCurrentRow(control.selection());
        // Scrolls when the control's top row has changed, and otherwise leaves the user's own
        // scrolling alone.
        if (std::exchange(topIndex_, control.topIndex()) != control.topIndex()) {
            view()->scrollToItem(view()->item(topIndex_), QAbstractItemView::PositionAtTop);
        }
    }

    int topIndex_ = 0;
};

/// Each tab has a plain widget, which a page is put into.
class TabsPeer : public PeerOf<CTabCtrl, QTabWidget> {
public:
    TabsPeer(CTabCtrl& tabs, QWidget* parent) : PeerOf(tabs, parent) {
        view()->setMinimumSize(tabs.description().pixels.cx, tabs.description().pixels.cy);
        connect(view(), &QTabWidget::currentChanged, this, [&tabs](int index) { tabs.userSelected(index); });
    }

private:
    void showState() override {
        const QSignalBlocker quiet(view());
        const int count = static_cast<int>(control.entries().size());
        while (view()->count() > count) view()->removeTab(count);
        while (view()->count() < count) view()->addTab(new QWidget, {});
        // New tabs were added without a title and get it here, as do tabs whose entry has changed.
        for (int i = 0; i < count; ++i) view()->setTabText(i, toQString(control.entries()[i]));
        view()->setCurrentIndex(control.selection());
    }
};

}  // namespace

std::unique_ptr<ControlPeer> makeListPeer(Control& control, QWidget* parent) {
    return makeFirstFitting<DropDownPeer, ListBoxPeer, TabsPeer>(control, parent);
}

}  // namespace oru::qt
