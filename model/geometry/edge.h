#pragma once

#include <utility>

#include "model/geometry/arc.h"

namespace oru {

/// The piece of a shape between two neighbouring vertices: straight, or an arc of a circle.
struct Edge {
    CDPoint from;
    CDPoint to;
    Circle circle;           ///< of radius 0 for a straight edge
    bool clockwise = false;  ///< the way an arc turns from `from` to `to`

    bool isArc() const { return circle.radius > 0; }
    bool isDefined() const { return from.IsValidPoint() && to.IsValidPoint(); }
    bool isVertical() const { return !isArc() && std::abs(to.x - from.x) < kNoise; }
    Edge reversed() const { return {to, from, circle, isArc() && !clockwise}; }
    /// The part between two of the edge's points, given in its own direction.
    Edge part(const CDPoint& start, const CDPoint& end) const { return {start, end, circle, clockwise}; }
    /// The arc of a curved edge, which runs anticlockwise whichever way the edge runs.
    CArc arc() const { return clockwise ? CArc::between(circle, to, from) : CArc::between(circle, from, to); }

    double length() const;
    /// The point at a fraction of the length: 0 is `from`, 1 is `to`.
    CDPoint pointAt(double fraction) const;
    /// How far along the edge one of its points lies (m).
    double distanceTo(const CDPoint& point) const;
    /// The vector of length 1 along the edge at one of its points.
    CDPoint directionAt(const CDPoint& point) const;
    /// The point of the edge that is nearest to `point`.
    CDPoint nearest(const CDPoint& point) const;
    /// The point that lies farthest in a direction, given as a vector of length 1.
    CDPoint farthest(const CDPoint& direction) const;
    /// Whether the ray from an arc's centre through `point` meets the arc.
    bool faces(const CDPoint& point) const;

    /// The elevation at x of the endless line through a straight edge that is not vertical. It is
    /// exact at both ends, and the same to the last bit for the reversed edge.
    double lineY(double x) const {
        const CDPoint& left = from.x < to.x ? from : to;
        const CDPoint& right = from.x < to.x ? to : from;
        return x == right.x ? right.y : left.y + (right.y - left.y) * ((x - left.x) / (right.x - left.x));
    }
    /// The lowest and the highest elevation of the edge at x; none beside it.
    std::optional<std::pair<double, double>> heightsAt(double x) const;

    /// Where another edge meets this one; both count as `tolerance` (m) longer at each end. Edges that
    /// run along one another do not cross. A crossing with a vertical edge has exactly that edge's x.
    Crossings crossings(const Edge& other, double tolerance = 0) const;
};

}  // namespace oru
