// The iterations of the Bishop and Janbu families. They run unrounded; while rounding is on, one more
// pass at the solution then leaves the rounded values from which the reported factor is formed.

#include <algorithm>
#include <utility>

#include "methods/anchor_forces.h"
#include "methods/bishop.h"
#include "platform/base/scoped.h"

namespace oru {
namespace {

constexpr double kFirstNormalFactor = 1.24;
constexpr double kFirstSeismicFactor = 1.14;
constexpr double kFactorTolerance = 1e-5;
constexpr double kTanPhiTolerance = 1e-6;
/// Half the last of the three decimals that a factor is given with.
constexpr double kTargetTolerance = 5e-4;
/// Where substitution converges slowly, a step of 1e-5 can still be some 1e-3 short of the root, which the
/// secant method then finds from there and this much beyond.
constexpr double kRootStep = 1e-3;

// Substitution gains a factor of about sin²α a pass, so a base of 80° needs some hundreds.
constexpr int kMaxPasses = 1000;

/// Whether an iteration still grows by more than 0.1 a pass when it should long have settled.
constexpr bool runsAway(int pass, double residual) {
    return pass > 10 && residual < -0.1;
}

/// `trial` less what it gives, `numerator / denominator`; undefined when that is.
double residualOf(double trial, double numerator, double denominator) {
    const double computed = quotient(numerator, denominator);
    return isvalids(computed) ? trial - computed : kUndefined;
}

enum class Runaway { Fails, Continues };

/// Successive substitution, unrounded: each trial factor is the one that the last gave.
template <class Residual>
std::optional<double> substitute(double factor, Runaway runaway, Residual residualAt) {
    const ScopedRounding exact(false);
    for (int pass = -1; pass < kMaxPasses; ++pass) {  // the starting value is not counted
        const double residual = residualAt(factor);
        if (!isvalids(residual) || (runaway == Runaway::Fails && runsAway(pass, residual))) break;
        factor -= residual;
        if (std::abs(residual) <= kFactorTolerance) return factor;
    }
    return std::nullopt;
}

/// Where the line through two residuals reaches 0; undefined when it does not.
double CalcNextX(double x0, double r0, double x1, double r1) {
    if (x0 == x1 || r0 == r1) return kUndefined;
    return x0 - r0 * (x0 - x1) / (r0 - r1);
}

/// The secant method, unrounded, from two starting values.
template <class Residual>
std::optional<double> secant(double x0, double x1, Residual residualAt) {
    const ScopedRounding exact(false);
    double r0 = residualAt(x0);
    double r1 = residualAt(x1);
    for (int pass = 0; pass < kMaxPasses && isvalids(r0) && isvalids(r1); ++pass) {
        if (std::abs(r1) <= kTanPhiTolerance) return x1;
        const double x = CalcNextX(x0, r0, x1, r1);
        if (!isvalids(x)) break;
        x0 = std::exchange(x1, x);
        r0 = std::exchange(r1, residualAt(x));
        if (runsAway(pass, r1)) break;
    }
    return std::nullopt;
}

}  // namespace

void CCalcBishop::applyAnchors(double factor) {
    if (!info().anchors) return;
    applyAnchorForces(*info().anchors, factor, list());
    list().restrainedByAnchors = true;
}

double CCalcBishop::CalcFsN(double factor) {
    if (!CalcCore2(false, factor, 0)) return kUndefined;
    const bool restrained = hasCountermeasure();
    const double resisting = totals().resisting + (restrained ? list().addedResisting : 0);
    const double driving = totals().driving - (restrained ? list().drivingReduction : 0);
    return residualOf(factor, correction_ * resisting, driving);
}

double CCalcBishop::CalcFsQ(double factor) {
    if (!CalcCore2(true, factor, 0)) return kUndefined;
    return residualOf(factor, correctionSeismic_ * totals().resistingSeismic, totals().GetTTe());
}

double CCalcBishop::CalcTanFai(bool seismic, double factor, double tanPhi) {
    if (!CalcCore2(seismic, factor, tanPhi)) return kUndefined;
    const UnknownStrengthSums& sums = list().unknownSums;
    const double frictionNeeded = resistanceLacking(seismic, factor) - info().givenCohesion * sums.length;
    return residualOf(tanPhi, frictionNeeded, sums.effectiveNormal);
}

bool CCalcBishop::hasNegativeM(bool seismic) const {
    return std::ranges::any_of(terms_, [&](const Terms& slice) {
        return (seismic ? slice.result->mAlphaSeismic : slice.result->mAlpha) < 0;
    });
}

/// F = 0 solves the equation of any slip. Reached past a pole of 1 / mα, it says nothing about this one.
bool CCalcBishop::isFalseRoot(bool seismic, double factor) const {
    constexpr double kNearZero = 0.01;
    return std::abs(factor) < kNearZero && hasNegativeM(seismic);
}

bool CCalcBishop::solveNormal() {
    auto factor = substitute(kFirstNormalFactor, Runaway::Fails, [this](double trial) {
        applyAnchors(trial);
        return CalcFsN(trial);
    });
    if (!factor || isFalseRoot(false, *factor)) return false;
    if (!CUnitFilter::IsEnableRoundValue()) return true;
    if (info().anchors) factor = round(*factor, Quantity::SafetyFactor);
    applyAnchors(*factor);
    return isvalids(CalcFsN(*factor));
}

bool CCalcBishop::solveSeismic() {
    const auto factor =
        substitute(kFirstSeismicFactor, Runaway::Continues, [this](double trial) { return CalcFsQ(trial); });
    if (!factor || isFalseRoot(true, *factor)) return false;
    return !CUnitFilter::IsEnableRoundValue() || isvalids(CalcFsQ(*factor));
}

bool CCalcBishop::solveFactors(bool seismic) {
    return solveNormal() && (!seismic || !isvalids(kh_) || solveSeismic());
}

std::optional<double> CCalcBishop::factorOfTerms(bool seismic) {
    const auto residualAt = [&](double trial) {
        if (!CalcCore2(seismic, trial, 0)) return kUndefined;
        const RESULTSLICE& sum = totals();
        return seismic ? residualOf(trial, correction_ * sum.resistingSeismic, sum.GetTTe())
                       : residualOf(trial, correction_ * sum.resisting, sum.driving);
    };
    const auto factor = seismic ? substitute(kFirstSeismicFactor, Runaway::Continues, residualAt)
                                : substitute(kFirstNormalFactor, Runaway::Fails, residualAt);
    if (!factor || isFalseRoot(seismic, *factor)) return std::nullopt;
    return secant(*factor + kRootStep, *factor, residualAt);
}

// The target solves F = f S(F) / T, but so may other factors, and put back the strength leads the iteration
// to the root that it reaches from its start, or to none. Only the target makes the strength an answer.
bool CCalcBishop::givesTarget(double fs, double c, double tanPhi) {
    // What these passes write is put back, so the list shows the back-calculation.
    const ScopedValue keptTerms(terms_);
    const ScopedValue keptTotals(totals());
    const ScopedValue keptSums(list().unknownSums);
    std::vector<RESULTSLICE> results;
    results.reserve(terms_.size());
    for (const Terms& slice : terms_) results.push_back(*slice.result);
    const ScopeExit restoreResults([&] {
        for (std::size_t i = 0; i < results.size(); ++i) *keptTerms.saved()[i].result = results[i];
    });
    const ScopedValue asGiven(backCalculating_, false);

    for (Terms& slice : terms_) {
        if (!slice.strength.sought) continue;
        slice.strength.c = c;
        slice.strength.tanPhi = tanPhi;
        slice.cohesionWidth = slice.soughtCohesionWidth;
    }
    const auto factor = factorOfTerms(backCalculatesSeismic());
    return factor && std::abs(*factor - fs) <= kTargetTolerance;
}

/// Leaves the list's unknown sums as they are at the tan φ that gives the factor.
bool CCalcBishop::solveTanPhi(bool seismic, double factor) {
    const auto residualAt = [&](double tanPhi) { return CalcTanFai(seismic, factor, tanPhi); };
    auto tanPhi = secant(0.9, 1.1, residualAt);
    // So much friction can turn mα negative under a steep toe. The roots beyond that pole solve the
    // equation, but put back they give a far higher factor: the right one is reached from no friction.
    if (tanPhi && hasNegativeM(seismic)) tanPhi = secant(0, 0.1, residualAt);
    return tanPhi && (!CUnitFilter::IsEnableRoundValue() || isvalids(residualAt(*tanPhi)));
}

}  // namespace oru
