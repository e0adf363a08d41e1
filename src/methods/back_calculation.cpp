// The strength, or the seismic coefficient, at which a slip has a given safety factor.

#include <algorithm>

#include "methods/calc_base.h"

namespace oru {

double CCalcBase::resistanceLacking(bool seismic, double fs) const {
    const RESULTSLICE& sum = totals();
    return seismic ? fs / correction_ * sum.GetTTe() - sum.resistingSeismic
                   : fs / correction_ * sum.driving - sum.resisting;
}

namespace {

/// A safety factor that an inversion can aim at: no slip is held at a factor of 0 or below.
bool isTarget(double fs) {
    return isvalids(fs) && fs > 0;
}

}  // namespace

bool CCalcBase::backCalculatesSeismic() const {
    return analysisCase().GetQuake() == LoadingMode::Seismic;
}

/// What the slices of unknown strength must resist. Leaves the coefficients of their c and tan φ in the list.
std::optional<double> CCalcBase::resistanceNeeded(CSliceList& list, CCalcInfo& info, double fs) {
    bind(list, info);
    const bool seismic = backCalculatesSeismic();
    if (!seismic) kh_ = 0;
    backCalculating_ = true;
    if (!isTarget(fs) || !isvalids(kh_) || !CalcCore(seismic, fs)) return std::nullopt;

    UnknownStrengthSums& sums = list.unknownSums;
    sums.effectiveNormal = round(sums.effectiveNormal, Quantity::ResistingForce);
    sums.length = round(sums.length, Quantity::Length);
    if (sums.effectiveNormal == 0 || sums.length == 0) return std::nullopt;
    return resistanceLacking(seismic, fs);
}

double CCalcBase::KeisanTFFromC(CSliceList& list, CCalcInfo& info, double c, double fs, bool raw) {
    info.givenCohesion = c;
    info.givenTanPhi = kUndefined;
    const auto needed = isvalids(c) ? resistanceNeeded(list, info, fs) : std::nullopt;
    if (!needed) return kUndefined;
    const double tanPhi = quotient(*needed - c * list.unknownSums.length, list.unknownSums.effectiveNormal);
    if (!isvalids(tanPhi) || !givesTarget(fs, c, tanPhi)) return kUndefined;
    return raw ? tanPhi : CUnitFilter::GetRoundRevTanFai(tanPhi);
}

double CCalcBase::KeisanCFromTF(CSliceList& list, CCalcInfo& info, double tanPhi, double fs, bool raw) {
    info.givenCohesion = kUndefined;
    info.givenTanPhi = tanPhi;
    const auto needed = isvalids(tanPhi) ? resistanceNeeded(list, info, fs) : std::nullopt;
    if (!needed) return kUndefined;
    const double c = quotient(*needed - tanPhi * list.unknownSums.effectiveNormal, list.unknownSums.length);
    if (!isvalids(c) || !givesTarget(fs, c, tanPhi)) return kUndefined;
    return raw ? c : CUnitFilter::GetRoundRevC(c);
}

bool CCalcBase::KeisanReverse(CSliceList& list, CCalcInfo& info, double& c0, double& tanPhi0, double fs) {
    c0 = KeisanCFromTF(list, info, 0, fs, true);
    tanPhi0 = KeisanTFFromC(list, info, 0, fs, true);
    return isvalids(c0) && isvalids(tanPhi0);
}

double CCalcBase::KeisanKhReverse(CSliceList& list, CCalcInfo& info, double fs, StrengthKind strength) {
    bind(list, info);
    return isTarget(fs) ? yieldCoefficient(fs, strength) : kUndefined;
}

double CCalcBase::yieldAfterFsPr(CSliceList& list, CCalcInfo& info, double fs, StrengthKind strength) {
    if (!holdsNormalResults_ || &list != list_) return KeisanKhReverse(list, info, fs, strength);
    return isTarget(fs) ? yieldCoefficient(fs, strength) : kUndefined;
}

double CCalcBase::yieldCoefficient(double fs, StrengthKind strength) {
    return KeisanKhReverseEnko(fs, strength);
}

// Fs = Σ(c l + (N − U − kh W sin α) tan φ) / Σ(T + kh W e / R) is linear in kh above and below.
std::optional<CCalcBase::YieldTerms> CCalcBase::yieldTermsOf(const SliceView& s, double fs,
                                                             StrengthKind strength) {
    const BaseStrength base = GetCFai(s.index, strength);
    const double inertiaRatio = s.inertiaRatio();
    if (!base.isDefined() || !isvalids(inertiaRatio)) return std::nullopt;
    const RESULTSLICE& r = s.result;
    return YieldTerms{
        base.c * r.length + (r.normal - r.poreForce) * base.tanPhi - fs * r.driving,
        s.alpha.sin * (r.weight + r.load.q2) * base.tanPhi + fs * (r.weight + r.load.q3) * inertiaRatio};
}

double CCalcBase::KeisanKhReverseEnko(double fs, StrengthKind strength) {
    // A search asks for the residual coefficient of every circle, and most sections have no such strength.
    const auto lacksResidual = [](const CSlice& slice) {
        return slice.baseArc() && !isvalids(slice.residualPhi);
    };
    if (strength == StrengthKind::Residual && std::ranges::any_of(list().slices(), lacksResidual))
        return kUndefined;

    if (!holdsNormalResults_ && !CalcCore(false, fs)) return kUndefined;
    const ArbitraryForces& arbitrary = list().arbitraryForces.sums();
    YieldTerms sum{arbitrary.resisting + fs * arbitrary.driving};
    for (int i = range_.first; i <= range_.last; ++i) {
        const SliceView s = view(i);
        if (const CArc* arc = s.slice.baseArc(); !arc || arc->radius <= 0) continue;
        const auto terms = yieldTermsOf(s, fs, strength);
        if (!terms) return kUndefined;
        sum.surplus += terms->surplus;
        sum.perUnitKh += terms->perUnitKh;
    }
    return quotient(sum.surplus, sum.perUnitKh);
}

}  // namespace oru
