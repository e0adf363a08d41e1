// From the arrangement areas to the calculation array.

#include <algorithm>

#include "model/shapes/topograph.h"
#include "orucalc/anchor_data.h"

namespace oru {
namespace {

// Puts anchors in the calculation order of an ordering mode, which fixes the order flag of some modes.
void putInCalculationOrder(CAnchorArray& anchors, AnchorFlow mode, AnchorOrder& flag) {
    // The flag is read in the first two modes, where AsBuilt leaves the given order alone, and
    // overwritten in the next two. ANC_FLOW_NONE changes neither the flag nor the order.
    switch (mode) {
        case ANC_FLOW_ALL:
        case ANC_FLOW_GEOTEXTILE:
            if (flag == AnchorOrder::TopDown) anchors.SortY(true);
            if (flag == AnchorOrder::BottomUp) anchors.SortY(false);
            break;
        case ANC_FLOW_ORDER:
            flag = AnchorOrder::AsBuilt;
            anchors.sortByPlacingOrder();
            break;
        case ANC_FLOW_CONSTRUCTION:
            flag = AnchorOrder::TopDown;
            anchors.SortY(true);
            break;
        case ANC_FLOW_NONE: break;
    }
}

}  // namespace

// Rebuilds the calculation array from nothing; without the removal, a second call would append the
// anchors again. It holds copies, so exclusion and sorting leave the arrangement as it was.
// m_orderFlag may change, as some modes fix it.
void CAnchorData::SetCalcArrayAnchorHaiti() {
    RemoveArrayAnchor();
    for (const CAnchor* anchor : m_areaArray.GetFullAreaAnchor()) m_calcArray.AddCopy(*anchor);
    // Done before the sort, while the array is still in arrangement order. With no exclusion list,
    // an empty one is passed.
    m_calcArray.exceptOnly(m_pExceptAnchor ? *m_pExceptAnchor : CUIntArray());
    putInCalculationOrder(m_calcArray, m_orderMode, m_orderFlag);
}

// Turns places in the calculation order into indices in the arrangement. If anchors A, B, C lie
// low, high and middle, the top-down order is B, C, A, so place 0 gives index 1 and place 2 gives
// index 0.
CUIntArray CAnchorData::arrangementIndicesOf(const CUIntArray& places) {
    const CAnchorArray arranged = m_areaArray.GetFullAreaAnchor();
    CAnchorArray ordered = m_areaArray.GetFullAreaAnchor();
    // A local copy, so that this query cannot alter m_orderFlag.
    AnchorOrder flag = m_orderFlag;
    putInCalculationOrder(ordered, m_orderMode, flag);

    CUIntArray indices;
    for (const unsigned place : places) {
        // Places past the end are skipped, so the result can be shorter than the input and need
        // not match it item by item.
        if (place >= static_cast<unsigned>(ordered.GetSize())) continue;
        // Compares pointers, not contents, so two anchors with equal data are still told apart.
        const auto found = std::ranges::find(arranged, ordered.GetAt(static_cast<int>(place)));
        indices.push_back(static_cast<unsigned>(found - arranged.begin()));
    }
    return indices;
}

// Replaces what the list held. Anchors without a valid head are left out, so positions in the list
// need not match anchor numbers.
int CAnchorData::GetAnchorHeadList(CShape* heads) {
    heads->RemoveAll();
    for (const CAnchor* anchor : m_areaArray.GetFullAreaAnchor()) {
        if (anchor->m_headPt.IsValidPoint()) heads->Add(anchor->m_headPt);
    }
    return heads->GetSize();
}

// Counts through the head list, so that "valid" means the same in both methods.
int CAnchorData::GetSizeValidAnchor() {
    CShape heads;
    return GetAnchorHeadList(&heads);
}

// Measures every head against one ground height, taken above the highest midpoint of a free
// length, and not against the ground above that head. With the surface at 52 there, a head at 45
// gets a thickness of 7.
void CAnchorData::Calc_SoilThickH() {
    const CAnchorArray anchors = m_areaArray.GetFullAreaAnchor();
    CDPoint highest;
    for (const CAnchor* anchor : anchors) {
        if (!isvalids(anchor->GetLengthFree())) continue;
        const CDPoint middle = (anchor->m_headPt + anchor->m_freeEndPt) / 2;
        if (middle.y > highest.y) highest = middle;
    }
    // Leaving here, or for want of a surface height below, keeps the thicknesses that the anchors
    // already had.
    if (!highest.IsValidPoint() || !ground()) return;

    const double surface = ground()->GetMaxY(highest.x);
    if (!isvalids(surface)) return;
    for (CAnchor* anchor : anchors) {
        // An anchor without a valid head is set to undefined, so no earlier value lingers.
        anchor->m_soilThick = anchor->m_headPt.IsValidPoint() ? surface - anchor->m_headPt.y : kUndefined;
    }
}

}  // namespace oru
