#pragma once

#include <memory>
#include <vector>

#include "platform/base/text.h"

namespace oru {

class CArchive;
class CCase;
class CCaseArray;
class CConditionList;

/// The document's calculated cases, as owned copies: by strength set and, within a name, by method.
class CCalcResArray {
public:
    /// The orders of SortCalcRes; a name counts by its place among the document's cases.
    enum SortMode : int { ByStrengthSet = 0, ByCaseName = 1 };

    CCalcResArray();
    CCalcResArray(const CCalcResArray&) = delete;
    CCalcResArray& operator=(const CCalcResArray&) = delete;
    virtual ~CCalcResArray();

    /// The number of entries.
    int GetSize() const;
    /// The entry, borrowed; null for an index out of range.
    CCase* GetAt(int index) const;
    /// The index of the entry with the case's strength set, name and method, or -1. Without a match,
    /// `insertAt` (may be null) receives where the case belongs; -1 stands for the end, and for a match.
    int GetIndexSameParam(CCase* analysisCase, CConditionList* conditions, int* insertAt) const;

    /// Stores a copy of the case at its place, replacing a matching entry; answers its index.
    int Add(CCase* analysisCase, CConditionList* conditions);
    /// Adds a copy of each entry of the other store; answers by how many entries this one grew.
    int Add(CCalcResArray* other, CConditionList* conditions);

    /// Deletes the entry, when there is one.
    void DeleteAt(int index);
    /// Deletes every entry.
    void DeleteAll();
    /// Takes the entry out and hands it to the caller, who deletes it; null for an index out of range.
    [[nodiscard]] CCase* RemoveAt(int index);
    /// Deletes the entries of that name; answers how many entries are left.
    int DeleteCase(CString name);
    /// Keeps only the first of matching entries; answers how many entries are left.
    int DeleteSameResCase(CConditionList* conditions);

    /// Renames the entries called `oldName`.
    void ChangeCasename(const CString& oldName, const CString& newName);
    /// Sorts the entries by a SortMode; any other mode changes nothing.
    void SortCalcRes(int mode, CConditionList* conditions, CCaseArray* cases);
    /// Converts every entry to SI units.
    void ConvertSiUnit();
    /// Stores or loads the count and then the entries.
    void Serialize(CArchive& ar);

private:
    std::vector<std::unique_ptr<CCase>> entries_;
};

}  // namespace oru
