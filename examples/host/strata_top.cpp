#include "examples/host/strata_top.h"

#include <algorithm>

#include "model/shapes/shape_array.h"

namespace oru::host {
namespace {

/// The x between which the ground and the top of the strata are each one straight edge: the ends of the
/// ground, and every vertex and every crossing of two strata between them.
std::vector<double> stripEdges(const CShape& ground, const CShapeArray& strata) {
    const auto [left, right] = ground.GetShapeRange();
    std::vector<double> xs{left, right};
    const auto add = [&](const CDPoint& point) {
        if (point.IsValidPoint() && point.x > left && point.x < right) xs.push_back(point.x);
    };
    std::ranges::for_each(ground.points(), add);
    for (int i = 0; i < strata.GetSize(); ++i) {
        std::ranges::for_each(strata.GetAt(i)->points(), add);
        for (int j = i + 1; j < strata.GetSize(); ++j)
            std::ranges::for_each(strata.GetAt(i)->GetCrossPointList(*strata.GetAt(j)), add);
    }
    std::ranges::sort(xs);
    return xs;
}

/// The highest edge of a shape across x, which is none of its vertices.
std::optional<Edge> topEdgeAt(const CShape& shape, double x) {
    std::optional<Edge> top;
    shape.forEachEdgeOver(x, x, [&](const Edge& edge, int) {
        const bool across = std::min(edge.from.x, edge.to.x) < x && x < std::max(edge.from.x, edge.to.x);
        if (across && (!top || edge.lineY(x) > top->lineY(x))) top = edge;
    });
    return top;
}

/// Whether a point lies within the tolerance of a shape. On a steep face that may be so where the two
/// lines are farther apart in y.
bool isNear(const CDPoint& point, const CShape& shape) {
    return shape.GetOnlineNear(point).distance <= kStrataTopTolerance;
}

}  // namespace

std::optional<Parting> whereStrataLeaveTheGround(const CSpTopograph& ground) {
    const CShapeArray* strata = ground.GetPolyArray();
    if (!strata || strata->GetSize() == 0) return Parting{.x = ground.Left().x};

    const std::vector<double> xs = stripEdges(ground, *strata);
    for (int i = 1; i < countOf(xs); ++i) {
        const double left = xs[i - 1];
        const double right = xs[i];
        // So narrow a sliver holds nothing that a slice would weigh.
        if (right - left < kPointTolerance) continue;
        const double middle = (left + right) / 2;
        const std::optional<Edge> surface = topEdgeAt(ground, middle);
        if (!surface) continue;

        int highest = -1;
        std::optional<Edge> top;
        for (int s = 0; s < strata->GetSize(); ++s) {
            const std::optional<Edge> edge = topEdgeAt(*strata->GetAt(s), middle);
            if (edge && (!top || edge->lineY(middle) > top->lineY(middle))) {
                highest = s;
                top = edge;
            }
        }
        if (!top) return Parting{.x = left};
        // Both are straight across the strip, so they lie farthest apart at one of its sides.
        for (const double x : {left, right}) {
            const CDPoint soil(x, top->lineY(x));
            const CDPoint surfaceAt(x, surface->lineY(x));
            if (soil.y > surfaceAt.y + kStrataTopTolerance && !isNear(soil, ground)) {
                return Parting{highest, left};
            }
            if (soil.y < surfaceAt.y - kStrataTopTolerance &&
                std::ranges::none_of(*strata,
                                     [&](const CShape* stratum) { return isNear(surfaceAt, *stratum); })) {
                return Parting{.x = left};
            }
        }
    }
    return std::nullopt;
}

}  // namespace oru::host
