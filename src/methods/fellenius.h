#pragma once

// The Fellenius forms without impounded water.

#include "methods/ordinary_method.h"

namespace oru {

/// The plain form: the only one that totals the weight. Without a kh it has no inertia forces.
class CCalcFellenius : public OrdinaryMethod {
public:
    using OrdinaryMethod::OrdinaryMethod;

protected:
    bool setInertia(const SliceView& s) const override {
        return !isvalids(kh_) || OrdinaryMethod::setInertia(s);
    }
    void addSlice(const SliceView& s, const UnknownStrengthSums& unknown,
                  const ArbitraryForces& arbitrary) override {
        OrdinaryMethod::addSlice(s, unknown, arbitrary);
        totals().weight += s.result.weight;
    }
};

/// The land-improvement standard resolves the inertia force along the base, even where that is an arc.
class CCalcFelleniusNorin : public OrdinaryMethod {
public:
    using OrdinaryMethod::OrdinaryMethod;

protected:
    bool setInertia(const SliceView& s) const override {
        return !isvalids(kh_) || setInertiaOf(s, 0, s.alpha.cos);
    }
};

// The modified and the road-earthwork form differ only in U, which the slice works out for its case.
using CCalcFelleniusRevise = OrdinaryMethod;
using CCalcFelleniusReviseUB = OrdinaryMethod;

}  // namespace oru
