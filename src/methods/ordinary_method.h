#pragma once

#include "methods/calc_base.h"

namespace oru {

/// The ordinary method of slices, which ignores the forces between them:
///
///     Fs = Σ(c l + (N − U) tan φ) / Σ T        Fse = Σ(c l + (N′ − Ne − U) tan φ) / Σ(T′ + Te)
///
/// Every Fellenius form is this one loop with some of its terms replaced.
class OrdinaryMethod : public CCalcBase {
public:
    using CCalcBase::CCalcBase;

protected:
    bool CalcCore(bool seismic, std::optional<double> trialFactor) override;

    /// Sets Ne and Te; false when they cannot be found.
    virtual bool setInertia(const SliceView& s) const { return setInertiaOf(s, 0, s.inertiaRatio()); }
    /// The effective normal force. Where the model caps U at N, it lowers U in the result.
    virtual double CalcNU(RESULTSLICE& result, bool seismic) const;
    /// Whether a back-calculation weighs the unknown friction by the seismic normal force.
    virtual bool seeksSeismicFriction() const { return analysisCase().GetQuake() == LoadingMode::Seismic; }
    /// Adds an evaluated slice to the list's sums. `unknown` is its share in those of a back-calculation,
    /// and `arbitrary` the forces that act on it.
    virtual void addSlice(const SliceView& s, const UnknownStrengthSums& unknown,
                          const ArbitraryForces& arbitrary);

    /// Sets Ne and Te for the slice, its loads and `extraWeight`; see SliceView::inertiaRatio.
    bool setInertiaOf(const SliceView& s, double extraWeight, double inertiaRatio) const;

private:
    std::optional<UnknownStrengthSums> setResistance(const SliceView& s, bool seismic);
};

}  // namespace oru
