#pragma once

#include <utility>

#include "model/values/numbers.h"

namespace oru {

/// The smallest and the largest of some values; both undefined until a defined one is included.
struct ValueRange {
    double low = kUndefined;
    double high = kUndefined;

    constexpr bool empty() const { return low == kUndefined; }
    constexpr std::pair<double, double> bounds() const { return {low, high}; }
    constexpr void include(double value) {
        if (!isvalids(value)) return;
        if (empty() || value < low) low = value;
        if (value > high) high = value;
    }
};

}  // namespace oru
