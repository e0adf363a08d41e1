#pragma once

#include "model/geometry/point.h"

namespace oru {

class CShape;

/// The ends of a crack; either is undefined when it was not found.
struct CrackLine {
    CDPoint top;     ///< on the ground
    CDPoint bottom;  ///< on the slip surface
};

/// Follows a crack from the ground at `x` down to the slip surface, `angle` degrees from the
/// horizontal. It descends to the left, or to the right when `mirrored`.
CrackLine traceCrack(const CShape& ground, const CShape& slip, double x, double angle, bool mirrored);

}  // namespace oru
