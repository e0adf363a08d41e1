#pragma once

// The units that stand beside a number on the screen, in the unit system in force unless another is named.

#include "model/values/units.h"

namespace oru {

/// Of a force on one metre of slope.
inline CString forceUnitCaption(bool si = CUnitFilter::IsEnableSIUnit()) {
    return si ? "(kN/m)" : "(tf/m)";
}

inline CString cohesionUnitCaption(bool si = CUnitFilter::IsEnableSIUnit()) {
    return si ? "(kN/m{^2})" : "(tf/m{^2})";
}

/// The same without the markup, for a message or a drawing.
inline CString plainCohesionUnit() {
    return replaceAll(cohesionUnitCaption(), "{^2}", "2");
}

inline CString unitWeightCaption(bool si = CUnitFilter::IsEnableSIUnit()) {
    return si ? "(kN/m{^3})" : "(tf/m{^3})";
}

}  // namespace oru
