/*
 * Builds one list of nodes shared by all the lines snapped through the same object, so that
 * vertices within the tolerance of each other end up with identical coordinates. The index by x
 * narrows the candidates for both snapping and outlining before the true distance is measured. An
 * outline picks up only the nodes known when it is made, so every line that may touch it has to be
 * snapped first.
 */
#include "model/shapes/shared_nodes.h"

#include <algorithm>

#include "model/shapes/edge_stops.h"
#include "model/shapes/polygon.h"

namespace oru {

std::vector<int> SharedNodes::nodesBetween(double left, double right) const {
    std::vector<int> found;
    for (auto at = byX_.lower_bound(left - tolerance_); at != byX_.end() && at->first <= right + tolerance_;
         ++at)
        found.push_back(at->second);
    // In the order in which they became nodes, as though each were tried in turn.
    std::ranges::sort(found);
    return found;
}

std::vector<CDPoint> SharedNodes::snap(const std::vector<CDPoint>& line) {
    std::vector<CDPoint> snapped;
    for (const CDPoint& point : line) {
        const std::vector<int> near = nodesBetween(point.x, point.x);
        const auto coincides = [&](int node) { return Hypot(nodes_[node], point) < tolerance_; };
        // The earliest node within reach wins, not the nearest. With a tolerance of 0.01 and nodes
        // at x = 0 and 0.015, a point at 0.008 goes to the first.
        const auto found = std::ranges::find_if(near, coincides);
        if (found != near.end()) {
            snapped.push_back(nodes_[*found]);
            continue;
        }
        // The count is read before the node is appended, so it is the index that the new node is
        // about to get.
        byX_.emplace(point.x, countOf(nodes_));
        snapped.push_back(nodes_.emplace_back(point));
    }
    return snapped;
}

std::vector<CDPoint> SharedNodes::outlineThrough(const std::vector<CDPoint>& polygon) const {
    CShape outline;
    CPolygon(polygon).forEachEdge([&](const Edge& edge, int) {
        std::vector<Stop> stops;
        // An arc may bulge beyond its ends.
        const double left = edge.isArc() ? -kHuge : std::min(edge.from.x, edge.to.x);
        const double right = edge.isArc() ? kHuge : std::max(edge.from.x, edge.to.x);
        for (const int index : nodesBetween(left, right)) {
            const CDPoint& node = nodes_[index];
            if (Hypot(edge.nearest(node), node) < tolerance_) stops.push_back({node, edge.distanceTo(node)});
        }
        std::ranges::sort(stops, {}, &Stop::distance);
        for (const Stop& stop : stops) outline.Add(stop.point);
    });
    // A corner lies on both edges that meet there and so was added twice in a row.
    outline.DelSamePoint(tolerance_);
    return outline.points();
}

}  // namespace oru
