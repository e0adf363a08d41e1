#pragma once

#include "model/values/numbers.h"

namespace oru {

class CAnchorData;
class CCase;
class CConditionList;

/// What a method needs besides the slices. Every pointer is borrowed.
struct CCalcInfo {
    CCase* analysisCase = nullptr;
    CConditionList* conditions = nullptr;
    CAnchorData* anchors = nullptr;     ///< When set, the Bishop and Janbu families add their forces.
    double givenCohesion = kUndefined;  ///< Held fixed while tan φ is back-calculated (kN/m²).
    double givenTanPhi = kUndefined;    ///< Held fixed while c is back-calculated.
    double centreX = kUndefined;        ///< Centre of moments of the residential-land methods (m).
    double centreY = kUndefined;
};

}  // namespace oru
