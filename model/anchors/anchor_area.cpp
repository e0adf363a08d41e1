/*
 * Sets out anchors along the line of each area and keeps them by value inside the area. The line
 * has to be set before CreateAnchorData, which measures offset and pitch along it and copies a
 * pattern to each head. Lists from GetFullAreaAnchor point into the areas' vectors. Ids are shared
 * across the areas, so one id is enough to find an anchor.
 */
#include "model/anchors/anchor_area.h"

#include <algorithm>
#include <cstdint>

#include "model/values/defined_arithmetic.h"
#include "platform/base/archive.h"

namespace oru {
namespace {

// A pitch that was rounded to the centimetre may carry the last head just past the end of its line.
constexpr double kOvershoot = 0.05;  // m
// Far more rows than any slope has; a file must not choose how much is allocated.
constexpr int kMostRows = 1000;

// The heads of an area's anchors, from the top down.
std::vector<CDPoint> headsOf(const CAnchorHaitiArea& area) {
    if (!std::ranges::all_of(area.m_line.points(), &CDPoint::IsValidPoint)) return {};
    const double length = area.m_line.GetTotalLength();
    // Without a positive pitch all heads would fall on one spot, so at most one is set. A count of
    // zero or less gives none.
    const int count = std::min(area.m_ancCount, area.m_areaPitch > 0 ? kMostRows : 1);

    std::vector<CDPoint> heads;
    for (int i = 0; i < count; ++i) {
        const double distance = definedOr(area.m_offset, 0) + i * definedOr(area.m_areaPitch, 0);
        // A head before the start is skipped because later ones may still reach the line; past the
        // end none can, so the loop stops.
        if (distance < -kOvershoot) continue;
        if (distance > length + kOvershoot) break;
        // On a 10 m line, offset 1 and pitch 3.01 put the fourth head at 10.03, within the
        // tolerance, and it is pulled back to 10.
        const double along = RangeValue(0, length, distance);
        const CDPoint head = area.m_line.GetDistancePoint(area.m_bBottomFirst ? length - along : along);
        if (!head.IsValidPoint()) break;
        heads.push_back(head);
    }
    // Heads set out from the lower end arrive bottom first; turning them keeps the stored order
    // the same for both ways.
    if (area.m_bBottomFirst) std::ranges::reverse(heads);
    return heads;
}

}  // namespace

void CAnchorHaitiArea::setLine(const CShape& line) {
    m_line.CopyPoints(line);
    // Clearing the ends first keeps an empty line from retaining those of its predecessor.
    m_startPt = m_endPt = CDPoint();
    m_lineLength = m_line.GetTotalLength();
    if (m_line.GetSize() == 0) return;

    // A level line keeps the direction in which it was given.
    if (m_line.GetStartPoint()->y < m_line.GetEndPoint()->y) m_line.Reverse();
    m_startPt = *m_line.GetStartPoint();
    m_endPt = *m_line.GetEndPoint();
}

void CAnchorHaitiArea::Serialize(CArchive& ar) {
    ar(m_line, m_startPt, m_endPt, m_lineLength, m_lineType, m_ancCount, m_offset, m_areaPitch);
    ar.as<std::uint8_t>(m_bBottomFirst);
    ar.list(anchors);
}

void CAnchorHaitiAreaArray::ResetSize(int count, bool forAnchors) {
    Init();
    areas_.resize(std::max(count, 0));
    for (CAnchorHaitiArea& area : areas_) {
        area.m_lineType = forAnchors ? AreaLineType::AlongGround : AreaLineType::Straight;
    }
}

void CAnchorHaitiAreaArray::Serialize(CArchive& ar) {
    if (ar.IsLoading()) Init();
    ar.list(areas_);
}

CPtrArray<CAnchorHaitiArea> CAnchorHaitiAreaArray::GetArrayYorder(bool highestFirst) {
    CPtrArray<CAnchorHaitiArea> ordered;
    for (CAnchorHaitiArea& area : areas_) ordered.push_back(&area);
    std::ranges::stable_sort(ordered, {}, [&](const CAnchorHaitiArea* area) {
        const double top = area->m_startPt.y;
        // Negating the elevation reverses the order, while the huge key keeps areas without an
        // upper end last in both directions.
        return !isvalids(top) ? kHuge : highestFirst ? -top : top;
    });
    return ordered;
}

CAnchorArray CAnchorHaitiAreaArray::GetFullAreaAnchor() {
    CAnchorArray list;
    for (CAnchorHaitiArea& area : areas_) {
        for (CAnchor& anchor : area.anchors) list.Add(&anchor);
    }
    return list;
}

void CAnchorHaitiAreaArray::CreateAnchorData(const CAnchor& pattern) {
    CAnchor next = pattern;  // which may be one of the anchors being replaced
    // The id rises before each copy and is not reset between areas: three heads in the first area
    // get 1 to 3, and the next area starts at 4.
    next.m_ancId = 0;
    next.m_bPlaced = true;
    // The ids are dealt out anew, so the old selection could name a different anchor.
    currentAnchorId = -1;
    for (CAnchorHaitiArea& area : areas_) {
        area.anchors.clear();
        for (const CDPoint& head : headsOf(area)) {
            ++next.m_ancId;
            // Only the head changes here; direction, free end and tip remain the pattern's until
            // build runs.
            next.m_headPt = next.m_drawHeadPt = head;
            area.anchors.push_back(next);
        }
    }
}

CAnchor& CAnchorHaitiAreaArray::addAnchor(int area, CAnchor anchor, bool groundRisesRight) {
    anchor.m_ancId = 1;
    // The new id is one above the highest in use, so gaps stay open: 1, 2 and 5 lead to 6.
    for (const CAnchor* other : GetFullAreaAnchor())
        anchor.m_ancId = std::max(anchor.m_ancId, other->m_ancId + 1);
    anchor.build(groundRisesRight);

    CAnchorHaitiArea& target = areas_.at(area);
    // Raising the count along with the list keeps the number asked for equal to the number held.
    target.m_ancCount = countOf(target.anchors) + 1;
    return target.anchors.emplace_back(std::move(anchor));
}

CAnchor* CAnchorHaitiAreaArray::findAnchor(int id) {
    for (CAnchor* anchor : GetFullAreaAnchor()) {
        if (anchor->m_ancId == id) return anchor;
    }
    return nullptr;
}

}  // namespace oru
