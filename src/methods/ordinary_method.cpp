/*
 * Runs the slices of the range once, with no iteration, since the forces do not depend on the
 * safety factor. For each slice CalcCore sets weight and loads, then the inertia, then the
 * resistance, and finally adds the results to the list's totals; each step reads what the one
 * before left in the slice's result. A step that fails ends the run at once, so the totals are
 * complete only when CalcCore answers true.
 */
#include "methods/ordinary_method.h"

namespace oru {

bool OrdinaryMethod::CalcCore(bool seismic, std::optional<double> /*trialFactor*/) {
    if (!InitCalc(seismic)) return false;
    SetArbitraryST();
    const CArbitSTArray& forces = list().arbitraryForces;
    for (int i = range_.first; i <= range_.last; ++i) {
        const SliceView s = view(i);
        if (!SetSliceParam(s) || (seismic && !setInertia(s))) return false;
        const auto unknown = setResistance(s, seismic);
        if (!unknown) return false;

        ArbitraryForces arbitrary = forces.GetSize() > 0 ? forces.CalcSumPerSlice(i) : ArbitraryForces{};
        // The plain run must not carry earthquake forces into the seismic sums.
        if (!seismic) arbitrary.seismicResisting = arbitrary.seismicDriving = 0;
        addSlice(s, *unknown, arbitrary);
    }
    return true;
}

bool OrdinaryMethod::setInertiaOf(const SliceView& s, double extraWeight, double inertiaRatio) const {
    if (!isvalids(kh_) || !isvalids(inertiaRatio)) return false;
    RESULTSLICE& r = s.result;
    const double weight = r.weight + extraWeight;
    // The normal part goes with q2 and the driving part with q3. With sin α = 0.5, kh = 0.2 and a
    // weight of 100 without loads, Ne is 10.
    r.inertiaNormal = round(s.alpha.sin * kh_ * (weight + r.loadSeismic.q2), Quantity::NormalForce);
    r.inertiaDriving = round(inertiaRatio * kh_ * (weight + r.loadSeismic.q3), Quantity::DrivingForce);
    return true;
}

double OrdinaryMethod::CalcNU(RESULTSLICE& result, bool seismic) const {
    const double normal = result.GetN(seismic);
    // The cap is written to the result, so later calls start from the lowered U. N = 50 and U = 70
    // leave U = 50 and an effective force of 0; with the switch off the answer would be -20.
    if (result.poreForce > normal && CCase::GetNU0()) result.poreForce = normal;
    return normal - result.poreForce - (seismic ? result.inertiaNormal : 0);
}

/// Sets S and Se, or answers the coefficients of a strength that is sought. Fails on an undefined strength.
std::optional<UnknownStrengthSums> OrdinaryMethod::setResistance(const SliceView& s, bool seismic) {
    RESULTSLICE& r = s.result;
    const BaseStrength strength = GetCFai(s.index);
    if (backCalculating_ && strength.sought) {
        // No resisting force is set for such a slice: it hands back the factors of the unknown tan
        // φ and c instead, with a length of 0 where it takes no cohesion.
        return UnknownStrengthSums{CalcNU(r, seeksSeismicFriction()), s.takesCohesion() ? r.length : 0};
    }
    if (!strength.isDefined()) return std::nullopt;

    const auto resisting = [&](bool underEarthquake) {
        return round(CalcNU(r, underEarthquake) * strength.tanPhi + strength.c * r.length,
                     Quantity::ResistingForce);
    };
    r.resisting = resisting(false);
    if (seismic) r.resistingSeismic = resisting(true);
    return UnknownStrengthSums{};
}

void OrdinaryMethod::addSlice(const SliceView& s, const UnknownStrengthSums& unknown,
                              const ArbitraryForces& arbitrary) {
    const RESULTSLICE& r = s.result;
    RESULTSLICE& sum = totals();
    sum.area += r.area;
    sum.length += r.length;
    sum.poreForce += r.poreForce;
    sum.normal += r.normal;
    sum.normalSeismic += r.normalSeismic;
    sum.inertiaNormal += r.inertiaNormal;
    sum.resisting += r.resisting + arbitrary.resisting;
    sum.resistingSeismic += r.resistingSeismic + arbitrary.seismicResisting;
    // Arbitrary forces relieve the driving side, so they are subtracted here but added to the
    // resistance above.
    sum.driving += r.driving - arbitrary.driving;
    sum.drivingSeismic += r.drivingSeismic - arbitrary.seismicDriving;
    sum.inertiaDriving += r.inertiaDriving;
    list().unknownSums.effectiveNormal += unknown.effectiveNormal;
    list().unknownSums.length += unknown.length;
}

}  // namespace oru
