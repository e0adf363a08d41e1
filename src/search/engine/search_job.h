#pragma once

#include "model/cases/case.h"
#include "model/shapes/topograph.h"
#include "orucalc/arc_case.h"
#include "orucalc/repeat_list.h"

namespace oru {

class CAnchorData;
class COptionForSlice;

/// What the search of one grid works on, all borrowed.
struct SearchJob {
    CCase& analysisCase;
    CConditionList& conditions;
    const CArcCase& arcCase;
    const CRepeatList& list;
    const CSpTopograph& ground;  ///< has strata

    bool impoundingRun = false;
    const COptionForSlice* options = nullptr;  ///< null unless they apply
    CAnchorData* anchors = nullptr;

    const CRepeateKey& key() const { return arcCase.resultKey; }
    const CShapeArray& strata() const { return *ground.GetPolyArray(); }
};

}  // namespace oru
