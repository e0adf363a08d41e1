/*
 * Lists keep their entries and one selected index, which select() holds to a real entry or kNone.
 * Only userSelected() raises onSelect; selecting from code is silent.
 */
#include "platform/windows/lists.h"

#include <algorithm>

namespace oru {

void ListControl::setEntries(std::vector<CString> entries) {
    entries_ = std::move(entries);
    select(kNone);
}

int ListControl::add(CString entry) {
    entries_.push_back(std::move(entry));
    refresh();
    return static_cast<int>(entries_.size()) - 1;
}

void ListControl::select(int index) {
    selection_ = index >= 0 && index < std::ssize(entries_) ? index : kNone;
    refresh();
}

void ListControl::userSelected(int index) {
    if (!beginUserAction()) return;
    select(index);
    raise(onSelect);
}

void CListBox::setTopIndex(int index) {
    topIndex_ = index;
    refresh();
}

int CTabCtrl::insert(int index, CString caption) {
    std::vector<CString> captions = entries();
    const int at = std::clamp(index, 0, static_cast<int>(captions.size()));
    // Read before setEntries() clears the selection. The same tab stays selected: with tab 1
    // selected, inserting at 1 moves the selection to 2.
    const int selected = selection();
    captions.insert(captions.begin() + at, std::move(caption));
    setEntries(std::move(captions));
    select(selected == kNone ? 0 : selected + (at <= selected ? 1 : 0));
    return at;
}

}  // namespace oru
