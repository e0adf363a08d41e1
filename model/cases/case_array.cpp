/*
 * Owns the cases of a document, each in its own heap allocation, so growth of the vector moves the
 * pointers and not the cases.
 */
#include "model/cases/case_array.h"

#include <algorithm>

#include "platform/base/archive.h"

namespace oru {

int CCaseArray::CaseNameToIndex(const CString& name) const {
    const auto found = std::ranges::find(cases_, name, &CCase::name);
    return found == cases_.end() ? -1 : static_cast<int>(found - cases_.begin());
}

CPtrArray<CCase> CCaseArray::cases() const {
    CPtrArray<CCase> borrowed;
    for (const auto& owned : cases_) borrowed.push_back(owned.get());
    return borrowed;
}

CCase& CCaseArray::Add(CCase added) {
    return *cases_.emplace_back(std::make_unique<CCase>(std::move(added)));
}

void CCaseArray::Copy(const CCaseArray& other) {
    // Without this, RemoveAll would destroy the source before it was copied.
    if (this == &other) return;
    RemoveAll();
    for (const auto& source : other.cases_) Add(*source);
}

void CCaseArray::Serialize(CArchive& ar) {
    ar.list(cases_, [&](std::unique_ptr<CCase>& item) {
        // An empty slot needs a case before its fields can be serialized; an existing case is
        // reused.
        if (!item) item = std::make_unique<CCase>();
        item->Serialize(ar);
    });
}

}  // namespace oru
