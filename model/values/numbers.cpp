/*
 * Rounds by counting steps: the value is divided by the step, the count made whole, and the count
 * turned back into a value. Undefined and huge values skip this and come back unchanged.
 */
#include "model/values/numbers.h"

namespace oru {
namespace {

double scaleOf(int decimals) {
    return std::pow(10.0, decimals);
}

bool canStep(double value, double step) {
    return isOrdinary(value) && isOrdinary(step) && step > 0;
}

// 1.1 × 100 is 110.00000000000001 in binary; it must not be raised to 111.
double ceilingWithinNoise(double steps) {
    // Adding 0.0 turns the −0 that ceil gives for −0.3 into 0.
    return std::ceil(steps - std::abs(steps) * 1e-14) + 0.0;
}

double floorWithinNoise(double steps) {
    // 0.3 / 0.1 is 2.9999999999999996, which a plain floor would cut to 2.
    return std::floor(steps + std::abs(steps) * 1e-14) + 0.0;
}

// Dividing by 10 gives exactly 0.3 where multiplying by 0.1 does not.
double multipleOf(double step, double count) {
    // A step of 0.25 has 4 per unit, so the count is divided by 4. A step of 0.3 fails the test
    // and multiplies, as does one above 2, whose `perUnit` of 0 must not divide.
    const double perUnit = std::round(1 / step);
    return std::abs(perUnit * step - 1) < 1e-14 ? count / perUnit : count * step;
}

}  // namespace

double RoundValue(double value, int decimals) {
    return roundToScale(value, scaleOf(decimals));
}

double RaiseValue(double value, int decimals) {
    // The negated exponent makes a step: 2 decimals give 0.01.
    return raiseToStep(value, scaleOf(-decimals));
}

double CutDownValue(double value, int decimals) {
    return cutDownToStep(value, scaleOf(-decimals));
}

double RoundValuePerAny(double value, double step) {
    return canStep(value, step) ? multipleOf(step, roundToScale(value / step, 1)) : value;
}

double raiseToStep(double value, double step) {
    return canStep(value, step) ? multipleOf(step, ceilingWithinNoise(value / step)) : value;
}

double cutDownToStep(double value, double step) {
    return canStep(value, step) ? multipleOf(step, floorWithinNoise(value / step)) : value;
}

}  // namespace oru
