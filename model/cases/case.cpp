/*
 * Holds the water settings that all cases share, answers questions about a case's formula, and
 * stores the case. The settings live in file-level variables, so setting one through any case
 * changes the results of all. The formula tests sort an impounding sub-type in two independent
 * ways, by its form and by the formula it is based on. GetTansuiBaseSiki builds on the second,
 * IsTansuiKeisanModeNow on the first.
 */
#include "model/cases/case.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "model/cases/condition_list.h"
#include "model/values/units.h"
#include "platform/base/archive.h"

namespace oru {
namespace {

struct WaterUnitWeight {
    double value = kUndefined;
    bool si = true;  // the units in which it was set
};

WaterUnitWeight waterUnitWeight;
bool capsPoreWaterForce = false;
bool ignoresWaterAboveGround = false;

template <class Code, class... Codes>
bool isOneOf(Code code, Codes... codes) {
    return ((code == codes) || ...);
}

}  // namespace

double CCase::GetGanmaW() {
    const bool si = CUnitFilter::IsEnableSIUnit();
    // The value is kept as it was entered, with its units, and converted only on reading. A weight
    // of 1 set in tf/m³ reads as 9.80665 once SI units are in force, and repeated switching adds
    // no rounding error.
    const auto [value, setInSi] = waterUnitWeight;
    if (!isvalids(value)) return si ? kKilonewtonsPerTonne : 1;
    if (si == setInSi) return value;
    return si ? value * kKilonewtonsPerTonne : value / kKilonewtonsPerTonne;
}

double CCase::SetGanmaW(double unitWeight) {
    // Read before the overwrite and in the units in force now, so a caller can hand it back to
    // SetGanmaW to restore the weight.
    const double previous = GetGanmaW();
    waterUnitWeight = {unitWeight, CUnitFilter::IsEnableSIUnit()};
    return previous;
}

bool CCase::GetNU0() {
    return capsPoreWaterForce;
}

bool CCase::SetNU0(bool on) {
    return std::exchange(capsPoreWaterForce, on);
}

bool CCase::GetNoCalcUoverGeo() {
    return ignoresWaterAboveGround;
}

bool CCase::SetNoCalcUoverGeo(bool on) {
    return std::exchange(ignoresWaterAboveGround, on);
}

int CCase::GetCFID(const CConditionList* list) const {
    // Any id from 0 up counts as chosen; only a negative one falls back to the list.
    if (strengthSetId >= 0) return strengthSetId;
    return list && !list->strengthSets.empty() ? 0 : -1;
}

bool CCase::IsTansuiStandardWater() const {
    using enum ImpoundingSubType;
    return isOneOf(formula.impounding, ReferenceWater, ModifiedReferenceWater, RoadReferenceWater);
}

bool CCase::IsTansuiFilldam() const {
    using enum ImpoundingSubType;
    return isOneOf(formula.impounding, FillDam, ModifiedFillDam, RoadFillDam);
}

bool CCase::IsTansuiBaseFellenius() const {
    using enum ImpoundingSubType;
    return isOneOf(formula.impounding, ReferenceWater, FillDam);
}

bool CCase::IsTansuiBaseFelleniusRevise() const {
    using enum ImpoundingSubType;
    return isOneOf(formula.impounding, ModifiedReferenceWater, ModifiedFillDam);
}

bool CCase::IsTansuiBaseFelleniusReviseUB() const {
    using enum ImpoundingSubType;
    return isOneOf(formula.impounding, RoadReferenceWater, RoadFillDam);
}

bool CCase::IsTansuiKeisanModeNow() const {
    return formula.type == FormulaType::Impounded && (IsTansuiStandardWater() || IsTansuiFilldam());
}

bool CCase::IsCanTansuiCalc() const {
    using enum FormulaType;
    return isOneOf(formula.type, Fellenius, ModifiedFellenius, RoadEarthwork) || IsTansuiStandardWater();
}

// RoadFillDam, for example, gives RoadEarthwork. Plain Fellenius is also the answer for a sub-type
// that matches none of the base tests, so check IsTansuiKeisanModeNow first where that matters.
FormulaType CCase::GetTansuiBaseSiki() const {
    if (IsTansuiBaseFelleniusRevise()) return FormulaType::ModifiedFellenius;
    return IsTansuiBaseFelleniusReviseUB() ? FormulaType::RoadEarthwork : FormulaType::Fellenius;
}

bool CCase::IsTakuchiSiki() const {
    return isOneOf(formula.type, FormulaType::ResidentialFellenius, FormulaType::ResidentialModified);
}

void CCase::Serialize(CArchive& ar) {
    ar(name);
    CaseConditions::Serialize(ar);
    for (Selection& selection : selections_) {
        for (std::vector<int>* indices : {&selection.active, &selection.visible}) {
            ar.list(*indices);
            // A repeated index would count a load twice.
            ar.require(std::ranges::adjacent_find(*indices, std::greater_equal{}) == indices->end() &&
                           (indices->empty() || indices->front() >= 0),
                       "shape indices");
        }
    }
}

}  // namespace oru
