#pragma once

// Points, straight lines and circles.

#include <array>
#include <optional>

#include "model/geometry/point.h"

namespace oru {

/// The least tolerance of any crossing test (m): above the noise of survey coordinates, so that a line
/// through a vertex cannot slip between the two edges that meet there.
inline constexpr double kNoise = 1e-9;

constexpr double dot(const CDPoint& u, const CDPoint& v) {
    return u.x * v.x + u.y * v.y;
}

/// Positive when `v` points to the left of `u`.
constexpr double cross(const CDPoint& u, const CDPoint& v) {
    return u.x * v.y - u.y * v.x;
}

/// The vector of length 1 at an angle (radians, anticlockwise from +x).
inline CDPoint unitVector(double angle) {
    return {std::cos(angle), std::sin(angle)};
}

/// The distance between two points (m).
inline double Hypot(const CDPoint& a, const CDPoint& b) {
    return (b - a).length();
}

/// The direction from one point to another, in radians from −π to π; 0 for one and the same point.
inline double MyAtan(const CDPoint& from, const CDPoint& to) {
    return std::atan2(to.y - from.y, to.x - from.x);
}

/// Which of two segments hold the point where their lines meet.
enum class LineCrossing { Neither = 0, First = 1, Second = 2, Both = 3 };

/// Where the lines a1–a2 and b1–b2 meet; each segment counts as `tolerance` (m) longer at both ends.
/// Parallel lines answer Neither and leave `crossing` as it is.
LineCrossing CrossLL(double tolerance, const CDPoint& a1, const CDPoint& a2, const CDPoint& b1,
                     const CDPoint& b2, CDPoint& crossing);

/// The foot of the perpendicular from `point` to the line a–b; true when it lies between a and b.
bool CrossLP(const CDPoint& a, const CDPoint& b, const CDPoint& point, CDPoint& foot);

/// The distance of `point` from the endless line through a and b (m), never negative.
double GetDistLP(const CDPoint& a, const CDPoint& b, const CDPoint& point);

/// None, one or two points.
class Crossings {
public:
    void add(const CDPoint& point) { points_[size_++] = point; }
    int size() const { return size_; }
    bool empty() const { return size_ == 0; }
    const CDPoint& operator[](int index) const { return points_[index]; }
    const CDPoint* begin() const { return points_.data(); }
    const CDPoint* end() const { return points_.data() + size_; }

private:
    std::array<CDPoint, 2> points_;
    int size_ = 0;
};

struct Circle {
    CDPoint centre;
    double radius = 0;  ///< m

    /// The circle through three points; none when they lie on one line.
    static std::optional<Circle> through(const CDPoint& a, const CDPoint& b, const CDPoint& c);

    /// Where the segment meets the circle, in order from `from`; a tangent meets it once.
    Crossings crossings(const CDPoint& from, const CDPoint& to, double tolerance) const;

    /// How far the circle reaches above and below its centre at x; 0 beside the circle.
    double halfHeight(double x) const {
        const double dx = std::abs(x - centre.x);
        return dx < radius ? std::sqrt((radius - dx) * (radius + dx)) : 0;
    }
};

}  // namespace oru
