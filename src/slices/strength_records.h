#pragma once

#include "model/strength_set.h"
#include "model/strength_type.h"

namespace oru {

class CCase;
class CConditionList;

/// The record of the condition list that a strength type reads; null when it reads none.
const SCF* strengthRecord(StrengthType type, const CConditionList& conditions, const CCase& analysisCase);

}  // namespace oru
