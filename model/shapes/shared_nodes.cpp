#include "model/shapes/shared_nodes.h"

#include "model/shapes/edge_stops.h"
#include "model/shapes/polygon.h"

namespace oru {

std::vector<CDPoint> SharedNodes::snap(const std::vector<CDPoint>& line) {
    std::vector<CDPoint> snapped;
    for (const CDPoint& point : line) {
        const auto coincides = [&](const CDPoint& node) { return Hypot(node, point) < tolerance_; };
        const auto found = std::ranges::find_if(nodes_, coincides);
        snapped.push_back(found != nodes_.end() ? *found : nodes_.emplace_back(point));
    }
    return snapped;
}

std::vector<CDPoint> SharedNodes::outlineThrough(const std::vector<CDPoint>& polygon) const {
    CShape outline;
    CPolygon(polygon).forEachEdge([&](const Edge& edge, int) {
        std::vector<Stop> stops;
        for (const CDPoint& node : nodes_) {
            if (Hypot(edge.nearest(node), node) < tolerance_) stops.push_back({node, edge.distanceTo(node)});
        }
        std::ranges::sort(stops, {}, &Stop::distance);
        for (const Stop& stop : stops) outline.Add(stop.point);
    });
    outline.DelSamePoint(tolerance_);
    return outline.points();
}

}  // namespace oru
