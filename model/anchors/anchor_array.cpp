/*
 * Keeps an ordered list of pointers beside a separate store of owned copies. Sorting moves only
 * the pointers, whereas the exclusion flags are written to the anchors themselves, borrowed ones
 * included.
 */
#include "model/anchors/anchor_array.h"

#include <algorithm>

#include "platform/base/archive.h"

namespace oru {

std::span<CAnchor* const> CAnchorArray::upTo(int last) const {
    // With five anchors, 2 gives the first three, 9 gives all five and -1 gives none.
    return std::span(anchors_).first(std::clamp(last, -1, GetSize() - 1) + 1);
}

CAnchor& CAnchorArray::AddCopy(const CAnchor& anchor) {
    // The copy lives on the heap, so its pointer stays valid when the owning vector grows.
    Add(owned_.emplace_back(anchor.Copy()).get());
    return *anchors_.back();
}

void CAnchorArray::RemoveAll() {
    anchors_.clear();
    owned_.clear();
}

void CAnchorArray::SortY(bool highestFirst) {
    std::ranges::stable_sort(anchors_, {}, [&](const CAnchor* anchor) {
        return highestFirst ? -anchor->m_headPt.y : anchor->m_headPt.y;
    });
}

void CAnchorArray::sortByPlacingOrder() {
    std::ranges::stable_sort(anchors_, {}, &CAnchor::m_placeOrder);
}

void CAnchorArray::exceptOnly(const CUIntArray& indices) {
    for (CAnchor* anchor : anchors_) anchor->m_bExcept = false;
    for (const unsigned index : indices) {
        // Indices past the end are ignored.
        if (index < anchors_.size()) anchors_[index]->m_bExcept = true;
    }
}

int CAnchorArray::SearchAnchorIndexID(int id, const CDPoint& head) const {
    const auto found = std::ranges::find_if(
        anchors_, [&](const CAnchor* anchor) { return anchor->m_ancId == id && anchor->m_headPt == head; });
    return found == end() ? -1 : static_cast<int>(found - begin());
}

void CAnchorArray::Serialize(CArchive& ar) {
    if (ar.IsLoading()) RemoveAll();
    const int count = ar.count(anchors_.size());
    // Saving writes borrowed and owned anchors alike; after loading, the list owns them all.
    for (int i = 0; i < count; ++i) ar(ar.IsLoading() ? AddCopy({}) : *anchors_[i]);
}

}  // namespace oru
