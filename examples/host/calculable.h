#pragma once

#include "model/cases/case.h"
#include "model/cases/condition_list.h"

namespace oru::host {

/// Raises a Failure that names the cause when the library's check refuses to calculate the case on its
/// slip surface. Every calculation of a given surface asks this first, so that all refuse alike. `where`,
/// such as " in stage 2 of the cut", tells which of several calculations it is.
void requireCalculable(CCase& analysisCase, CConditionList& conditions, const CString& where = "");

}  // namespace oru::host
