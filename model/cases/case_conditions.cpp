/*
 * Stores the conditions of a case and converts its own dimensional values to SI units.
 * CaseConditions hands its nested parts to the archive, and each part writes its fields in turn.
 * The order of the calls is the order in the archive, so moving one changes the stored layout.
 */
#include "model/cases/case_conditions.h"

#include "model/values/units.h"
#include "platform/base/archive.h"

namespace oru {

void Impounding::Serialize(CArchive& ar) {
    ar.as<std::uint8_t>(levelSet, residualWaterByStratum, useStoredCorrection);
    ar(level, secondLevel, residualWaterRatio, referenceValue, referenceKh, seismicCorrection);
    ar.list(levelList);
}

void Crack::Serialize(CArchive& ar) {
    ar.as<std::uint8_t>(considered);
    ar(x, angle, waterDepth);
}

void CrownCrack::Serialize(CArchive& ar) {
    // The shared crack fields go first, ahead of those that only this kind has.
    Crack::Serialize(ar);
    ar.as<std::uint8_t>(alongLastSection, directWaterForce);
    ar(faceStrength, waterForce);
}

void CollapseWall::Serialize(CArchive& ar) {
    Crack::Serialize(ar);
    ar(frictionAngle, wetUnitWeight, saturatedUnitWeight);
}

// Each call converts the values afresh, so it belongs on data still in tf: a cohesion of 2 tf/m²
// becomes about 19.6 kN/m². Lengths, angles and ratios stay as they are.
void CaseConditions::ConvertSiUnit() {
    const auto convert = [](double& value, Quantity quantity) {
        value = CUnitFilter::CnvSi(value, quantity);
    };
    convert(backCohesion, Quantity::Cohesion);
    convert(crownCrack.waterForce, Quantity::CrackWaterForce);
    convert(collapseWall.wetUnitWeight, Quantity::WetUnitWeight);
    convert(collapseWall.saturatedUnitWeight, Quantity::SaturatedUnitWeight);
}

void CaseConditions::Serialize(CArchive& ar) {
    ar(formula, loadingMode, kh, plannedFs, plannedFsSeismic, storedFs);
    ar.as<std::uint8_t>(poreWaterOn, restraintReducesDriving, searchesCircles);
    ar(strengthSetId, backCohesion, backFrictionAngle, residualStrengthMode);
    ar(impounding, crownCrack, collapseWall, crackZoneStart, crackZoneEnd, freeLengthStep);
}

}  // namespace oru
