#pragma once

#include "orucalc/calc_driver.h"
#include "orucalc/slice_list.h"
#include "orucalc/trial_circle.h"

namespace oru {

/// Binds the calculator to a case and gives it that case's method.
void prepareCalculator(CCalcDriver& calculator, CCase& analysisCase, CConditionList* conditions);

/// Writes the rounded results of the slices, before any countermeasure, into the point. False, with the
/// point as it was, when there are no slices or the calculator's case is incomplete.
bool calculateBareSlope(CCalcDriver& calculator, CSliceList& slices, double plannedFs,
                        double plannedFsSeismic, CRepMeshPoint& point);

}  // namespace oru
