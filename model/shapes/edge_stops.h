#pragma once

// Cutting an edge where a shape crosses it. Private to the model.

#include <vector>

#include "model/shapes/shape.h"

namespace oru {

/// A point of an edge.
struct Stop {
    CDPoint point;
    double distance = 0;  ///< from the edge's start (m)
};

/// Where the shape crosses the edge, in order along the edge. A vertex of the shape may come twice.
std::vector<Stop> crossingsAlong(const Edge& edge, const CShape& shape, double tolerance = 0);

/// The ends of the stretches into which ordered stops cut an edge: its start, each stop that stands
/// apart from its neighbours, and its end.
std::vector<Stop> withEnds(const Edge& edge, const std::vector<Stop>& stops);

/// The point of the edge halfway between two stops of `withEnds`, whose last stop is `end`.
inline CDPoint halfway(const Edge& edge, const Stop& a, const Stop& b, const Stop& end) {
    return edge.pointAt((a.distance + b.distance) / (2 * end.distance));
}

}  // namespace oru
