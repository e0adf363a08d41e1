/*
 * Computes the crack block's driving force, strength terms and loads for the SHIN-Janbu forms.
 * CheckCaseParams refuses a case whose strength or soil values are missing, before the formulas
 * use them. For a first slip, the slices of the block are summed and its first slice then carries
 * the forces of them all. For the single form, InitCalc stores the earth pressure in the shared
 * list, and the two GetCrack...Extra methods read it from there, so InitCalc has to run before
 * them.
 */
#include "methods/shin_janbu.h"

#include "model/cases/condition_list.h"

namespace oru {
namespace {

bool hasSoil(const CollapseWall& wall) {
    return isvalids(wall.frictionAngle) && isvalids(wall.wetUnitWeight) && isvalids(wall.saturatedUnitWeight);
}

}  // namespace

// Beginning.

/// The vertical part of the water's force on the crack face; undefined for a level crack.
double CCalcSHINJanbuBeginning::uplift() const {
    constexpr double kVerticalTolerance = 1e-7;
    const double degrees = analysisCase().crownCrack.angle;
    // A vertical crack, like one without an angle, gives no lift. At 60° a force of 100 gives 100
    // / 1.732 = 57.7.
    if (!isvalids(degrees) || std::abs(toRadians(degrees) - kPi / 2) <= kVerticalTolerance) return 0;
    return quotient(GetCrackTExtra(), std::tan(toRadians(degrees)));
}

bool CCalcSHINJanbuBeginning::SetSliceParamCrack() {
    for (int i = block().first; i <= block().last; ++i) {
        const auto s = setCrackSlice(i);
        if (!s) return false;
        addToTotals(s->result);
    }
    const double lifted = uplift();
    if (!isvalids(lifted)) return false;
    CrackBlockSums& sums = list().crackSums;
    // The lift acts on the block as a whole, so it comes off the sum once, before the driving
    // force and the terms use that weight.
    sums.weight -= lifted;

    // The block's first slice holds the forces of all.
    SliceView s = view(block().first);
    s.alpha = CalcCrackAlpha(s.index);
    RESULTSLICE& r = s.result;
    r.driving = round(s.alpha.tan() * (sums.weight + sums.q3) + r.load.q1, Quantity::DrivingForce);
    r.drivingSeismic =
        round(s.alpha.tan() * (sums.weight + sums.q3Seismic) + r.loadSeismic.q1, Quantity::DrivingForce);
    totals().driving += r.driving;
    totals().drivingSeismic += r.drivingSeismic;

    Terms terms = crackTermsOf(s);
    terms.effectiveWeight = {sums.weight + sums.q2, sums.weight + sums.q2Seismic};
    terms.inertiaWeight = sums.weight + sums.q3Seismic;
    return addTerms(terms);
}

// Irregular.

bool CCalcSHINJanbuIrregular::CheckCaseParams(const CCalcInfo& info) const {
    if (!ShinJanbuWithBase::CheckCaseParams(info)) return false;
    const StrengthType face = info.analysisCase->crownCrack.faceStrength;
    if (face != StrengthType::Specified1 && face != StrengthType::Specified2) return true;
    return info.conditions->specifiedStrength(face)->isDefined();
}

BaseAngle CCalcSHINJanbuIrregular::CalcCrackAlpha(int index) const {
    // A first slice without width has no usable inclination of its own, so the base class supplies
    // the angle.
    const SliceView first = view(block().first);
    return first.statics.width == 0 ? ShinJanbuWithBase::CalcCrackAlpha(index) : first.alpha;
}

// Single.

bool CCalcSHINJanbuSingle::CheckCaseParams(const CCalcInfo& info) const {
    return CCalcSHINJanbuTogether::CheckCaseParams(info) && hasSoil(info.analysisCase->collapseWall);
}

/// The height of the block's side towards the head.
double CCalcSHINJanbuSingle::wallHeight() const {
    // The head is on the right here, so its side is the right edge of the last slice.
    if (list().IsRightUpper()) {
        const CSlice& last = list().slices()[block().last];
        return last.GetRightTopY() - last.GetRightBottomY();
    }
    const CSlice& first = list().slices()[block().first];
    return first.GetLeftTopY() - first.GetLeftBottomY();
}

bool CCalcSHINJanbuSingle::InitCalc(bool seismic) {
    const CollapseWall& wall = analysisCase().collapseWall;
    if (!CCalcSHINJanbuTogether::InitCalc(seismic) || !block().exists() || !hasSoil(wall)) return false;

    // Rankine's pressure, with the soil buoyant below the water in the belt.
    const double height = wallHeight();
    const double flooded = isvalids(wall.waterDepth) ? wall.waterDepth : 0;
    // Wet weight less buoyant weight. With wet 18, saturated 20, water 10, φ 30°, height 10 and
    // depth 4: lightening 8, coefficient 1/3, force (1800 − 128) / 6 = 278.67.
    const double lightening = wall.wetUnitWeight - (wall.saturatedUnitWeight - waterUnitWeight_);
    EarthPressure& pressure = list().earthPressure;
    pressure.coefficient = std::pow(std::tan(toRadians(45 - wall.frictionAngle / 2)), 2);
    pressure.force = round(
        pressure.coefficient / 2 * (height * height * wall.wetUnitWeight - flooded * flooded * lightening),
        Quantity::EarthPressure);
    pressure.seismicForce = seismic && isvalids(kh_) ? pressure.force * kh_ : 0;
    return true;
}

double CCalcSHINJanbuSingle::GetCrackTExtra() const {
    return round(CCalcSHINJanbuTogether::GetCrackTExtra() + list().earthPressure.force,
                 Quantity::DrivingForce);
}

// Unlike GetCrackTExtra, this takes nothing from the base class.
double CCalcSHINJanbuSingle::GetCrackTeExtra() const {
    return round(list().earthPressure.seismicForce, Quantity::DrivingForce);
}

}  // namespace oru
