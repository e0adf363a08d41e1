/*
 * Answers where an edge runs, how long it is and what it meets, for straight edges and arcs alike.
 * For arcs, lengths and positions rest on `angleTo`, which measures from the start in the arc's
 * own direction, while membership rests on `faces`, which needs only the signs of cross products.
 * Rounding can push a point just past an end, so the code falls back on the nearer end where that
 * matters. Vertices are returned as they are stored where possible, so that neighbouring edges
 * agree exactly.
 */
#include "model/geometry/edge.h"

#include <algorithm>
#include <numbers>

#include "model/values/value_range.h"

namespace oru {
namespace {

double turnOf(const Edge& arc) {
    return arc.clockwise ? -1 : 1;
}

// The angle from an arc's start to the ray through the point, the way the arc turns: 0 to 2π.
double angleTo(const Edge& arc, const CDPoint& point) {
    const CDPoint start = arc.from - arc.circle.centre;
    const CDPoint ray = point - arc.circle.centre;
    // Clockwise from (0, 1) to (1, 0) about the origin, the cross product is −1 and the turn makes
    // it 1, so the angle is π/2. A point a hair before the start comes out near 2π, not near 0.
    const double angle = std::atan2(turnOf(arc) * cross(start, ray), dot(start, ray));
    return angle < 0 ? angle + 2 * std::numbers::pi : angle;
}

// Whether an arc keeps to the lower half of its circle, and so has one height at each x.
bool hangs(const Edge& arc) {
    // Below the centre, anticlockwise means left to right and clockwise means right to left.
    return (arc.from.x < arc.to.x) != arc.clockwise &&
           std::max(arc.from.y, arc.to.y) <= arc.circle.centre.y + kPointTolerance;
}

// Returns a reference to the edge's own member, because `distanceTo` compares its address with
// that of `from`. A tie goes to `from`.
const CDPoint& nearerEnd(const Edge& edge, const CDPoint& point) {
    return Hypot(edge.to, point) < Hypot(edge.from, point) ? edge.to : edge.from;
}

// Whether a point of an arc's circle belongs to the arc.
bool covers(const Edge& arc, const CDPoint& point, double tolerance) {
    return arc.faces(point) || Hypot(nearerEnd(arc, point), point) <= std::max(tolerance, kNoise);
}

ValueRange heightsOfAnyArc(const Edge& arc, double x) {
    ValueRange heights;
    // Up to `kNoise` beside the circle the half height is 0, and both candidates fall on the
    // centre's level.
    if (std::abs(x - arc.circle.centre.x) > arc.circle.radius + kNoise) return heights;
    const double half = arc.circle.halfHeight(x);
    for (const double y : {arc.circle.centre.y - half, arc.circle.centre.y + half}) {
        if (covers(arc, {x, y}, kPointTolerance)) heights.include(y);
    }
    return heights;
}

// Two circles meet on their radical line.
Crossings crossingsOf(const Circle& a, const Circle& b, double tolerance) {
    const double distance = Hypot(a.centre, b.centre);
    if (distance < kNoise) return {};
    const CDPoint towards = (b.centre - a.centre) / distance;
    // This is (d² + a² − b²) / 2d, factored to keep digits when the radii are large and nearly
    // equal. Radii 3 and 4 at distance 5 give 1.8, and the circles meet 2.4 to either side of that
    // foot.
    const double along = (distance + (a.radius - b.radius) * (a.radius + b.radius) / distance) / 2;
    const CDPoint foot = a.centre + towards * along;
    // Two radii each way reach beyond the circle, so the ends of this helper segment cut off no
    // crossing.
    const CDPoint across = CDPoint(-towards.y, towards.x) * (2 * a.radius);
    return a.crossings(foot - across, foot + across, tolerance);
}

}  // namespace

double Edge::length() const {
    return isArc() ? circle.radius * angleTo(*this, to) : Hypot(from, to);
}

CDPoint Edge::pointAt(double fraction) const {
    // Both ends come back bit for bit, and a fraction outside 0 to 1 is clamped. `nearest` relies
    // on the clamp for points beyond a straight edge.
    if (fraction <= 0) return from;
    if (fraction >= 1) return to;
    if (!isArc()) return from + (to - from) * fraction;
    const double angle = MyAtan(circle.centre, from) + turnOf(*this) * angleTo(*this, to) * fraction;
    return circle.centre + unitVector(angle) * circle.radius;
}

double Edge::distanceTo(const CDPoint& point) const {
    if (!isArc()) return Hypot(from, point);
    const double angle = angleTo(*this, point);
    const double sweep = angleTo(*this, to);
    if (angle <= sweep) return circle.radius * angle;
    // The point lies off the arc by rounding. On a quarter arc of radius 10, a point just before
    // the start has an angle near 6.28, and this gives 0 instead of 62.8.
    return &nearerEnd(*this, point) == &from ? 0 : circle.radius * sweep;
}

CDPoint Edge::directionAt(const CDPoint& point) const {
    const CDPoint ray = point - circle.centre;
    const CDPoint along = isArc() ? CDPoint(-ray.y, ray.x) * turnOf(*this) : to - from;
    const double size = along.length();
    return size > 0 ? along / size : CDPoint(1, 0);
}

CDPoint Edge::nearest(const CDPoint& point) const {
    if (!isArc()) {
        const CDPoint along = to - from;
        const double square = dot(along, along);
        return pointAt(square > 0 ? dot(point - from, along) / square : 0);
    }
    const double distance = Hypot(circle.centre, point);
    // The centre has no ray to follow, and dividing by its distance would fail, so it gets an end.
    if (distance == 0 || !faces(point)) return nearerEnd(*this, point);
    return circle.centre + (point - circle.centre) * (circle.radius / distance);
}

CDPoint Edge::farthest(const CDPoint& direction) const {
    const CDPoint& end = dot(to - from, direction) > 0 ? to : from;
    if (!isArc()) return end;
    const CDPoint extreme = circle.centre + direction * circle.radius;
    // The vertex wins unless the arc bulges beyond it by more than `kNoise`.
    return faces(extreme) && dot(extreme - end, direction) > kNoise ? extreme : end;
}

bool Edge::faces(const CDPoint& point) const {
    const CDPoint start = (clockwise ? to : from) - circle.centre;
    const CDPoint end = (clockwise ? from : to) - circle.centre;
    const CDPoint ray = point - circle.centre;
    const bool afterStart = cross(start, ray) >= 0;
    const bool beforeEnd = cross(ray, end) >= 0;
    // An arc under half a turn needs both tests, a longer one either of them. From 0°
    // anticlockwise to 270°, a point at 180° passes the first test, while one at 315° fails both.
    return cross(start, end) > 0 ? afterStart && beforeEnd : afterStart || beforeEnd;
}

std::optional<std::pair<double, double>> Edge::heightsAt(double x) const {
    if (isArc() && !hangs(*this)) {
        const ValueRange heights = heightsOfAnyArc(*this, x);
        return heights.empty() ? std::nullopt : std::optional(heights.bounds());
    }
    if (!IsRangeValue(from.x, to.x, x, kNoise)) return std::nullopt;
    // Must come before `lineY`, which divides by the difference in x.
    if (isVertical()) return std::pair(std::min(from.y, to.y), std::max(from.y, to.y));
    const double y = std::abs(x - from.x) <= kNoise ? from.y
                     : std::abs(x - to.x) <= kNoise ? to.y
                     : isArc()                      ? circle.centre.y - circle.halfHeight(x)
                                                    : lineY(x);
    return std::pair(y, y);
}

Crossings Edge::crossings(const Edge& other, double tolerance) const {
    Crossings found;
    if (!isArc() && !other.isArc()) {
        CDPoint point;
        if (CrossLL(tolerance, from, to, other.from, other.to, point) == LineCrossing::Both) found.add(point);
        return found;
    }
    // The swap ends after one call, since the edge it is called on is then an arc.
    if (!isArc()) return other.crossings(*this, tolerance);

    const Crossings onCircle = other.isArc() ? crossingsOf(circle, other.circle, tolerance)
                                             : circle.crossings(other.from, other.to, tolerance);
    // A straight `other` needs no test here, because `Circle::crossings` has already checked its
    // ends. The order follows the straight edge, or the radical line for two arcs, and not this
    // arc.
    for (const CDPoint& point : onCircle) {
        if (covers(*this, point, tolerance) && (!other.isArc() || covers(other, point, tolerance))) {
            found.add(point);
        }
    }
    return found;
}

}  // namespace oru
