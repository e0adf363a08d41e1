#pragma once

// The undefined value, the shared tolerances, and rounding that no switch turns off.

#include <cmath>

#include "platform/base/number_text.h"

namespace oru {

/// Marks a value that is not set or cannot be computed; also starts a search for a maximum.
inline constexpr double kUndefined = -9e32;
/// Starts a search for a minimum, and marks a safety factor whose driving sum is not positive.
inline constexpr double kHuge = 9e32;

/// Whether a value is defined: a finite number above kUndefined. kHuge is defined.
constexpr bool isvalids(double value) {
    return value > kUndefined && value < HUGE_VAL;
}

/// Whether a value is neither undefined nor kHuge, so that arithmetic on it means something.
constexpr bool isOrdinary(double value) {
    return value > kUndefined && value < kHuge;
}

/// π to the ten decimals that the design formulas use.
inline constexpr double kPi = 3.1415926536;

constexpr double toRadians(double degrees) {
    return degrees / 180 * kPi;
}
constexpr double toDegrees(double radians) {
    return radians / kPi * 180;
}

/// Points closer than this are one point (m).
inline constexpr double kPointTolerance = 1e-4;
/// Levels and slice sides closer than this coincide (m).
inline constexpr double kLevelTolerance = 1e-5;
/// A denominator of at most this magnitude makes the result undefined.
inline constexpr double kDenominatorTolerance = 1e-9;

// Each of these passes ±9e32 through; a step that is not positive leaves the value as it is.

/// Rounds to so many decimals, halves away from zero.
double RoundValue(double value, int decimals);
/// Rounds towards +∞ at so many decimals.
double RaiseValue(double value, int decimals);
/// Rounds towards −∞ at so many decimals.
double CutDownValue(double value, int decimals);
/// The nearest multiple of `step`, halves away from zero.
double RoundValuePerAny(double value, double step);
/// The least multiple of `step` that is not below the value.
double raiseToStep(double value, double step);
/// The greatest multiple of `step` that is not above the value.
double cutDownToStep(double value, double step);
/// The nearest multiple of `step`: clears the noise from an elevation before a depth is measured.
inline double f8_45(double value, double step) {
    return step > 0 ? roundToScale(value, 1 / step) : value;
}

/// The value clamped between two bounds, given in either order.
constexpr double RangeValue(double bound1, double bound2, double value) {
    const double low = bound1 < bound2 ? bound1 : bound2;
    const double high = bound1 < bound2 ? bound2 : bound1;
    return value < low ? low : value > high ? high : value;
}

/// Whether the value lies between two bounds, given in either order, or within `tolerance` of one.
constexpr bool IsRangeValue(double bound1, double bound2, double value, double tolerance) {
    const double excess = value - RangeValue(bound1, bound2, value);
    return excess >= -tolerance && excess <= tolerance;
}

}  // namespace oru
