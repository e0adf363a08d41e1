#pragma once

#include <cmath>
#include <optional>
#include <string_view>

#include "platform/base/text.h"

namespace oru {

/// The finite number that the whole text spells, with '.' as its point in every locale.
std::optional<double> parseEnteredNumber(std::string_view text);

/// The nearest multiple of 1 / `scale`, halves away from zero. ±9e32 passes through unchanged.
inline double roundToScale(double value, double scale) {
    // Just over a half, because a decimal half such as 1.0005 may lie just under it in binary.
    constexpr double kHalf = 0.5 + 1e-7;
    const double scaled = value * scale;
    if (!(std::abs(scaled) < 1e15)) return value;
    return static_cast<double>(static_cast<long long>(scaled + std::copysign(kHalf, scaled))) / scale;
}

/// The value with that many decimals, rounded as roundToScale() rounds, and no sign on a zero.
CString fixedPointText(double value, int decimals);

}  // namespace oru
