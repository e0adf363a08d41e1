/*
 * Cuts the section at every vertex of the given shapes, so that within a strip no straight edge
 * begins or ends. The highest edge can then be found at the strip's centre alone, and a profile is
 * built by feeding it one edge per strip, from left to right.
 */
#include "model/shapes/strips.h"

#include <array>

namespace oru {

std::vector<Strip> stripsOf(std::span<const CShape* const> shapes) {
    std::vector<double> xs;
    for (const CShape* shape : shapes) {
        if (!shape) continue;
        for (const CDPoint& point : shape->points()) {
            if (point.IsValidPoint()) xs.push_back(point.x);
        }
    }
    std::ranges::sort(xs);
    std::vector<Strip> strips;
    for (int i = 1; i < countOf(xs); ++i) {
        // Vertices that share an x, or nearly so, make no strip: 0, 4, 4 and 10 give 0 to 4 and 4
        // to 10.
        if (xs[i] - xs[i - 1] > 2 * kNoise) strips.push_back({xs[i - 1], xs[i]});
    }
    return strips;
}

std::optional<Edge> topEdgeOver(const Strip& strip, std::span<const CShape* const> shapes) {
    const double x = strip.centre();
    std::optional<Edge> top;
    for (const CShape* shape : shapes) {
        if (!shape) continue;
        shape->forEachEdgeOver(x, x, [&](const Edge& edge, int) {
            // Of edges equally high at the centre, the first found stays.
            if (!IsRangeValue(edge.from.x, edge.to.x, x, 0) || (top && edge.lineY(x) <= top->lineY(x)))
                return;
            top = edge.from.x < edge.to.x ? edge : edge.reversed();
        });
    }
    return top;
}

std::optional<Edge> topEdgeOver(const Strip& strip, const CShape& shape) {
    return topEdgeOver(strip, std::array{&shape});
}

void Profile::follow(const Edge& edge, const Strip& strip) {
    const CDPoint start(strip.left, edge.lineY(strip.left));
    const bool joins = !points_.empty() && points_.back() == start;
    // An edge spanning strips 0 to 4 and 4 to 10 leaves points only at 0 and 10.
    if (joins && edge.from == last_.from && edge.to == last_.to) points_.pop_back();  // no corner here
    if (!joins) points_.push_back(start);
    points_.emplace_back(strip.right, edge.lineY(strip.right));
    last_ = edge;
}

}  // namespace oru
