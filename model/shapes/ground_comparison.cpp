// How one ground line lies against another.

#include "model/shapes/strips.h"

namespace oru {

// Only the two sides of a strip are compared: both top edges are straight between them, so their
// difference is greatest at a side. Strips that lack either line are passed over, and without a
// common strip the answer is false.
bool CShape::IsShapeInclusiveRelation(const CShape& earlier, Earthwork work) const {
    bool overlaps = false;
    for (const Strip& strip : stripsOf(std::array{this, &earlier})) {
        const auto now = topEdgeOver(strip, *this);
        const auto before = topEdgeOver(strip, earlier);
        if (!now || !before) continue;
        overlaps = true;
        for (const double x : {strip.left, strip.right}) {
            const double rise = now->lineY(x) - before->lineY(x);
            if ((work == Earthwork::Cut ? rise : -rise) > kPointTolerance) return false;
        }
    }
    return overlaps;
}

std::pair<CDPoint, CDPoint> CShape::GetShapeNotOverlapRange(const CShape& other) const {
    CDPoint start;
    CDPoint end;
    for (const Strip& strip : stripsOf(std::array{this, &other})) {
        const auto own = topEdgeOver(strip, *this);
        if (!own) continue;
        const auto theirs = topEdgeOver(strip, other);
        const auto meetAt = [&](double x) {
            return std::abs(own->lineY(x) - theirs->lineY(x)) < kPointTolerance;
        };
        if (theirs && meetAt(strip.left) && meetAt(strip.right)) continue;
        // The start is set once while the end moves on with each differing strip, so matching
        // stretches in between are included. Both stay undefined if nothing differs.
        if (!start.IsValidPoint()) start = {strip.left, own->lineY(strip.left)};
        end = {strip.right, own->lineY(strip.right)};
    }
    return {start, end};
}

}  // namespace oru
