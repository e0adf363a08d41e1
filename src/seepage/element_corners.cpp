/*
 * Turns an element's node numbers into corner coordinates, with their values where a nodal array
 * is given, and refuses the whole element if one lookup fails.
 */
#include "seepage/element_corners.h"

#include "platform/base/arrays.h"

namespace oru {

std::optional<ElementCorners> cornersOf(const FemElementRec& element, const Point2DArray& coordinates,
                                        const std::vector<double>* nodal) {
    ElementCorners corners;
    for (const int node : element.node) {
        if (node == 0) break;
        // Node numbers count from 1: node 5 is coordinates[5] but nodal[4].
        if (!hasIndex(coordinates, node) || (nodal && !hasIndex(*nodal, node - 1))) return std::nullopt;
        corners.points[corners.count] = {coordinates[node].x, coordinates[node].y};
        if (nodal) corners.values[corners.count] = (*nodal)[node - 1];
        ++corners.count;
    }
    if (corners.count < 3) return std::nullopt;
    return corners;
}

}  // namespace oru
