#pragma once

#include "model/geometry/geometry.h"

namespace oru {

/// A circular arc that runs anticlockwise from its start angle to its end angle. So an arc of a slip
/// surface, which hangs below its centre, runs from left to right; π to 0 is the lower half circle.
class CArc {
public:
    CDPoint centre;
    double radius = 0;      ///< m
    double startAngle = 0;  ///< radians from +x
    double endAngle = 0;

    /// The arc of a circle from one of its points to another.
    static CArc between(const Circle& circle, const CDPoint& start, const CDPoint& end);

    /// Becomes the shorter arc of that radius between two points, with its centre above their chord or
    /// below it (right or left of a vertical one). False, and no change, when there is no such circle.
    bool Set2PR(const CDPoint& p1, const CDPoint& p2, double newRadius, bool centreAbove = true);

    Circle circle() const { return {centre, radius}; }
    /// The angle that the arc spans, from 0 to 2π.
    double sweep() const;
    /// The point at a fraction of the arc's length: 0 is its start, 1 its end.
    CDPoint GetMid(double fraction) const;
    CDPoint GetStart() const { return GetMid(0); }
    CDPoint GetEnd() const { return GetMid(1); }
    /// The elevation of the circle's lower half at x (m).
    double lowerY(double x) const { return centre.y - circle().halfHeight(x); }
    /// The inclination of the circle's lower half at x, positive where it rises to the right (radians).
    double inclinationAt(double x) const { return std::atan2(x - centre.x, circle().halfHeight(x)); }

    double GetLength() const { return radius * sweep(); }
    /// The area between the arc and its chord (m²).
    double GetKoArea() const;
    /// The centroid of that area.
    CDPoint Juushin() const;

    /// Where a segment meets the arc, in order from `from`; both count as `tolerance` (m) longer.
    Crossings CrossAL(const CDPoint& from, const CDPoint& to, double tolerance = 0) const;
    /// Whether the two arcs lie on one circle.
    bool IsSameGroup(const CArc& other) const;

    void Serialize(CArchive& ar);
};

}  // namespace oru
