#pragma once

#include <memory>
#include <vector>

#include "model/cases/case.h"

namespace oru {

/// The cases of a document, which it owns. A case keeps its address while it is in the array.
class CCaseArray {
public:
    int GetSize() const { return countOf(cases_); }
    /// The case at an index, which must be valid.
    CCase* GetCase(int index) const { return cases_[index].get(); }
    /// The index of the first case of that name; -1 for none.
    int CaseNameToIndex(const CString& name) const;
    /// Every case, borrowed.
    CPtrArray<CCase> cases() const;

    CCase& Add(CCase added);
    void RemoveAll() { cases_.clear(); }
    void Copy(const CCaseArray& other);
    void Serialize(CArchive& ar);

private:
    std::vector<std::unique_ptr<CCase>> cases_;
};

}  // namespace oru
