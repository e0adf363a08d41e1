#pragma once

#include <array>

#include "orucalc/trial_circle.h"

namespace oru {

/// Finds the smallest safety factor and the largest required force, normal and then seismic, with their
/// places in the list. Of equal values the first governs; without any, the place is −1.
void findGoverningCircles(const CPtrArray<CRepMeshPoint>& circles, std::array<int, 4>& places,
                          std::array<double, 4>& values);

}  // namespace oru
