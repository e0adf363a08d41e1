/*
 * Holds calculated cases as copies of its own, with strength set, case name and method together
 * identifying an entry. Adding a case replaces the entry with the same identity, or else inserts
 * the copy at the place that GetIndexSameParam finds. Sorting, renaming and loading do not enforce
 * that identity; DeleteSameResCase removes duplicates.
 */
#include "orucalc/calc_res_array.h"

#include <utility>

#include "methods/method_table.h"
#include "model/cases/case_array.h"
#include "platform/base/archive.h"

namespace oru {

CCalcResArray::CCalcResArray() = default;
CCalcResArray::~CCalcResArray() = default;

int CCalcResArray::GetSize() const {
    return countOf(entries_);
}

CCase* CCalcResArray::GetAt(int index) const {
    return hasIndex(entries_, index) ? entries_[index].get() : nullptr;
}

// Answers the index of the first match, or -1. `insertAt` receives the place for a new entry; -1
// there means either that a match exists or that the case belongs at the end.
int CCalcResArray::GetIndexSameParam(CCase* analysisCase, CConditionList* conditions, int* insertAt) const {
    const int strengthSet = analysisCase->GetCFID(conditions);
    const int method = methodIdOf(analysisCase->formula);
    int match = -1;
    int place = -1;
    // A sort by name breaks the order, so a match may lie beyond the place where the case belongs.
    for (int i = 0; i < GetSize() && match < 0; ++i) {
        const CCase& entry = *entries_[i];
        const int entrySet = entry.GetCFID(conditions);
        const int entryMethod = methodIdOf(entry.formula);
        const bool sameGroup = entrySet == strengthSet && entry.name == analysisCase->name;
        if (sameGroup && entryMethod == method) match = i;
        // The place is before the first entry of a higher strength set, or of the same set and
        // name with a higher method. With entries (0, A, 1), (0, A, 4) and (2, A, 1), the case (0,
        // A, 2) goes to 1 and (0, B, 0) goes to 2.
        if (place < 0 && (entrySet > strengthSet || (sameGroup && entryMethod > method))) place = i;
    }
    if (insertAt) *insertAt = match < 0 ? place : -1;
    return match;
}

int CCalcResArray::Add(CCase* analysisCase, CConditionList* conditions) {
    // Copied before anything is replaced, so the argument may even be an entry of this array.
    auto copy = std::make_unique<CCase>(*analysisCase);
    int place = -1;
    if (const int match = GetIndexSameParam(copy.get(), conditions, &place); match >= 0) {
        entries_[match] = std::move(copy);
        return match;
    }
    if (place < 0) place = GetSize();
    entries_.insert(entries_.begin() + place, std::move(copy));
    return place;
}

// Answers by how many entries the array grew, so replacements do not count: three cases of which
// one has a match give 2.
int CCalcResArray::Add(CCalcResArray* other, CConditionList* conditions) {
    const int before = GetSize();
    for (int i = 0; i < other->GetSize(); ++i) Add(other->GetAt(i), conditions);
    return GetSize() - before;
}

void CCalcResArray::DeleteAt(int index) {
    if (hasIndex(entries_, index)) entries_.erase(entries_.begin() + index);
}

void CCalcResArray::DeleteAll() {
    entries_.clear();
}

CCase* CCalcResArray::RemoveAt(int index) {
    if (!hasIndex(entries_, index)) return nullptr;
    // Ownership passes to the caller, who must delete the case. The slot is left null and is then
    // erased.
    CCase* removed = entries_[index].release();
    DeleteAt(index);
    return removed;
}

int CCalcResArray::DeleteCase(CString name) {
    std::erase_if(entries_, [&](const auto& entry) { return entry->name == name; });
    // This is the number of entries left, not of those deleted.
    return GetSize();
}

int CCalcResArray::DeleteSameResCase(CConditionList* conditions) {
    // Going backwards keeps the indices still to be visited unchanged. The search answers the
    // first match, so the earliest of several duplicates stays.
    for (int i = GetSize() - 1; i >= 0; --i) {
        if (GetIndexSameParam(GetAt(i), conditions, nullptr) != i) DeleteAt(i);
    }
    return GetSize();
}

void CCalcResArray::ChangeCasename(const CString& oldName, const CString& newName) {
    for (const auto& entry : entries_) {
        if (entry->name == oldName) entry->SetCaseName(newName);
    }
}

void CCalcResArray::SortCalcRes(int mode, CConditionList* conditions, CCaseArray* cases) {
    if (mode != ByStrengthSet && mode != ByCaseName) return;
    const auto key = [&](const std::unique_ptr<CCase>& entry) {
        const int strengthSet = entry->GetCFID(conditions);
        const int name = cases->CaseNameToIndex(entry->name);
        // Pairs compare by their first member and then by the second, so the mode decides which
        // criterion leads.
        return mode == ByStrengthSet ? std::pair(strengthSet, name) : std::pair(name, strengthSet);
    };
    for (int i = 0; i < GetSize(); ++i) {
        for (int j = i + 1; j < GetSize(); ++j) {
            // Entries with equal keys, which may differ in method, can change places: keys 2, 2, 1
            // end with the two 2s reversed.
            if (key(entries_[j]) < key(entries_[i])) std::swap(entries_[i], entries_[j]);
        }
    }
}

void CCalcResArray::ConvertSiUnit() {
    for (const auto& entry : entries_) entry->ConvertSiUnit();
}

void CCalcResArray::Serialize(CArchive& ar) {
    ar.list(entries_, [&](std::unique_ptr<CCase>& entry) {
        // A slot can come in empty, and then needs a case to read into.
        if (!entry) entry = std::make_unique<CCase>();
        entry->Serialize(ar);
    });
}

}  // namespace oru
