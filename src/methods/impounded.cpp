#include "methods/impounded.h"

#include <algorithm>

#include "methods/fellenius.h"
#include "slices/levels.h"

namespace oru {
namespace {

bool hasLevel(const Impounding& water) {
    return water.levelSet && isvalids(water.level);
}

}  // namespace

// The fill-dam form.

bool CCalcFelleniusFillDam::CheckCaseParams(const CCalcInfo& info) const {
    const Impounding& water = info.analysisCase->impounding;
    return OrdinaryMethod::CheckCaseParams(info) && hasLevel(water) && water.residualWaterRatio >= 0 &&
           water.residualWaterRatio <= 1;
}

/// The difference of the water pressures on the slice's two sides, towards the head: γw hw b (tan α − i).
double CCalcFelleniusFillDam::seepageForce(const SliceView& s) const {
    const bool cappedAtGround = CCase::GetNoCalcUoverGeo();
    const double depth = cappedAtGround ? s.slice.GetDepthTWtoS() : s.slice.GetDepthWtoS();
    const double width = s.statics.width;
    if (depth <= 0 || width == 0) return 0;

    double left = 0, right = 0;
    s.slice.GetWaterLev(&left, &right);
    if (cappedAtGround) {
        left = std::min(left, s.slice.GetLeftTopY());
        right = std::min(right, s.slice.GetRightTopY());
    }
    const double gradient = towardsHead((right - left) / width);
    return (s.alpha.tan() - gradient) * depth * waterUnitWeight_ * width;
}

bool CCalcFelleniusFillDam::SetSliceParam(const SliceView& s) {
    if (!OrdinaryMethod::SetSliceParam(s)) return false;
    const double force = seepageForce(s);
    const double alongBase = round(force * s.alpha.cos, Quantity::DrivingForce);
    const double ontoBase = round(force * s.alpha.sin, Quantity::NormalForce);
    s.result.driving -= alongBase;
    s.result.drivingSeismic -= alongBase;
    s.result.normal += ontoBase;
    s.result.normalSeismic += ontoBase;
    return true;
}

bool CCalcFelleniusFillDam::setInertia(const SliceView& s) const {
    return setInertiaOf(s, -s.slice.GetTansuiArea() * waterUnitWeight_, s.inertiaRatio());
}

// The reference-water-surface form.

bool CCalcFelleniusStdWater::CheckCaseParams(const CCalcInfo& info) const {
    const Impounding& water = info.analysisCase->impounding;
    return CCalcFelleniusFillDam::CheckCaseParams(info) &&
           (!hasSeismic(info.analysisCase->GetQuake()) ||
            (isvalids(water.referenceValue) && isvalids(water.seismicCorrection)));
}

/// fe, or the undefined value. A newly derived one is stored in the case.
double CCalcFelleniusStdWater::seismicCorrection() {
    if (backCalculating_ || !caseIsSeismic()) return 1;
    Impounding& water = analysisCase().impounding;
    if (water.useStoredCorrection) return water.seismicCorrection;

    CCalcFellenius plain(methodTable().front(), /*poreWater=*/false);
    const double reference = seismicFactorBy(plain);
    if (!isvalids(reference) || !isvalids(water.referenceValue)) return kUndefined;
    const double correction = round(quotient(water.referenceValue, reference), Quantity::CorrectionFactor);
    if (isvalids(correction)) water.seismicCorrection = correction;
    return correction;
}

bool CCalcFelleniusStdWater::InitCalc(bool seismic) {
    correctionSeismic_ = seismicCorrection();
    return CCalcFelleniusFillDam::InitCalc(seismic) && isvalids(correctionSeismic_);
}

bool CCalcFelleniusStdWater::setInertia(const SliceView& s) const {
    return setInertiaOf(s, s.slice.GetUnderStdWaterArea(&analysisCase()) * waterUnitWeight_,
                        s.inertiaRatio());
}

// Chebotarioff.

bool CCalcChebotarioff::CheckCaseParams(const CCalcInfo& info) const {
    return OrdinaryMethod::CheckCaseParams(info) && hasLevel(info.analysisCase->impounding);
}

/// The weight with every layer under water at its buoyant unit weight; undefined when a unit weight is.
double CCalcChebotarioff::buoyantWeight(const CSlice& slice) const {
    double waterLeft = 0, waterRight = 0;
    slice.GetWaterLev(&waterLeft, &waterRight);
    const bool submerged = slice.IsSuibotu();
    double weight = 0;
    for (int i = 0; i < slice.GetDEVYsize(); ++i) {
        const double area = slice.GetArea(i);
        if (area == 0 || slice.IsHang(i)) continue;
        // A boundary that meets the water at a side of the slice lies on it there, within the tolerance
        // by which the slicing lays a water level on a boundary: else a layer that is under water but for
        // a gap of input rounding would keep its wet weight.
        const double overWater = std::max(slice.GetLeftY(i) - waterLeft, slice.GetRightY(i) - waterRight);
        const bool wet = !submerged && overWater > kWaterTolerance;
        const double unitWeight =
            slice.GetGanma(&analysisCase(), i, wet ? UnitWeightKind::Wet : UnitWeightKind::Saturated);
        if (!isvalids(unitWeight)) return kUndefined;
        weight += area * (wet ? unitWeight : unitWeight - waterUnitWeight_);
    }
    return weight;
}

bool CCalcChebotarioff::SetSliceParam(const SliceView& s) {
    const double weight = buoyantWeight(s.slice);
    if (!OrdinaryMethod::SetSliceParam(s) || !isvalids(weight)) return false;
    RESULTSLICE& r = s.result;
    r.normal = round(s.alpha.cos * weight + r.load.q4, Quantity::NormalForce);
    r.normalSeismic = round(s.alpha.cos * weight + r.loadSeismic.q4, Quantity::NormalForce);
    return true;
}

bool CCalcChebotarioff::setInertia(const SliceView& s) const {
    if (!OrdinaryMethod::setInertia(s)) return false;
    s.result.inertiaNormal = 0;
    return true;
}

}  // namespace oru
