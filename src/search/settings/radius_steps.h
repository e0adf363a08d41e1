#pragma once

// The sequences of centres and radii that the kinds of setting share.

#include <vector>

#include "orucalc/arc_set_radius.h"

namespace oru {

/// The values from start to end at a pitch, the last drawn in to the end. None when the start lies beyond
/// the end, or a real range has no positive pitch or more values than a grid can hold.
std::vector<double> steppedValues(double start, double end, double pitch);

/// The value from which the first step leads to `offset` plus the range's minimum. A minimum of 0 is not
/// tried itself.
double seedOf(const SteppedRange& range, double offset);

/// Adds a pitch to the radius, but no more than leads to `last`; false when the radius cannot grow.
bool growRadius(double& radius, double pitch, double last);

/// Likewise towards `offset` plus the range's maximum, unless the radius has all but reached that.
bool stepThrough(const SteppedRange& range, double offset, double& radius);

}  // namespace oru
