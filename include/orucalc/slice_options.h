#pragma once

#include "model/shapes/shape_array.h"
#include "model/shapes/water_level.h"

namespace oru {

/// What an impounding run may add to the slicing of its trial surfaces.
class COptionForSlice {
public:
    virtual ~COptionForSlice() = default;

    /// A trial surface that crosses this line is rejected.
    CShape cantCrossLine;
    /// Stands in for the case's water level when `usesWaterLevel`.
    CSpWaterLevel waterLevel;
    /// Their vertices and crossings become slice boundaries.
    CShapeArray uniqueShapes;
    /// Only the value 1 turns the options on.
    int enabled = 0;
    bool usesWaterLevel = false;
};

}  // namespace oru
