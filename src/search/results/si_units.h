#pragma once

#include <initializer_list>

#include "model/values/units.h"

namespace oru {

/// Converts values of one quantity from gravitational to SI units. Undefined ones stay undefined.
inline void convertInPlace(Quantity quantity, std::initializer_list<double*> values) {
    for (double* value : values) *value = CUnitFilter::CnvSi(*value, quantity);
}

}  // namespace oru
