#pragma once

// What the search asks of the countermeasure design, which implements it.

#include "model/cases/formula_codes.h"

namespace oru {

class CAnchorData;
class CRepMeshPoint;
class CSpSlideFace;

/// Arranges the anchors against a trial's slip face, which is the case's current one. When the current
/// step has anchors in place, writes the trial's factors after the countermeasure and its countermeasure
/// sums, and answers true; otherwise, as without a current step, leaves the trial alone.
bool applyCountermeasure(CAnchorData& anchors, CSpSlideFace& slipFace, CRepMeshPoint& trial,
                         LoadingMode loading);

}  // namespace oru
