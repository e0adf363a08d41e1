#pragma once

#include "model/cases/case.h"
#include "model/cases/condition_list.h"
#include "orucalc/calc_driver.h"

namespace oru::host {

/// Raises a Failure that names what the case lacks when the driver's method cannot run on it.
void requireMethodData(const CCalcDriver& driver, const CCase& analysisCase,
                       const CConditionList& conditions);

}  // namespace oru::host
