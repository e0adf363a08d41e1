// Where a shape meets segments, rays and other shapes.

#include "model/shapes/edge_stops.h"

namespace oru {
namespace {

// Finds where a shape is met by a segment, a ray or another shape, with the searches passing
// through one scan of the edges near a segment's x range. The crossings of a segment become stops
// sorted by distance from its start, so lists of points follow the direction of travel and the
// single-point forms take the front of a list. GetCrossX skips that sorting, and InsCrossPoint
// turns the stops into new vertices.
template <class Found>
void forEachCrossing(const Edge& edge, const CShape& shape, double tolerance, Found found) {
    if (!edge.isDefined()) return;
    // An arc can bulge past both its ends, so the limits come from its farthest points; the margin
    // keeps edges that meet this one just within the tolerance.
    const double left = edge.farthest({-1, 0}).x - 2 * tolerance;
    const double right = edge.farthest({1, 0}).x + 2 * tolerance;
    shape.forEachEdgeOver(left, right, [&](const Edge& other, int) {
        for (const CDPoint& point : other.crossings(edge, tolerance)) found(point);
    });
}

// Compares each stop with the last point in the list, which may come from an earlier edge, so a
// crossing at a shared vertex counts once. A, A, B, A becomes A, B, A.
void appendDistinct(const std::vector<Stop>& stops, std::vector<CDPoint>& points) {
    for (const Stop& stop : stops) {
        if (points.empty() || points.back() != stop.point) points.push_back(stop.point);
    }
}

std::optional<CDPoint> firstOf(const std::vector<CDPoint>& points) {
    return points.empty() ? std::nullopt : std::optional(points.front());
}

bool hasVertexOn(const CShape& shape, const CShape& other) {
    return std::ranges::any_of(shape.points(), [&](const CDPoint& p) { return other.IsPointOnline(p, 0); });
}

}  // namespace

std::vector<Stop> crossingsAlong(const Edge& edge, const CShape& shape, double tolerance) {
    std::vector<Stop> stops;
    forEachCrossing(edge, shape, tolerance, [&](const CDPoint& point) {
        stops.push_back({point, edge.distanceTo(point)});
    });
    // The crossings arrive in the order of the other shape's edges, while withEnds needs them by
    // distance.
    std::ranges::sort(stops, {}, &Stop::distance);
    return stops;
}

std::vector<Stop> withEnds(const Edge& edge, const std::vector<Stop>& stops) {
    constexpr double kShortestStretch = 1e-7;
    const double length = edge.length();
    double previous = 0;
    std::vector<Stop> ends;
    ends.reserve(stops.size() + 2);
    ends.push_back({edge.from, 0});
    for (const Stop& stop : stops) {
        // Measured from the last stop that was kept. On an edge of length 10, stops at 0, 4,
        // 4.00000005 and 10 leave 0, 4 and 10.
        if (stop.distance - previous < kShortestStretch || length - stop.distance < kShortestStretch)
            continue;
        ends.push_back(stop);
        previous = stop.distance;
    }
    ends.push_back({edge.to, length});
    return ends;
}

std::optional<CDPoint> CShape::GetCrossPoint(const CDPoint& from, const CDPoint& to, double tolerance) const {
    return firstOf(GetCrossPointList(from, to, tolerance));
}

std::optional<CDPoint> CShape::GetCrossPoint(const CDPoint& origin, double direction) const {
    if (!isvalids(direction)) return std::nullopt;
    // Far enough to pass every point of the shape.
    const double reach = Hypot(origin, Left()) + (Right().x - Left().x) + (Top().y - Bottom().y) + 1;
    return GetCrossPoint(origin, origin + unitVector(direction) * reach, 0);
}

std::optional<CDPoint> CShape::GetCrossPoint(const CShape& other, double tolerance) const {
    return firstOf(GetCrossPointList(other, tolerance));
}

std::vector<CDPoint> CShape::GetCrossPointList(const CDPoint& from, const CDPoint& to,
                                               double tolerance) const {
    std::vector<CDPoint> found;
    appendDistinct(crossingsAlong({from, to}, *this, tolerance), found);
    return found;
}

std::vector<CDPoint> CShape::GetCrossPointList(const CShape& other, double tolerance) const {
    std::vector<CDPoint> found;
    forEachEdge(
        [&](const Edge& piece, int) { appendDistinct(crossingsAlong(piece, other, tolerance), found); });
    if (found.size() > 1 && found.front() == found.back()) found.pop_back();  // once round an outline
    return found;
}

void CShape::GetCrossX(const CDPoint& from, const CDPoint& to, std::vector<double>& xs,
                       const CShape* clip) const {
    forEachCrossing({from, to}, *this, 0, [&](const CDPoint& point) {
        if (clip) {
            const double floor = clip->GetY(point.x);
            // A crossing counts where the clip has a height and does not lie above the point by
            // more than the tolerance.
            if (!isvalids(floor) || floor > point.y + kLevelTolerance) return;
        }
        xs.push_back(point.x);
    });
}

bool CShape::CrossShape(const CShape& other) const {
    // The vertex tests add touches within kNoise, which the search at zero tolerance may miss.
    return GetCrossPoint(other, 0) || hasVertexOn(*this, other) || hasVertexOn(other, *this);
}

void CShape::InsCrossPoint(const CShape& other) {
    std::vector<CDPoint> vertices;
    for (int i = 0; i < GetSize(); ++i) {
        vertices.push_back(points_[i]);
        // The last vertex of an open line starts no edge.
        if (i >= edgeCount()) break;
        const Edge piece = chord(i);
        for (const Stop& stop : crossingsAlong(piece, other)) {
            // A stop on either end of the piece would repeat a vertex.
            if (stop.point != vertices.back() && stop.point != piece.to) vertices.push_back(stop.point);
        }
    }
    editPoints() = std::move(vertices);
}

}  // namespace oru
