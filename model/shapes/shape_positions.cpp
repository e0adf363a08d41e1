// Positions along a shape.

#include "model/shapes/shape.h"

namespace oru {
namespace {

// Turns points into positions along a shape and back. GetOnlineNear finds the nearest edge and the
// distance along it, and the lengths of the edges before that one make it a distance from the
// start, which GetDistancePoint resolves to a point again. GetShapePointRange cuts out the part
// between two such positions.
double distanceFromStart(const CShape& shape, const NearestPoint& position) {
    double distance = position.along;
    shape.forEachEdge([&](const Edge& edge, int index) {
        if (index < position.edge) distance += edge.length();
    });
    return distance;
}

}  // namespace

double CShape::GetTotalLength() const {
    // A position on the edge after the last has all the edges before it.
    return distanceFromStart(*this, {.edge = edgeCount()});
}

NearestPoint CShape::GetOnlineNear(const CDPoint& point) const {
    NearestPoint best;
    if (!point.IsValidPoint()) return best;
    // A lone point has no edge, so the edge index stays negative and callers that need an edge
    // find none.
    if (GetSize() == 1 && points_[0].IsValidPoint()) return {points_[0], Hypot(points_[0], point)};
    forEachEdge([&](const Edge& piece, int index) {
        const CDPoint candidate = piece.nearest(point);
        const double distance = Hypot(candidate, point);
        // On a tie the earlier edge wins, so a vertex between two edges belongs to the one that
        // ends there.
        if (best.edge < 0 || distance < best.distance) best = {candidate, distance, index};
    });
    if (best.edge >= 0) best.along = edge(best.edge).distanceTo(best.point);
    return best;
}

bool CShape::IsPointOnline(const CDPoint& point, double tolerance) const {
    const double reach = std::max(tolerance, kNoise);
    bool found = false;
    forEachEdgeOver(point.x - reach, point.x + reach, [&](const Edge& piece, int) {
        found = found || Hypot(piece.nearest(point), point) <= reach;
    });
    return found;
}

double CShape::GetDifferential(const CDPoint& point) const {
    const NearestPoint position = GetOnlineNear(point);
    if (position.edge < 0) return kUndefined;
    const CDPoint direction = edge(position.edge).directionAt(position.point);
    // A direction to the left is turned round, so a slope that rises to the right is positive
    // whichever way the shape runs: (−1, −1) gives 45°.
    return std::atan2(direction.x < 0 ? -direction.y : direction.y, std::abs(direction.x));
}

CDPoint CShape::GetDistancePoint(double distance) const {
    CDPoint found;
    double start = 0;
    forEachEdge([&](const Edge& piece, int) {
        const double length = piece.length();
        // The first edge that reaches the distance wins. With lengths 4 and 6, distance 7 lies on
        // the second at (7 − 4) / 6 = 0.5. A distance off either end leaves the point undefined.
        if (!found.IsValidPoint() && IsRangeValue(start, start + length, distance, kNoise)) {
            found = piece.pointAt(length > 0 ? (distance - start) / length : 0);
        }
        start += length;
    });
    return found;
}

CDPoint CShape::GetDistanceAdditionalPoint(const CDPoint& base, double distance) const {
    const NearestPoint position = GetOnlineNear(base);
    return position.edge < 0 ? CDPoint() : GetDistancePoint(distanceFromStart(*this, position) + distance);
}

CShape CShape::GetShapePointRange(const CDPoint& a, const CDPoint& b) const {
    NearestPoint first = GetOnlineNear(a);
    NearestPoint last = GetOnlineNear(b);
    if (first.edge < 0 || last.edge < 0) return {};
    // The part follows the shape's own direction, whichever point is given first.
    if (last.precedes(first)) std::swap(first, last);

    CShape part{first.point};
    // From edge 1 to edge 3 this adds vertices 2 and 3; within one edge it adds none.
    for (int i = first.edge + 1; i <= last.edge; ++i) part.Add(points_[i]);
    part.Add(last.point);
    // A cut that falls on a vertex would otherwise list it twice.
    part.DelSamePoint();
    return part;
}

}  // namespace oru
