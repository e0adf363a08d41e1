#pragma once

// Which record of the condition list a strength is read from.

#include "model/cases/case_conditions.h"
#include "model/cases/strength_set.h"

namespace oru {

class CCase;
class CConditionList;

/// Whether a strength type reads the case's strength set, which is what a back-calculation looks for.
constexpr bool readsCaseSet(StrengthType type) {
    return type == StrengthType::CaseSet || type == StrengthType::CaseFriction;
}

/// The source of the residual strength, as the type that reads the peak strength from the same place.
StrengthType residualSource(ResidualStrengthMode mode);

/// The record that a strength type reads; null when it reads none.
const SCF* strengthRecord(StrengthType type, const CConditionList& conditions, const CCase& analysisCase);

}  // namespace oru
