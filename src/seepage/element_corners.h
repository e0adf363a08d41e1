#pragma once

#include <array>
#include <optional>
#include <vector>

#include "orucalc/perco_records.h"

namespace oru {

/// The three or four corners of a finite element.
struct ElementCorners {
    int count = 0;
    std::array<CDPoint, 4> points;
    std::array<double, 4> values{};  ///< of a nodal array, when one was given
};

/// The element's nodes up to the first 0; nothing when they are fewer than three, or when the coordinates
/// or the nodal array lack one of them, as with the files of two different runs.
std::optional<ElementCorners> cornersOf(const FemElementRec& element, const Point2DArray& coordinates,
                                        const std::vector<double>* nodal = nullptr);

}  // namespace oru
