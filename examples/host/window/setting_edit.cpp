/*
 * Opens a setting's dialog with that setting switched on in the case, and later tells whether the
 * search has changed. The constructor records the active index and the stored values; close()
 * restores the switches, accept() chooses the setting, and hasChangedSearch() compares against the
 * record.
 */
#include "examples/host/window/setting_edit.h"

#include "platform/base/archive.h"

namespace oru::host {
namespace {

int findOrAdd(CircleSearch& search, SettingKind kind) {
    CRepeatList& list = search.settings();
    const CRepeatArray& elements = *list.GetRepeatArray(typeOf(kind));
    const auto found = std::ranges::find(elements, kind, &CArcSet::WhatKind2);
    if (found != elements.end()) return static_cast<int>(found - elements.begin());

    switch (kind) {
        case SettingKind::PassLine: list.AddPassLine(); break;
        case SettingKind::NotPassLine: list.AddNotLine(); break;
        default: list.AddArc(kind);
    }
    // List and case grow together, since the returned index is used for both.
    return search.arcCase().Add(typeOf(kind));
}

}  // namespace

SettingEdit::SettingEdit(CircleSearch& search, SettingKind kind)
    : search_(search),
      type_(typeOf(kind)),
      activeBefore_(search.arcCase().GetActive(type_)),
      index_(findOrAdd(search, kind)),
      valuesBefore_(storedValues()) {
    search.arcCase().SetActive(type_, index_, true);
    search.settings().ShowSetDlg(type_, index_);
}

void SettingEdit::close() {
    // Off comes before on: if the setting was already the active one, the reverse order would
    // leave it off.
    search_.arcCase().SetActive(type_, index_, false);
    search_.arcCase().SetActive(type_, activeBefore_, true);
}

void SettingEdit::accept() {
    search_.arcCase().SetActive(type_, index_, true);
}

bool SettingEdit::hasChangedSearch() const {
    if (!search_.arcCase().IsActive(type_, index_)) return false;
    return index_ != activeBefore_ || storedValues() != valuesBefore_;
}

std::string SettingEdit::storedValues() const {
    CFile file;
    CArchive archive(file, CArchive::Mode::Store);
    search_.settings().GetSettingObjectPtr(type_, index_)->Serialize(archive);
    return file.bytes();
}

}  // namespace oru::host
