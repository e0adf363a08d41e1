// From the arrangement areas to the calculation array.

#include "model/shapes/topograph.h"
#include "orucalc/anchor_data.h"

namespace oru {

void CAnchorData::SetCalcArrayAnchorHaiti() {
    RemoveArrayAnchor();
    for (const CAnchor* anchor : m_areaArray.GetFullAreaAnchor()) m_calcArray.AddCopy(*anchor);
    m_calcArray.exceptOnly(m_pExceptAnchor ? *m_pExceptAnchor : CUIntArray());

    switch (m_orderMode) {
        case ANC_FLOW_ALL:
        case ANC_FLOW_GEOTEXTILE:
            if (m_orderFlag == AnchorOrder::TopDown) m_calcArray.SortY(true);
            if (m_orderFlag == AnchorOrder::BottomUp) m_calcArray.SortY(false);
            break;
        case ANC_FLOW_ORDER:
            m_orderFlag = AnchorOrder::AsBuilt;
            m_calcArray.sortByPlacingOrder();
            break;
        case ANC_FLOW_CONSTRUCTION:
            m_orderFlag = AnchorOrder::TopDown;
            m_calcArray.SortY(true);
            break;
        case ANC_FLOW_NONE: break;
    }
}

int CAnchorData::GetAnchorHeadList(CShape* heads) {
    heads->RemoveAll();
    for (const CAnchor* anchor : m_areaArray.GetFullAreaAnchor()) {
        if (anchor->m_headPt.IsValidPoint()) heads->Add(anchor->m_headPt);
    }
    return heads->GetSize();
}

int CAnchorData::GetSizeValidAnchor() {
    CShape heads;
    return GetAnchorHeadList(&heads);
}

void CAnchorData::Calc_SoilThickH() {
    const CAnchorArray anchors = m_areaArray.GetFullAreaAnchor();
    CDPoint highest;
    for (const CAnchor* anchor : anchors) {
        if (!isvalids(anchor->GetLengthFree())) continue;
        const CDPoint middle = (anchor->m_headPt + anchor->m_freeEndPt) / 2;
        if (middle.y > highest.y) highest = middle;
    }
    if (!highest.IsValidPoint() || !ground()) return;

    const double surface = ground()->GetMaxY(highest.x);
    if (!isvalids(surface)) return;
    for (CAnchor* anchor : anchors) {
        anchor->m_soilThick = anchor->m_headPt.IsValidPoint() ? surface - anchor->m_headPt.y : kUndefined;
    }
}

}  // namespace oru
