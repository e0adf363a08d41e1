#pragma once

// A slice as the formulas see it: turned so that the mass always slides the same way.

#include <cmath>

#include "model/values/units.h"
#include "orucalc/slice.h"

namespace oru {

/// `numerator / denominator`; undefined when the denominator vanishes or the result is no number.
inline double quotient(double numerator, double denominator) {
    if (!(std::abs(denominator) > kDenominatorTolerance)) return kUndefined;
    const double value = numerator / denominator;
    return isOrdinary(value) ? value : kUndefined;
}

/// The base angle α, positive where the base dips in the sliding direction.
struct BaseAngle {
    double radians = 0;
    double sin = 0;
    double cos = 1;

    double tan() const { return sin / cos; }
};

/// The strength on a slice's base.
struct BaseStrength {
    double c = kUndefined;
    double phi = kUndefined;  ///< degrees
    double tanPhi = kUndefined;
    bool sought = true;  ///< It is what a back-calculation looks for.

    bool isDefined() const { return isvalids(c) && isvalids(phi); }
};

enum class StrengthKind { Peak, Residual };

struct SliceView {
    int index;
    CSlice& slice;
    RESULTSLICE& result;
    const SliceStatics& statics;
    BaseAngle alpha;

    /// Whether a back-calculation gives this base a cohesion.
    bool takesCohesion() const { return slice.GetStrengthType() != StrengthType::CaseFriction; }

    /// The driving force that a unit horizontal force at the centroid amounts to: its lever over the
    /// radius on an arc, cos α on a straight base. Undefined for an arc without a radius.
    double inertiaRatio() const {
        const CArc* arc = slice.baseArc();
        return arc ? quotient(arc->centre.y - statics.centroid.y, arc->radius) : alpha.cos;
    }
};

/// The slices `first` to `last`.
struct SliceRange {
    int first = 0;
    int last = 0;

    bool contains(int index) const { return first <= index && index <= last; }
};

}  // namespace oru
