// The depth of water over the base of a slice, and the pore-water force that it gives.

#include <algorithm>

#include "model/cases/case.h"
#include "model/values/units.h"
#include "orucalc/slice.h"
#include "slices/levels.h"

namespace oru {
namespace {

constexpr double kNoDepth = -1;

double withoutNoise(double elevation) {
    return f8_45(elevation, 1e-7);
}

bool usesReferenceWater(const CCase& analysisCase) {
    return analysisCase.formula.type == FormulaType::Impounded && analysisCase.IsTansuiStandardWater();
}

bool isRoadForm(FormulaType type) {
    return type == FormulaType::RoadEarthwork || type == FormulaType::ResidentialModified;
}

/// The length over which the case's method lets the pore pressure act: U = u × this.
double wettedLength(const CCase& analysisCase, const SliceStatics& slice) {
    const FormulaCodes& formula = analysisCase.formula;
    if (formula.is(JanbuVariant::FreeGroundwater)) return slice.width;
    const FormulaType base =
        analysisCase.IsTansuiKeisanModeNow() ? analysisCase.GetTansuiBaseSiki() : formula.type;
    if (isRoadForm(base)) return slice.width * slice.cosAngle;
    if (base == FormulaType::ModifiedFellenius) return slice.length * slice.cosAngle * slice.cosAngle;
    return slice.length;
}

/// Within a crown crack, the force of the water in the crack stands in for the pore pressure.
bool liesInCrackZone(const CCase& analysisCase, const CSlice& slice) {
    const FormulaCodes& formula = analysisCase.formula;
    return (formula.type == FormulaType::Janbu || formula.is(ShinJanbuVariant::Beginning)) &&
           reaches(slice.GetLeftX(), analysisCase.crackZoneStart) &&
           reaches(analysisCase.crackZoneEnd, slice.GetRightX());
}

}  // namespace

double CSlice::waterDepth(bool cappedAtGround) const {
    if (!hasWater() || records_.empty()) return kNoDepth;
    if (!reaches(water_.mid(), withoutNoise(GetCenterBottomY()))) return kNoDepth;

    const DEVY water = cappedAtGround ? cappedAt(water_, records_.front()) : water_;
    const DEVY chord{withoutNoise(GetLeftBottomY()), withoutNoise(GetRightBottomY())};
    const double width = right_ - left_;
    if (std::abs(width) < kNoExtent) return water.mid() - chord.mid();
    const double area = round(areaBetween(water, chord, width) + 1e-10, Quantity::Area) + GetKoArea();
    return round(area / width, Quantity::WaterDepth);
}

double CSlice::GetDepthWtoS() const {
    return waterDepth(false);
}

double CSlice::GetDepthTWtoS() const {
    return waterDepth(true);
}

double CSlice::GetShowHwater(const CCase* analysisCase) const {
    if (!analysisCase || !CCase::GetNoCalcUoverGeo()) return GetDepthWtoS();
    const FormulaType type = analysisCase->formula.type;
    const bool impounds = type == FormulaType::Impounded || type == FormulaType::Chebotarioff;
    return impounds && IsExtendedWater() ? GetDepthWtoS() : GetDepthTWtoS();
}

// The head that a drawdown leaves behind (m).
double CSlice::residualHead(const CCase& analysisCase) const {
    const Impounding& water = analysisCase.impounding;
    if (water.residualWaterRatio == 0 || !isvalids(water.residualWaterRatio)) return 0;
    const double area = water.residualWaterByStratum ? GetRemainAreaByStratum(water.secondLevel, water.level)
                                                     : remainArea_ * water.residualWaterRatio;
    return area / (right_ - left_);
}

// The head of the water level over the base (m). Soil below a reference water surface is weighed as
// buoyant, so there only the head above that surface is left.
double CSlice::poreHead(const CCase& analysisCase) const {
    if (!hasWater()) return 0;
    const bool capped = CCase::GetNoCalcUoverGeo();
    if (!usesReferenceWater(analysisCase)) return std::max(waterDepth(capped), 0.0);

    const double reference = analysisCase.impounding.level;
    const DEVY water = capped ? cappedAt(water_, records_.front()) : water_;
    if (reaches(reference, water.leftY) && reaches(reference, water.rightY)) return 0;
    if (reaches(reference, GetCenterBottomY())) return round(water.mid() - reference, Quantity::WaterDepth);
    return std::max(GetDepthWtoS(), 0.0);
}

double CSlice::GetU(const CCase* analysisCase) const {
    if (right_ == left_ || records_.empty()) return 0;
    double head = poreHead(*analysisCase);
    if (!isRoadForm(analysisCase->formula.type)) head += residualHead(*analysisCase);
    if (head == 0 || liesInCrackZone(*analysisCase, *this)) return 0;
    if (usesReferenceWater(*analysisCase) && IsSuibotu()) return 0;
    return round(CCase::GetGanmaW() * wettedLength(*analysisCase, statics(*analysisCase)) * head,
                 Quantity::PoreWaterForce);
}

}  // namespace oru
