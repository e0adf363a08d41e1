#pragma once

#include "methods/ordinary_method.h"

namespace oru {

/// The residential-land method: the Fellenius forces, with the safety factor as the ratio of their
/// moments about a centre that the caller gives. It back-calculates no strength.
class CCalcTakuchi : public OrdinaryMethod {
public:
    using OrdinaryMethod::OrdinaryMethod;

protected:
    bool InitCalc(bool seismic) override;
    void addSlice(const SliceView& s, const UnknownStrengthSums& unknown,
                  const ArbitraryForces& arbitrary) override;
    ByLoading safetyFactors() override;

private:
    void setLevers(const SliceView& s) const;

    double inertiaCoefficient_ = 0;  // kh while seismic values are computed
};

/// Differs only in U, which the slice works out for its case.
using CCalcTakuchiReviseUB = CCalcTakuchi;

}  // namespace oru
