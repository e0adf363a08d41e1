#pragma once

#include <memory>
#include <span>
#include <vector>

#include "model/anchors/anchor.h"
#include "platform/base/arrays.h"

namespace oru {

/// A list of anchors. It borrows those given to Add and owns those made by AddCopy or by loading.
class CAnchorArray {
public:
    int GetSize() const { return countOf(anchors_); }
    bool empty() const { return anchors_.empty(); }
    /// The anchor at an index; null when there is none.
    CAnchor* GetAt(int index) const { return hasIndex(anchors_, index) ? anchors_[index] : nullptr; }
    auto begin() const { return anchors_.begin(); }
    auto end() const { return anchors_.end(); }
    /// The anchors up to and including an index, as far as there are any.
    std::span<CAnchor* const> upTo(int last) const;

    /// Appends a borrowed anchor.
    void Add(CAnchor* anchor) { anchors_.push_back(anchor); }
    /// Appends a copy that the list owns.
    CAnchor& AddCopy(const CAnchor& anchor);
    /// Empties the list and deletes the anchors that it owns.
    void RemoveAll();

    /// Orders by the elevation of the head; equal heads keep their order.
    void SortY(bool highestFirst);
    /// Orders by ascending placing order; equal numbers keep their order.
    void sortByPlacingOrder();

    /// Leaves the anchors at these indices out of the step, and no others.
    void exceptOnly(const CUIntArray& indices);

    /// The index of the anchor with this id and this head; -1 when there is none.
    int SearchAnchorIndexID(int id, const CDPoint& head) const;

    void Serialize(CArchive& ar);

private:
    CPtrArray<CAnchor> anchors_;
    std::vector<std::unique_ptr<CAnchor>> owned_;
};

}  // namespace oru
