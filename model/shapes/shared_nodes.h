#pragma once

// GEOS and a mesh generator join only what meets exactly. Private to the model.

#include <map>
#include <vector>

#include "model/geometry/point.h"

namespace oru {

/// The vertices that several lines have in common.
class SharedNodes {
public:
    /// Points closer than `tolerance` (m) are one node.
    explicit SharedNodes(double tolerance) : tolerance_(tolerance) {}

    /// The line with each vertex moved onto the node that it coincides with; the others become nodes.
    std::vector<CDPoint> snap(const std::vector<CDPoint>& line);
    /// A snapped polygon led through every node that lies on its edges. It ends on its first vertex.
    std::vector<CDPoint> outlineThrough(const std::vector<CDPoint>& polygon) const;

private:
    /// The nodes whose x lies within the tolerance of [left, right], by index.
    std::vector<int> nodesBetween(double left, double right) const;

    double tolerance_;
    std::vector<CDPoint> nodes_;
    std::multimap<double, int> byX_;  ///< the index of each node under its x
};

}  // namespace oru
