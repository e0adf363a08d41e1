/*
 * Builds an arc from a circle or from two points and a radius, and works out its area, its
 * centroid and its crossings with a segment. An arc is kept as two angles, which `between` takes
 * from −π to π. The measures go through `sweep`, which turns the angles into the anticlockwise
 * angle between them.
 */
#include "model/geometry/arc.h"

#include <algorithm>
#include <numbers>

#include "platform/base/archive.h"

namespace oru {
namespace {

constexpr double kFullTurn = 2 * std::numbers::pi;

// θ − sin θ. For a small angle the subtraction leaves no digits, so the series takes over.
double excessOverSine(double angle) {
    // At 0.25 the first term that the series leaves out is about 1e-15 of the result, so the two
    // formulas join without a step.
    if (angle > 0.25) return angle - std::sin(angle);
    const double a2 = angle * angle;
    return angle * a2 / 6 * (1 - a2 / 20 * (1 - a2 / 42 * (1 - a2 / 72 * (1 - a2 / 110))));
}

}  // namespace

CArc CArc::between(const Circle& circle, const CDPoint& start, const CDPoint& end) {
    return {circle.centre, circle.radius, MyAtan(circle.centre, start), MyAtan(circle.centre, end)};
}

bool CArc::Set2PR(const CDPoint& p1, const CDPoint& p2, double newRadius, bool centreAbove) {
    const double halfChord = Hypot(p1, p2) / 2;
    if (!p1.IsValidPoint() || !p2.IsValidPoint() || p1 == p2 || !(newRadius >= halfChord - kNoise)) {
        return false;
    }
    // An anticlockwise arc has its centre on the left of its chord.
    const bool rightwards = p1.x != p2.x ? p1.x < p2.x : p1.y > p2.y;
    const CDPoint& start = rightwards == centreAbove ? p1 : p2;
    const CDPoint& end = rightwards == centreAbove ? p2 : p1;
    const CDPoint left = CDPoint(start.y - end.y, end.x - start.x) / (2 * halfChord);
    // For (0, 0), (6, 0) and radius 5 with the centre above, the half chord is 3 and the rise √(2
    // · 8) = 4, so the centre is (3, 4). A radius up to `kNoise` too short passes the check above,
    // and the clamp then keeps the root real.
    const double rise = std::sqrt(std::max(0.0, (newRadius - halfChord) * (newRadius + halfChord)));
    *this = between({(start + end) / 2 + left * rise, newRadius}, start, end);
    return true;
}

double CArc::sweep() const {
    const double angle = endAngle - startAngle;
    // From π to 0 the difference is −π, which becomes π. Equal angles span 0, not the full circle.
    return angle < 0 ? angle + kFullTurn : angle;
}

CDPoint CArc::GetMid(double fraction) const {
    return centre + unitVector(startAngle + sweep() * fraction) * radius;
}

double CArc::GetKoArea() const {
    return radius * radius * excessOverSine(sweep()) / 2;
}

// The centroid lies 4 r sin³(θ/2) / 3 (θ − sin θ) from the centre, which tends to r.
CDPoint CArc::Juushin() const {
    const double angle = sweep();
    const double sine = std::sin(angle / 2);
    const double ratio = angle > kNoise ? 4 * sine * sine * sine / (3 * excessOverSine(angle)) : 1;
    return centre + unitVector(startAngle + angle / 2) * (radius * ratio);
}

Crossings CArc::CrossAL(const CDPoint& from, const CDPoint& to, double tolerance) const {
    Crossings found;
    const double halfSweep = sweep() / 2;
    for (const CDPoint& point : circle().crossings(from, to, tolerance)) {
        // Folding the angle from the arc's middle into −π to π removes the jump at ±π. On an arc
        // from 170° to −170°, a point at −175° is 5° off the middle, within the half sweep of 10°.
        const double offMiddle = std::remainder(MyAtan(centre, point) - startAngle - halfSweep, kFullTurn);
        if ((std::abs(offMiddle) - halfSweep) * radius <= std::max(tolerance, kNoise)) found.add(point);
    }
    return found;
}

bool CArc::IsSameGroup(const CArc& other) const {
    return centre == other.centre && std::abs(radius - other.radius) < kPointTolerance;
}

void CArc::Serialize(CArchive& ar) {
    ar(centre, radius, startAngle, endAngle);
}

}  // namespace oru
