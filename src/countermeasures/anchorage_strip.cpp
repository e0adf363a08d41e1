#include "countermeasures/anchorage_strip.h"

#include "model/values/defined_arithmetic.h"
#include "model/values/units.h"

namespace oru {
namespace {

constexpr CDPoint kAboveAnyGround(0, 1000);

}  // namespace

AnchorageStrip::AnchorageStrip(const CAnchor& sheet, const CCase& analysisCase, CConditionList* conditions)
    : case_(analysisCase),
      outline_{sheet.m_crossPt + kAboveAnyGround, sheet.m_crossPt, sheet.m_tipPt,
               sheet.m_tipPt + kAboveAnyGround} {
    if (!sheet.m_tipPt.IsValidPoint() || sheet.m_tipPt == sheet.m_crossPt) return;
    // The tension crack of a Janbu case belongs to its slip surface, and must not cut the strip short.
    if (case_.formula.isJanbuFamily()) case_.SetSikiSelect(FormulaType::Fellenius);
    // The reference-water forms weigh soil buoyant, but the stress is the total weight less the water's.
    if (case_.IsTansuiKeisanModeNow()) case_.formula.impounding = ImpoundingSubType::FillDam;
    outline_.LeftToRight();
    slices_.SetSliceArray(conditions, &case_, nullptr, nullptr, &outline_);
}

void AnchorageStrip::applyLoads(const CStringArray& names) {
    if (slices_.GetSize() == 0) return;
    slices_.CalcKaju2(slices_.conditions(), &case_, &names);
    loaded_ = true;
}

double AnchorageStrip::verticalStress(bool quake) const {
    double weight = 0;
    for (const CSlice& slice : slices_.slices()) {
        weight = definedSum(weight, slice.GetWeight(&case_, kAllLayers));
    }
    const double surcharge = loaded_ ? slices_.GetTotalKajuQ(quake).q2 : 0;
    const double force = definedSum(weight, -slices_.GetTotalWwater(), surcharge);
    return round(definedQuotient(force, length()), Quantity::GeotextileValue);
}

}  // namespace oru
