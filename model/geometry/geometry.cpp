#include "model/geometry/geometry.h"

#include <algorithm>

namespace oru {
namespace {

// A crossing takes the coordinate of an upright or level segment bit for bit, because slices find a
// vertical crack by comparing x exactly.
void alignWith(const CDPoint& from, const CDPoint& to, CDPoint& point) {
    if (from.x == to.x) point.x = from.x;
    if (from.y == to.y) point.y = from.y;
}

bool reaches(double distance, double length, double tolerance) {
    return IsRangeValue(0, length, distance, std::max(tolerance, kNoise));
}

}  // namespace

LineCrossing CrossLL(double tolerance, const CDPoint& a1, const CDPoint& a2, const CDPoint& b1,
                     const CDPoint& b2, CDPoint& crossing) {
    const CDPoint a = a2 - a1;
    const CDPoint b = b2 - b1;
    const double lengthA = a.length();
    const double lengthB = b.length();
    const double turn = cross(a, b);
    if (!(std::abs(turn) > kDenominatorTolerance * lengthA * lengthB)) return LineCrossing::Neither;

    const double s = cross(b1 - a1, b) / turn;
    const double t = cross(b1 - a1, a) / turn;
    const bool onFirst = reaches(s * lengthA, lengthA, tolerance);
    const bool onSecond = reaches(t * lengthB, lengthB, tolerance);
    // The shorter segment gives the more accurate point.
    CDPoint found = lengthA < lengthB ? a1 + a * s : b1 + b * t;
    alignWith(a1, a2, found);
    alignWith(b1, b2, found);
    crossing = found;
    if (onFirst) return onSecond ? LineCrossing::Both : LineCrossing::First;
    return onSecond ? LineCrossing::Second : LineCrossing::Neither;
}

bool CrossLP(const CDPoint& a, const CDPoint& b, const CDPoint& point, CDPoint& foot) {
    const double length = Hypot(a, b);
    if (length == 0) {
        foot = a;
        return false;
    }
    const CDPoint direction = (b - a) / length;
    const double along = dot(point - a, direction);
    foot = a + direction * along;
    return reaches(along, length, 0);
}

double GetDistLP(const CDPoint& a, const CDPoint& b, const CDPoint& point) {
    const double length = Hypot(a, b);
    return length > 0 ? std::abs(cross(b - a, point - a)) / length : Hypot(a, point);
}

std::optional<Circle> Circle::through(const CDPoint& a, const CDPoint& b, const CDPoint& c) {
    // Any flatter, and the centre is so far away that heights measured from it are noise.
    constexpr double kLeastBend = 1e-6;
    const CDPoint u = a - b;
    const CDPoint v = c - b;
    const double turn = cross(u, v);
    if (!(std::abs(turn) > kLeastBend * u.length() * v.length())) return std::nullopt;
    const CDPoint offset =
        CDPoint(dot(u, u) * v.y - dot(v, v) * u.y, dot(v, v) * u.x - dot(u, u) * v.x) / (2 * turn);
    const Circle circle{b + offset, offset.length()};
    if (!isOrdinary(circle.radius) || !circle.centre.IsValidPoint()) return std::nullopt;
    return circle;
}

// Measured from the foot of the centre on the line: the usual quadratic squares the distance to the
// segment's start, and so loses the answer when the segment is long.
Crossings Circle::crossings(const CDPoint& from, const CDPoint& to, double tolerance) const {
    Crossings found;
    const double length = Hypot(from, to);
    if (length == 0) return found;
    const CDPoint direction = (to - from) / length;
    const double offset = cross(direction, centre - from);
    const double gap = radius - std::abs(offset);
    if (!(gap >= -std::max(tolerance, kNoise))) return found;

    const CDPoint foot = centre + CDPoint(direction.y, -direction.x) * offset;
    const double footAlong = dot(centre - from, direction);
    const auto addAt = [&](double fromFoot) {
        if (!reaches(footAlong + fromFoot, length, tolerance)) return;
        CDPoint point = foot + direction * fromFoot;
        alignWith(from, to, point);
        found.add(point);
    };
    const double halfChord = gap > 0 ? std::sqrt(gap * (radius + std::abs(offset))) : 0;
    addAt(-halfChord);
    if (halfChord > 0) addAt(halfChord);
    return found;
}

}  // namespace oru
