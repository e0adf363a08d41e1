#pragma once

#include <optional>

#include "model/shapes/topograph.h"

namespace oru::host {

/// How far a ground line may lie from the top of its strata (m): as far as the library lets strata drawn
/// by hand fall short of the ground without leaving a gap in them.
inline constexpr double kStrataTopTolerance = 0.01;

/// Where a ground line and the top of its strata part.
struct Parting {
    int stratum = -1;  ///< the index of the stratum that rises above the ground; −1 where the ground runs
                       ///< above every stratum, or beyond them
    double x = 0;      ///< from here to the right: where they first lie farther apart than the tolerance
};

/// The first place, from the left, where the ground is not the upper outline of the union of its strata
/// over its own x range, by more than kStrataTopTolerance; none when it is that outline throughout.
std::optional<Parting> whereStrataLeaveTheGround(const CSpTopograph& ground);

}  // namespace oru::host
