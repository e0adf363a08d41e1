#pragma once

// Arithmetic in which an undefined operand gives an undefined result, not a huge one.

#include "model/values/numbers.h"

namespace oru {

template <class... Terms>
constexpr double definedSum(Terms... terms) {
    return (isvalids(terms) && ...) ? (... + terms) : kUndefined;
}

template <class... Factors>
constexpr double definedProduct(Factors... factors) {
    return (isvalids(factors) && ...) ? (... * factors) : kUndefined;
}

/// Also undefined when the denominator is 0.
constexpr double definedQuotient(double numerator, double denominator) {
    return isvalids(numerator) && isvalids(denominator) && denominator != 0 ? numerator / denominator
                                                                            : kUndefined;
}

constexpr double negated(double value) {
    return isvalids(value) ? 0 - value : kUndefined;  // so that 0 does not become −0
}

/// The value, or `fallback` when it is undefined.
constexpr double definedOr(double value, double fallback) {
    return isvalids(value) ? value : fallback;
}

/// The smaller of the defined ones of two values; undefined only when neither is defined.
constexpr double smallerDefined(double a, double b) {
    if (!isvalids(a)) return definedOr(b, kUndefined);
    return isvalids(b) && b < a ? b : a;
}

}  // namespace oru
