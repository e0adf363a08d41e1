/*
 * Evaluates a slip at a trial factor in two stages. Preparing reduces each slice in the range to
 * terms that do not depend on the factor, and sums the driving forces; a pass then forms mα and
 * the resisting sum from those terms. The iterations and the planned-factor evaluations share the
 * prepared terms, the totals and the list's unknown sums, so prepare has to succeed before a pass,
 * and what the totals hold belongs to the last pass that succeeded. The terms point into the
 * results of the bound list, whose slices must stay in place until the last pass.
 */
#include "methods/bishop.h"

namespace oru {

// Preparing the slices.

bool CCalcBishop::SetSliceParam(const SliceView& s) {
    if (!CCalcBase::SetSliceParam(s)) return false;
    // The base class leaves W cos α + q4 here, but this method works from the weight and not from
    // a normal force found in advance.
    s.result.normal = s.result.normalSeismic = 0;
    return true;
}

// The pore force acts at right angles to the base, so its vertical part U cos α comes off the
// weight. With l = 2, α = 60°, W = 100 and U = 20, the width is 1 and the buoyant weight 100 − 20
// · 0.5 = 90. A missing inertia ratio is no failure yet: a seismic pass refuses it, while a normal
// pass does not read it.
CCalcBishop::Terms CCalcBishop::termsOf(const SliceView& s, const BaseStrength& strength) const {
    const RESULTSLICE& r = s.result;
    const double width = r.length * s.alpha.cos;
    const double buoyantWeight = r.weight - r.poreForce * s.alpha.cos;
    const double inertiaRatio = s.inertiaRatio();
    return {
        .result = &s.result,
        .strength = strength,
        .m0 = s.alpha.cos,
        .m1 = s.alpha.sin,
        .cohesionWidth = width,
        .soughtCohesionWidth = s.takesCohesion() ? width : 0,
        .effectiveWeight = {buoyantWeight + r.load.q2, buoyantWeight + r.loadSeismic.q2},
        .inertiaWeight = isvalids(inertiaRatio) ? (r.weight + r.loadSeismic.q3) * inertiaRatio : kUndefined};
}

// While back-calculating, an undefined strength may pass, because GetCFai marks it as sought and a
// pass then uses the trial tan φ in its place.
bool CCalcBishop::addTerms(const Terms& terms) {
    terms_.push_back(terms);
    return backCalculating_ || terms.strength.isDefined();
}

// Leaves out the resisting forces, which depend on the factor and are summed by CalcCore2.
void CCalcBishop::addToTotals(const RESULTSLICE& result) {
    RESULTSLICE& sum = totals();
    sum.area += result.area;
    sum.length += result.length;
    sum.driving += result.driving;
    sum.drivingSeismic += result.drivingSeismic;
    sum.poreForce += result.poreForce;
    sum.groundwaterForce += result.groundwaterForce;
}

bool CCalcBishop::addSlice(int index) {
    const SliceView s = view(index);
    // Has to come first: the totals and the terms both read the result that it fills.
    if (!SetSliceParam(s)) return false;
    addToTotals(s.result);
    return addTerms(termsOf(s, strengthOf(index)));
}

// Stops at the first slice that fails. The terms are then incomplete, and no pass may use them.
bool CCalcBishop::SetSliceParamAll() {
    for (int i = range_.first; i <= range_.last; ++i) {
        if (!addSlice(i)) return false;
    }
    return true;
}

bool CCalcBishop::prepare(bool seismic, StrengthKind strength) {
    strengthKind_ = strength;
    terms_.clear();
    if (!InitCalc(seismic)) return false;
    // Follows InitCalc, which empties the totals. Arbitrary driving forces count against the
    // slide: 30 of them and slices that drive with 200 leave 170.
    const ArbitraryForces& arbitrary = SetArbitraryST();
    RESULTSLICE& sum = totals();
    sum.resisting = arbitrary.resisting;
    sum.resistingSeismic = arbitrary.seismicResisting;
    sum.driving = -arbitrary.driving;
    sum.drivingSeismic = -arbitrary.seismicDriving;
    return SetSliceParamAll();
}

// One pass.

bool CCalcBishop::CalcCore2(bool seismic, double factor, double trialTanPhi) {
    if (factor == 0 || !isvalids(factor) || (seismic && !isvalids(kh_))) return false;
    const ArbitraryForces& arbitrary = list().arbitraryForces.sums();
    // Each pass starts again from the arbitrary forces, so repeated passes do not pile up in the
    // totals.
    double resistingSum = seismic ? arbitrary.seismicResisting : arbitrary.resisting;
    double inertiaSum = 0;
    UnknownStrengthSums unknown;

    for (const Terms& slice : terms_) {
        RESULTSLICE& r = *slice.result;
        if (seismic) {
            if (!isvalids(slice.inertiaWeight)) return false;
            r.inertiaDriving = round(kh_ * slice.inertiaWeight, Quantity::DrivingForce);
            inertiaSum += r.inertiaDriving;
        }
        const bool sought = backCalculating_ && slice.strength.sought;
        const double tanPhi = sought ? trialTanPhi : slice.strength.tanPhi;
        // With α = 30°, tan φ = 0.5 and F = 1.25 this is 0.866 + 0.5 · 0.5 / 1.25 = 1.066.
        const double m = round(slice.m0 + slice.m1 * tanPhi / factor, Quantity::MAlpha);
        (seismic ? r.mAlphaSeismic : r.mAlpha) = m;
        // Zero cannot be divided by. A negative mα goes through, and the iterations look for it at
        // their solution.
        if (m == 0) return false;

        const double weight = seismic ? slice.effectiveWeight.seismic : slice.effectiveWeight.normal;
        // A sought strength adds no resistance here. Its slices give the coefficients in S = c Σ(b
        // / mα) + tan φ Σ(W′ / mα), from which the back-calculation solves for the unknown one.
        if (sought) {
            unknown.effectiveNormal += weight / m;
            unknown.length += slice.soughtCohesionWidth / m;
        } else {
            const double resisting = round((slice.strength.c * slice.cohesionWidth + weight * tanPhi) / m,
                                           Quantity::ResistingForce);
            (seismic ? r.resistingSeismic : r.resisting) = resisting;
            resistingSum += resisting;
        }
    }

    (seismic ? totals().resistingSeismic : totals().resisting) = resistingSum;
    if (seismic) totals().inertiaDriving = inertiaSum;
    list().unknownSums = unknown;
    return true;
}

// Evaluations.

bool CCalcBishop::CalcCore(bool seismic, std::optional<double> trialFactor) {
    if (!prepare(seismic)) return false;
    // Without a trial factor the factor itself is iterated. At a fixed one a single pass will do,
    // also for a sought c, which enters linearly; a sought tan φ also sits in mα and needs an
    // iteration of its own.
    if (!trialFactor) return solveFactors(seismic);
    if (!backCalculating_) return CalcCore2(seismic, *trialFactor, 0);
    if (isvalids(info().givenCohesion)) return solveTanPhi(seismic, *trialFactor);
    return CalcCore2(seismic, *trialFactor, info().givenTanPhi);
}

// Without kh the seismic iteration never runs, and the totals hold no seismic resistance to divide.
ByLoading CCalcBishop::safetyFactors() {
    ByLoading factors = CCalcBase::safetyFactors();
    if (caseIsSeismic() && !isvalids(kh_)) factors.seismic = kUndefined;
    return factors;
}

/// Leaves the resisting sum at a fixed factor in the list; undefined when there is none.
bool CCalcBishop::keepResistingAt(bool seismic, double factor) {
    double& kept = seismic ? list().plannedResistingSeismic : list().plannedResisting;
    // Cleared first, so that a failure below cannot leave the value of an earlier evaluation.
    kept = kUndefined;
    if (!isvalids(factor)) return false;
    if (!seismic) applyAnchors(factor);
    if (!isvalids(seismic ? CalcFsQ(factor) : CalcFsN(factor))) return false;
    // CalcFsN adds the countermeasures to a local sum, so the kept value is without them.
    kept = seismic ? totals().resistingSeismic : totals().resisting;
    return true;
}

bool CCalcBishop::CalcFsFixNaToGetS(CSliceList& list, CCalcInfo& info, bool seismic, double factor) {
    bind(list, info);
    if (prepare(seismic)) return keepResistingAt(seismic, factor);
    (seismic ? list.plannedResistingSeismic : list.plannedResisting) = kUndefined;
    return false;
}

// The passes at the planned factors come before the iteration, because safetyFactors divides the
// totals and these must be left at the solution. A planned pass that fails does not end the
// evaluation; its undefined sum makes requiredForce undefined.
bool CCalcBishop::evaluateForPlan(ByLoading planned) {
    list().plannedResisting = list().plannedResistingSeismic = kUndefined;
    if (!prepare(caseIsSeismic())) return false;
    keepResistingAt(false, planned.normal);
    keepResistingAt(true, planned.seismic);
    return solveFactors(caseIsSeismic());
}

// mα depends on the factor, so the force rests on the resisting sum at the planned one.
double CCalcBishop::requiredForce(bool seismic, double planned, double correction) const {
    const double resisting = seismic ? list().plannedResistingSeismic : list().plannedResisting;
    if (!isvalids(resisting)) return kUndefined;
    const double driving = round(seismic ? totals().GetTTe() : totals().driving, Quantity::DrivingForce);
    return restrainingForce(resisting, driving, correction, planned);
}

// At a fixed factor Se does not depend on kh and Te is proportional to it: Fs = fe Se / (T′ + kh Te(1)).
double CCalcBishop::yieldCoefficient(double fs, StrengthKind strength) {
    // A coefficient of 1 makes the inertia sum equal Te(1); bind restores that of the case. With f
    // = 1, Se = 600, Fs = 1.2, T′ = 400 and Te(1) = 500 the result is (500 − 400) / 500 = 0.2.
    kh_ = 1;
    if (!prepare(true, strength) || !CalcCore2(true, fs, 0)) return kUndefined;
    const RESULTSLICE& sum = totals();
    return quotient(correctionSeismic_ * sum.resistingSeismic / fs - sum.drivingSeismic, sum.inertiaDriving);
}

}  // namespace oru
