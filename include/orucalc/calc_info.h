#pragma once

namespace oru {

class CAnchorData;
class CCase;
class CConditionList;

/// What a method needs besides the slices. Every pointer is borrowed; every number starts undefined.
struct CCalcInfo {
    CCalcInfo();

    CCase* analysisCase = nullptr;
    CConditionList* conditions = nullptr;
    CAnchorData* anchors = nullptr;  ///< When set, the Bishop and Janbu families add their forces.
    double givenCohesion;            ///< Held fixed while tan φ is back-calculated (kN/m²).
    double givenTanPhi;              ///< Held fixed while c is back-calculated.
    double centreX;                  ///< Centre of moments of the residential-land methods (m).
    double centreY;
};

}  // namespace oru
