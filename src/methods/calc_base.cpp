/*
 * Carries an evaluation from the bound slices to safety factors and required restraining forces.
 * KeisanFs, KeisanFsPr and KeisanPr first bind the list and the case, then let the overridable
 * CalcCore or evaluateForPlan fill the totals, and form their answers from these last. The totals
 * live in the list and the rest of the state in members that bind resets, so one object serves one
 * evaluation at a time. Forming the factors changes the totals, which fixes the order of the steps
 * after it.
 */
#include "methods/calc_base.h"

#include <algorithm>
#include <utility>

#include "model/cases/strength_records.h"

namespace oru {

CCalcBase::CCalcBase(const MethodEntry& entry, bool poreWater)
    : waterUnitWeight_(CCase::GetGanmaW()), entry_(entry), poreWater_(poreWater) {}

// Reads the info passed in and not the bound one, so it can be asked before bind.
bool CCalcBase::CheckCaseParams(const CCalcInfo& info) const {
    return !hasSeismic(info.analysisCase->GetQuake()) || isvalids(info.analysisCase->kh);
}

// Keeps pointers without owning them: list and info must outlive the evaluation.
void CCalcBase::bind(CSliceList& list, CCalcInfo& info) {
    list_ = &list;
    info_ = &info;
    // A copy, since back-calculation and the yield coefficient overwrite it.
    kh_ = analysisCase().kh;
    backCalculating_ = holdsNormalResults_ = false;
    range_ = {0, GetMaxSliceIdx()};
    // Anchor forces stay in the list after an evaluation. Without this, a later one that has no
    // anchors would still count them. Added forces that did not come from anchors lack the flag
    // and are kept.
    if (!info.anchors && std::exchange(list.restrainedByAnchors, false)) {
        list.addedResisting = list.drivingReduction = 0;
    }
    // An empty list has no loads to look up; InitCalc refuses it afterwards.
    if (list.GetSize() > 0) loads_ = analysisCase().activeLoads(list.conditions());
}

// Clears what the evaluation before left in the list, above all the totals, to which the slices
// add. The countermeasure forces are not touched, as they are input here.
bool CCalcBase::InitCalc(bool /*seismic*/) {
    CSliceList& slices = list();
    slices.totals.Set0();
    slices.unknownSums = {};
    slices.partSums = {};
    slices.firstArc = slices.secondArc = {};
    slices.janbuCorrection = {};
    slices.correction = {};
    slices.crackSums = {};
    slices.crackWaterForce = 0;
    slices.earthPressure = {};
    return slices.GetSize() > 0;
}

// With a highest index of 4, an index of 7 gives 4 and −1 gives 0. The list must hold a slice,
// because std::clamp needs an upper bound that is not below the lower.
int CCalcBase::FixRuIndex(int index) const {
    return std::clamp(index, 0, GetMaxSliceIdx());
}

// The slices.

SliceView CCalcBase::view(int index) const {
    CSlice& slice = list().slices()[index];
    const SliceStatics& statics = slice.statics(analysisCase());
    // The cosine is the same for an angle of either sign, so it needs no turning.
    const BaseAngle alpha{towardsHead(statics.angle), towardsHead(statics.sinAngle), statics.cosAngle};
    return {index, slice, slice.result, statics, alpha};
}

BaseStrength CCalcBase::GetCFai(int index, StrengthKind kind) {
    const CSlice& slice = list().slices()[index];
    BaseStrength strength;
    if (kind == StrengthKind::Peak) {
        list().GetCF(index, &strength.c, &strength.phi);
    } else {
        strength = {slice.residualC, slice.residualPhi};
    }
    if (isvalids(strength.phi)) {
        // Neighbouring slices often share a φ, so the last tangent is kept. The two members must
        // change together, or a φ would be paired with the tangent of another.
        if (strength.phi != lastPhi_) lastTanPhi_ = std::tan(toRadians(strength.phi));
        lastPhi_ = strength.phi;
        strength.tanPhi = lastTanPhi_;
    }
    // A defined strength is sought too when its type reads the case's set. The Bishop passes heed
    // the mark only while back-calculating.
    strength.sought = !strength.isDefined() || readsCaseSet(slice.GetStrengthType());
    return strength;
}

void CCalcBase::resolveLoads(const SliceView& s) const {
    if (loads_.empty()) return;
    // The last of the whole list, which need not be the last of the range.
    const bool lastSlice = s.index == list().GetSize() - 1;
    s.slice.CalcKajuSeibun(list().conditions(), &analysisCase(), list().IsRightUpper(), lastSlice, &loads_);
}

bool CCalcBase::SetSliceParam(const SliceView& s) {
    RESULTSLICE& r = s.result;
    ClearSliceParam(r);
    r.area = s.statics.area;
    r.weight = s.statics.weight;
    r.length = s.statics.length;
    r.width = s.statics.width;
    r.alpha = s.alpha.radians;
    r.poreForce = poreForce(s.slice);
    r.SetCFai(s.slice.ownC, s.slice.ownPhi);
    r.residualC = s.slice.residualC;
    r.residualPhi = s.slice.residualPhi;
    // Refused before the loads are resolved, so that no force is formed from such a weight or pore
    // force.
    if (!isOrdinary(r.weight) || !isOrdinary(r.poreForce)) return false;

    // Must precede the forces below, which read the load components of both loadings.
    resolveLoads(s);
    // With α = 30°, W = 200 and q5 = 10 this gives 0.5 · 200 + 10 = 110. The inertia force kh W is
    // not part of the seismic value.
    r.driving = round(s.alpha.sin * r.weight + r.load.q5, Quantity::DrivingForce);
    r.drivingSeismic = round(s.alpha.sin * r.weight + r.loadSeismic.q5, Quantity::DrivingForce);
    r.normal = round(s.alpha.cos * r.weight + r.load.q4, Quantity::NormalForce);
    r.normalSeismic = round(s.alpha.cos * r.weight + r.loadSeismic.q4, Quantity::NormalForce);
    return true;
}

const ArbitraryForces& CCalcBase::SetArbitraryST() {
    CArbitSTArray& forces = list().arbitraryForces;
    list().placeArbitraryForces(*list().conditions(), analysisCase(), forces);
    return forces.CalcSum(realSlices(range_.first).first, realSlices(range_.last).last);
}

// Safety factors.

bool CCalcBase::hasCountermeasure() const {
    // Both must be defined. A pair of zeros counts as well, and changes nothing.
    return isvalids(list().addedResisting) && isvalids(list().drivingReduction);
}

// Writes the countermeasures into the totals, so a second call on the same totals would count them
// twice. Resisting 500 with 50 added, over driving 400 less 25, gives 550 / 375 = 1.467 before
// rounding and with f = 1.
ByLoading CCalcBase::safetyFactors() {
    RESULTSLICE& sum = totals();
    if (hasCountermeasure()) {
        sum.resisting += list().addedResisting;
        sum.resistingSeismic += list().addedResisting;
        sum.driving -= list().drivingReduction;
        sum.drivingSeismic -= list().drivingReduction;
    }
    list().correction = {correction_, correctionSeismic_};
    return {round(quotient(correction_ * sum.resisting, sum.driving), Quantity::SafetyFactor),
            round(quotient(correctionSeismic_ * sum.resistingSeismic, sum.GetTTe()), Quantity::SafetyFactor)};
}

ByLoading CCalcBase::KeisanFs(CSliceList& list, CCalcInfo& info) {
    bind(list, info);
    return CalcCore(caseIsSeismic(), std::nullopt) ? safetyFactors() : ByLoading{};
}

double CCalcBase::KeisanFs2(CSliceList& list, CCalcInfo& info) {
    const ByLoading factors = KeisanFs(list, info);
    // KeisanFs has bound the info by now, so the loading asked for is that of this case.
    return caseIsSeismic() ? factors.seismic : factors.normal;
}

// Required restraining forces.

bool CCalcBase::CalcFsFixNaToGetS(CSliceList&, CCalcInfo&, bool /*seismic*/, double /*factor*/) {
    // Nothing to prepare unless a method's resisting force depends on the factor; such a method
    // overrides this.
    return true;
}

bool CCalcBase::evaluateForPlan(ByLoading /*planned*/) {
    if (!CalcCore(caseIsSeismic(), std::nullopt)) return false;
    // Lets yieldAfterFsPr reuse these results. After a seismic evaluation it has to start afresh.
    holdsNormalResults_ = !caseIsSeismic();
    return true;
}

// With T = 500, S = 480, f = 1 and a planned factor of 1.2, the first form gives 500 − 480 / 1.2 =
// 100 and the second 1.2 · 500 − 480 = 120. The result is negative where the slip already exceeds
// the planned factor. Neither divisor may be 0.
double CCalcBase::restrainingForce(double resisting, double driving, double correction,
                                   double planned) const {
    // Fsp = f S / (T − Pr), or Fsp = f (S + Pr) / T.
    const double force = analysisCase().GetIsBunbo() ? driving - resisting * correction / planned
                                                     : planned * driving / correction - resisting;
    return round(force, Quantity::RestrainingForce);
}

double CCalcBase::requiredForce(bool seismic, double planned, double correction) const {
    const RESULTSLICE& sum = totals();
    const double resisting = round(seismic ? sum.resistingSeismic : sum.resisting, Quantity::ResistingForce);
    const double driving = round(seismic ? sum.GetTTe() : sum.driving, Quantity::DrivingForce);
    // The correction is applied to the resisting force beforehand and passed on as 1, so the
    // second form becomes Fsp T − f S. With T = 500, S = 400, f = 1.1 and Fsp = 1.2 that is 600 −
    // 440 = 160.
    return restrainingForce(correction * resisting, driving, 1, planned);
}

FactorsAndForces CCalcBase::KeisanFsPr(ByLoading planned, CSliceList& list, CCalcInfo& info) {
    bind(list, info);
    // Keeps evaluateForPlan from working towards a seismic factor that the case does not have.
    if (!caseIsSeismic()) planned.seismic = kUndefined;
    if (!evaluateForPlan(planned)) return {};

    // Comes before the required forces, which read the totals with the countermeasures already in
    // them.
    FactorsAndForces found{safetyFactors()};
    ByLoading& factor = found.factor;
    if (factor.normal < 0) factor.normal = kUndefined;
    if (factor.seismic < 0 || !caseIsSeismic()) factor.seismic = kUndefined;

    // Factors and forces are rounded from here on, even if the caller has turned rounding off.
    const ScopedRounding rounded(true);
    if (isvalids(factor.normal) && planned.normal > 0) {
        factor.normal = round(factor.normal, Quantity::SafetyFactor);
        found.requiredForce.normal = requiredForce(false, planned.normal, correction_);
    }
    if (isvalids(factor.seismic) && planned.seismic > 0) {
        factor.seismic = round(factor.seismic, Quantity::SafetyFactor);
        found.requiredForce.seismic = requiredForce(true, planned.seismic, correctionSeismic_);
    }
    return found;
}

double CCalcBase::KeisanPr(double planned, CSliceList& list, CCalcInfo& info) {
    // Written as a negation so that a NaN is refused as well.
    if (!(planned > 0)) return kUndefined;
    bind(list, info);
    const bool seismic = caseIsSeismic();
    if (!evaluateForPlan(seismic ? ByLoading{.seismic = planned} : ByLoading{.normal = planned})) {
        return kUndefined;
    }
    // Needed for more than the check below: it also brings the countermeasures into the totals
    // that requiredForce reads.
    const ByLoading factors = safetyFactors();
    if (!isvalids(seismic ? factors.seismic : factors.normal)) return kUndefined;

    // f under either loading: this form leaves out the seismic correction of a reference water surface.
    const ScopedRounding rounded(true);
    return requiredForce(seismic, planned, correction_);
}

}  // namespace oru
