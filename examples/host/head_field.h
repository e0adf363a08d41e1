#pragma once

// A stand-in for the external seepage programs: it solves nothing, and writes their result files for a
// head that is given by a formula.

#include <functional>
#include <vector>

#include "model/shapes/shape.h"

namespace oru::host {

/// The paths of the four result files.
struct SeepageFiles {
    CString elements;
    CString header;
    CString steps;
    CString waterLines;

    /// The usual extensions on one stem.
    static SeepageFiles at(const CString& stem) {
        return {stem + ".NELM", stem + ".NSFD", stem + ".NSFR", stem + ".NWL"};
    }
};

/// A head field over a mesh of quadrilaterals, in columns between a level bottom and the ground.
struct HeadField {
    CShape ground;            ///< from left to right
    double bottom = 0;        ///< m
    double columnWidth = 2;   ///< at most (m); every vertex of the ground is a node
    int rows = 8;             ///< elements in a column
    double permeability = 1;  ///< turns the head's gradient into a velocity
    std::vector<double> times;
    /// The total head (m) at a point and a time; the pressure head is that less the elevation.
    std::function<double(const CDPoint& point, double time)> totalHead;

    /// Writes the files. Their nodal arrays are the total head, the pressure head and a saturation.
    [[nodiscard]] bool write(const SeepageFiles& files) const;
};

}  // namespace oru::host
