#pragma once

// The sequences of centres and radii that the kinds of setting share.

#include <utility>
#include <vector>

#include "orucalc/arc_set_radius.h"

namespace oru {

/// The values from start to end at a pitch, the last drawn in to the end. None when the start lies beyond
/// the end, or a real range has no positive pitch or more values than a grid can hold.
std::vector<double> steppedValues(double start, double end, double pitch);

/// The two ends of a range, the smaller first: a range is searched as the dialogs order it at OK.
std::pair<double, double> orderedEnds(const SteppedRange& range);

/// Range for an end that is not a finite number; RadiusPitch for a pitch that is not, or one that takes more
/// than SteppedRange::kMaxSteps steps from end to end. A pitch that is not above 0 is left to the caller.
SettingCheck checkSteps(const SteppedRange& range);

/// The value from which the first step leads to `offset` plus the range's smaller end. An end of 0 is not
/// tried itself.
double seedOf(const SteppedRange& range, double offset);

/// Adds a pitch to the radius, but no more than leads to `last`; false when the radius cannot grow.
bool growRadius(double& radius, double pitch, double last);

/// Moves from the seed to the first value exactly, then likewise towards `offset` plus the range's larger
/// end, unless the radius has all but reached that.
bool stepThrough(const SteppedRange& range, double offset, double& radius);

}  // namespace oru
