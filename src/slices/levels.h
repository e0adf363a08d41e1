#pragma once

// Comparing boundary records and water levels.

#include <cmath>

#include "model/shapes/devy.h"
#include "model/values/numbers.h"

namespace oru {

/// A side or a layer smaller than this has no extent (m).
inline constexpr double kNoExtent = 1e-8;
/// A water level this close to a boundary lies on it (m).
inline constexpr double kWaterTolerance = 0.0005;

/// A horizontal line across a slice.
constexpr DEVY levelAt(double y) {
    return {y, y};
}

/// Whether one coordinate is at or beyond another, but for noise.
constexpr bool reaches(double value, double limit) {
    return value - limit > -kLevelTolerance;
}

/// Whether two records lie within `tolerance` of one another at both sides.
inline bool coincide(const DEVY& a, const DEVY& b, double tolerance) {
    return std::abs(a.leftY - b.leftY) <= tolerance && std::abs(a.rightY - b.rightY) <= tolerance;
}

/// The area between two lines across a slice; negative when `top` is the lower one.
inline double areaBetween(const DEVY& top, const DEVY& bottom, double width) {
    return ((top.leftY - bottom.leftY) + (top.rightY - bottom.rightY)) / 2 * width;
}

/// The line lowered to `ceiling` at each side where it lies above it.
inline DEVY cappedAt(const DEVY& line, const DEVY& ceiling) {
    return {std::fmin(line.leftY, ceiling.leftY), std::fmin(line.rightY, ceiling.rightY)};
}

}  // namespace oru
