/*
 * Converts and stores strength sets. Friction angles are in degrees, so a unit conversion touches
 * just the two cohesions.
 */
#include "model/cases/strength_set.h"

#include "model/values/units.h"
#include "platform/base/archive.h"

namespace oru {

void SCF::ConvertSiUnit() {
    cohesion = CUnitFilter::CnvSi(cohesion, Quantity::Cohesion);
    residualCohesion = CUnitFilter::CnvSi(residualCohesion, Quantity::Cohesion);
}

void SCF::Serialize(CArchive& ar) {
    ar(name, cohesion, frictionAngle, residualCohesion, residualFrictionAngle, formula);
}

}  // namespace oru
