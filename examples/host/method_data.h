#pragma once

#include "model/cases/case.h"
#include "model/cases/condition_list.h"
#include "orucalc/calc_driver.h"

namespace oru::host {

/// What method 4 needs of a slip surface, which a section file cannot give.
inline constexpr const char* kArcAndStraight =
    "a slip surface of an arc and a straight part (or arc, straight, arc)";

/// Raises a Failure that names what the case lacks when the driver's method cannot run on it.
void requireMethodData(const CCalcDriver& driver, const CCase& analysisCase,
                       const CConditionList& conditions);
/// The same for a case that another calculation runs, with a driver made for the question.
void requireMethodData(CCase& analysisCase, CConditionList& conditions);

/// Raises a Failure when the case's method takes its moments about a centre that only the host can give
/// and `calculation`, which makes its own, does not.
void requireOwnCentre(const CCase& analysisCase, const char* calculation);

}  // namespace oru::host
