// Dividing a polygon by lines that end on its outline.

#include "model/edge_stops.h"
#include "model/geos.h"
#include "model/polygon.h"
#include "model/shape_array.h"

namespace oru {
namespace {

// An end that was interpolated along the outline misses it by less than this (m).
constexpr double kSnapDistance = 1e-6;

// The node that the point coincides with, or else the point as a new node.
CDPoint snapToNode(const CDPoint& point, std::vector<CDPoint>& nodes) {
    for (const CDPoint& node : nodes) {
        if (Hypot(node, point) < kSnapDistance) return node;
    }
    return nodes.emplace_back(point);
}

// GEOS joins only what meets exactly, so the outline is led through the nodes that lie on it.
geos::Line outlineThrough(const CPolygon& polygon, const std::vector<CDPoint>& nodes) {
    geos::Line outline;
    polygon.forEachEdge([&](const Edge& edge, int) {
        std::vector<Stop> stops;
        for (const CDPoint& node : nodes) {
            if (Hypot(edge.nearest(node), node) < kSnapDistance)
                stops.push_back({node, edge.distanceTo(node)});
        }
        std::ranges::sort(stops, {}, &Stop::distance);
        for (const Stop& stop : stops) outline.push_back(stop.point);
    });
    return outline;
}

}  // namespace

std::unique_ptr<CShapeArray> CShapeArray::CreatePolygon_RoundEdge() const {
    auto regions = std::make_unique<CShapeArray>();
    if (!GetAt(0)) return regions;
    const CPolygon whole(GetAt(0)->points());

    std::vector<CDPoint> nodes = whole.points();
    std::vector<geos::Line> lines;
    for (int i = 1; i < GetSize(); ++i) {
        if (!entries_[i]) continue;
        geos::Line& line = lines.emplace_back();
        for (const CDPoint& point : entries_[i]->points()) line.push_back(snapToNode(point, nodes));
    }
    lines.push_back(outlineThrough(whole, nodes));

    for (geos::Line& outline : geos::outlinesOf(geos::polygonize(geos::unite(geos::linesOf(lines))))) {
        regions->Add(std::make_unique<CPolygon>(std::move(outline)));
    }
    return regions;
}

}  // namespace oru
