// Ending a slip surface in a tension crack.

#include "model/shapes/slide_surface.h"

namespace oru {
namespace {

// A crack is entered to the millimetre, so it may stop that far short of the surface (m).
constexpr double kCrackReach = 1e-3;

std::optional<CDPoint> footOfCrack(const CSlideDrawObj& surface, const CDPoint& top, const CDPoint& bottom) {
    const CDPoint reach = bottom + (bottom - top) * (kCrackReach / Hypot(top, bottom));
    for (const CDPoint& crossing : surface.GetCrossPointList(top, reach)) {
        if (crossing != top) return crossing;
    }
    // The crack may also pass just beyond the surface's end, or run down a wall.
    const NearestPoint nearest = surface.GetOnlineNear(bottom);
    if (nearest.edge < 0 || nearest.distance > kCrackReach) return std::nullopt;
    return top.x == bottom.x ? CDPoint(top.x, nearest.point.y) : nearest.point;
}

}  // namespace

void CSlideDrawObj::endInCrack(const CDPoint& foot, const CDPoint& top, bool atRightEnd,
                               StrengthType strength) {
    CSlideDrawObj towardsCrack = *this;
    if (!atRightEnd) towardsCrack.Reverse();
    if (foot == towardsCrack.GetAt(0)) return;  // nothing would be left

    RemoveAll();
    const int cut = towardsCrack.GetOnlineNear(foot).edge;
    for (int i = 0; i <= cut; ++i) {
        const Edge segment = towardsCrack.edge(i);
        if (i < cut || segment.from != foot) append(segment, towardsCrack.GetStrengthType(i));
    }
    SetAt(GetSize() - 1, foot);
    append({foot, top}, strength);
    if (!atRightEnd) Reverse();
}

void CSlideDrawObj::MixCrackline(const CDPoint& top, const CDPoint& bottom, StrengthType strength) {
    if (!top.IsValidPoint() || !bottom.IsValidPoint() || top == bottom) return;
    const auto foot = footOfCrack(*this, top, bottom);
    if (!foot) return;
    const CDPoint& left = *GetStartPoint();
    const CDPoint& right = *GetEndPoint();
    const bool isLevel = std::abs(right.y - left.y) < kPointTolerance;
    endInCrack(*foot, top, isLevel ? right.x - foot->x < foot->x - left.x : IsRightUpper(), strength);
}

bool CSlideDrawObj::MixCrackFromWeakSoil(const CShape& ground, const CShape& crackBottom,
                                         StrengthType strength) {
    if (edgeCount() == 0) return false;
    const bool atRightEnd = IsRightUpper();
    const CDPoint upperEnd = atRightEnd ? *GetEndPoint() : *GetStartPoint();
    const double level = crackBottom.GetY(upperEnd.x);
    if (!isvalids(level) || upperEnd.y < level + kPointTolerance) return true;

    const std::vector<CDPoint> crossings = GetCrossPointList(crackBottom);
    // Without a crossing, the surface gets below the line only by passing one of its ends.
    if (crossings.empty()) return !isvalids(crackBottom.GetY(Bottom().x));
    const CDPoint foot = atRightEnd ? crossings.back() : crossings.front();
    const CDPoint top(foot.x, ground.GetMinY(foot.x));
    if (!top.IsValidPoint() || top == foot) return false;
    endInCrack(foot, top, atRightEnd, strength);
    return true;
}

}  // namespace oru
