#pragma once

#include <vector>

#include "platform/windows/control.h"

namespace oru {

/// Texts of which at most one is selected.
class ListControl : public Control {
public:
    static constexpr int kNone = -1;

    using Control::Control;

    Event<> onSelect;

    const std::vector<CString>& entries() const { return entries_; }
    /// Selects none.
    void setEntries(std::vector<CString> entries);
    /// Appends an entry and answers its index.
    int add(CString entry);

    int selection() const { return selection_; }
    /// An index that no entry has selects none.
    void select(int index);

    // For the window system.
    void userSelected(int index);

private:
    std::vector<CString> entries_ = description().entries;
    int selection_ = kNone;
};

class DropDown : public ListControl {
public:
    using ListControl::ListControl;
};

class CListBox : public ListControl {
public:
    using ListControl::ListControl;

    int topIndex() const { return topIndex_; }
    /// Scrolls that entry to the top, as far as the list allows.
    void setTopIndex(int index);

private:
    int topIndex_ = 0;
};

/// A row of tabs, each of which may have a dialog for its page.
class CTabCtrl : public ListControl {
public:
    using ListControl::ListControl;

    /// Inserts a tab, at the end for an index beyond it, and answers its index. The first is selected.
    int insert(int index, CString caption);
};

}  // namespace oru
