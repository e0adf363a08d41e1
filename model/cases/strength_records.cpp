/*
 * Leads from a residual mode to a strength type, and from a strength type to its record.
 */
#include "model/cases/strength_records.h"

#include "model/cases/case.h"
#include "model/cases/condition_list.h"

namespace oru {

StrengthType residualSource(ResidualStrengthMode mode) {
    switch (mode) {
        // Both modes read the case's set; modes not listed give Stratum, for which strengthRecord
        // finds no record.
        case ResidualStrengthMode::StrengthSet:
        case ResidualStrengthMode::StrengthSetFriction: return StrengthType::CaseSet;
        case ResidualStrengthMode::Specified1: return StrengthType::Specified1;
        case ResidualStrengthMode::Specified2: return StrengthType::Specified2;
        default: return StrengthType::Stratum;
    }
}

const SCF* strengthRecord(StrengthType type, const CConditionList& conditions, const CCase& analysisCase) {
    return readsCaseSet(type) ? conditions.GetCF(analysisCase.GetCFID(&conditions))
                              : conditions.specifiedStrength(type);
}

}  // namespace oru
