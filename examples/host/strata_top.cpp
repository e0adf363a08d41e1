#include "examples/host/strata_top.h"

#include <algorithm>
#include <cmath>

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

/// The highest edge of the strata across x, and the index of its stratum.
std::optional<std::pair<int, Edge>> strataTopAt(const CShapeArray& strata, double x) {
    std::optional<std::pair<int, Edge>> top;
    for (int i = 0; i < strata.GetSize(); ++i) {
        const std::optional<Edge> edge = topEdgeAt(*strata.GetAt(i), x);
        if (edge && (!top || edge->lineY(x) > top->second.lineY(x))) top = {i, *edge};
    }
    return top;
}

/// The length of a straight edge's line between two x (m).
double lengthOver(const Edge& line, double left, double right) {
    return Hypot(CDPoint(left, line.lineY(left)), CDPoint(right, line.lineY(right)));
}

/// Where between two x, together at the first and parted at the second, the ground and the strata part.
template <class Parts>
double whereTheyPart(const Parts& parts, double together, double parted) {
    for (int halving = 0; halving < 60 && parted - together > 1e-12; ++halving) {
        const double middle = (together + parted) / 2;
        (parts(middle) ? parted : together) = middle;
    }
    return parted;
}

/// Whether the ground and the strata part over the strip between two neighbouring strip edges.
std::optional<Parting> partingOver(double left, double right, const CShape& ground,
                                   const CShapeArray& strata) {
    const double middle = (left + right) / 2;
    const std::optional<Edge> surface = topEdgeAt(ground, middle);
    if (!surface) return std::nullopt;
    const auto top = strataTopAt(strata, middle);
    if (!top) return Parting{.x = left};

    // Both are straight across the strip, so they lie farthest apart in y at one of its sides.
    const auto& [stratum, soilTop] = *top;
    const auto riseAt = [&](double x) { return soilTop.lineY(x) - surface->lineY(x); };
    if (std::max(std::abs(riseAt(left)), std::abs(riseAt(right))) <= kStrataTopTolerance) return std::nullopt;

    // Farther apart in y, they may still lie within the tolerance of each other on a steep face, but then
    // all along the strip: a step in the ground is not the top of soil that slopes up to it.
    const double run = std::max(lengthOver(soilTop, left, right), lengthOver(*surface, left, right));
    const int steps = std::max(1, static_cast<int>(std::ceil(run / kStrataTopTolerance)));
    const auto isNearSurface = [&](double x) {
        const CDPoint surfaceAt(x, surface->lineY(x));
        return std::ranges::any_of(strata,
                                   [&](const CShape* polygon) { return isNear(surfaceAt, *polygon); });
    };
    const auto rises = [&](double x) {
        return riseAt(x) > kStrataTopTolerance && !isNear(CDPoint(x, soilTop.lineY(x)), ground);
    };
    const auto parts = [&](double x) {
        return rises(x) || (riseAt(x) < -kStrataTopTolerance && !isNearSurface(x));
    };
    for (int step = 0; step <= steps; ++step) {
        const double x = step == steps ? right : left + (right - left) * step / steps;
        if (!parts(x)) continue;
        const double from = step == 0 ? left : whereTheyPart(parts, x - (right - left) / steps, x);
        return rises(x) ? Parting{stratum, from} : Parting{.x = from};
    }
    return std::nullopt;
}

}  // namespace

std::optional<Parting> whereStrataLeaveTheGround(const CSpTopograph& ground) {
    const CShapeArray* strata = ground.GetPolyArray();
    if (!strata || strata->GetSize() == 0) return Parting{.x = ground.Left().x};

    const std::vector<double> xs = stripEdges(ground, *strata);
    for (int i = 1; i < countOf(xs); ++i) {
        // So narrow a sliver holds nothing that a slice would weigh.
        if (xs[i] - xs[i - 1] < kPointTolerance) continue;
        if (const auto parting = partingOver(xs[i - 1], xs[i], ground, *strata)) return parting;
    }
    return std::nullopt;
}

}  // namespace oru::host
