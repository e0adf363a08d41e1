#pragma once

#include "model/shapes/shape.h"

namespace oru {

/// Whether a point lies above the ground, where a slip surface cuts no soil.
inline bool isAboveGround(const CDPoint& point, const CShape* ground) {
    return !ground || ground->GetY(point.x) < point.y - kLevelTolerance;
}

/// The dip of a slip surface at a point of it (degrees), positive where it falls in the sliding direction.
inline double dipAt(const CShape& slip, const CDPoint& point, bool groundRisesRight) {
    const double rise = toDegrees(slip.GetDifferential(point));
    return groundRisesRight ? rise : -rise;
}

}  // namespace oru
