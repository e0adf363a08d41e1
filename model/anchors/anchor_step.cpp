/*
 * Holds the settings and anchors of one row and finds the stretch of ground between its outermost
 * valid heads. The anchors are taken in their stored order and not sorted here.
 */
#include "model/anchors/anchor_step.h"

#include <cstdint>

#include "platform/base/archive.h"

namespace oru {

void CAnchorStepInfo::DeleteData() {
    anchors.clear();
    m_rangeLine.RemoveAll();
}

void CAnchorStepInfo::Serialize(CArchive& ar) {
    ar(m_basePt, m_stepOffset, m_countUp, m_countDown, m_pitch, m_stepAngle, m_rangeLine);
    ar.as<std::uint8_t>(m_bOffsetPlus);
    ar.list(anchors);
}

int CAnchorStepInfo::GetSpanTotal() const {
    // The middle anchor adds no pitch: three above and two below make six anchors but five
    // pitches.
    return m_basePt.IsValidPoint() && m_countUp >= 0 && m_countDown >= 0 ? m_countUp + m_countDown : -1;
}

void CAnchorStepInfo::GetAnchorPlaceRange(CDPoint* first, CDPoint* last) const {
    *first = *last = CDPoint();
    for (const CAnchor& anchor : anchors) {
        if (!anchor.m_headPt.IsValidPoint()) continue;
        // The first valid head is kept while the last is overwritten, so a single one serves as
        // both.
        if (!first->IsValidPoint()) *first = anchor.m_headPt;
        *last = anchor.m_headPt;
    }
}

CShape CAnchorStepInfo::rangeOn(const CShape& ground) const {
    CDPoint first;
    CDPoint last;
    GetAnchorPlaceRange(&first, &last);
    return first.IsValidPoint() ? ground.GetShapePointRange(first, last) : CShape();
}

}  // namespace oru
