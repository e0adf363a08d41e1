#pragma once

#include <vector>

#include "methods/calc_base.h"

namespace oru {

/// The simplified Bishop method, and the iteration of every method whose resisting force has the form
///
///     S = (c b + W′ tan φ) / mα        mα = m0 + m1 tan φ / F
///
/// An evaluation reduces each slice to these few numbers once; a pass of an iteration then only divides.
class CCalcBishop : public CCalcBase {
public:
    using CCalcBase::CCalcBase;
    bool CalcFsFixNaToGetS(CSliceList& list, CCalcInfo& info, bool seismic, double factor) override;

protected:
    /// All of a slice that does not depend on the trial factor.
    struct Terms {
        RESULTSLICE* result;
        BaseStrength strength;
        double m0;
        double m1;
        double cohesionWidth;        ///< b = l cos α
        double soughtCohesionWidth;  ///< The same for a cohesion that is sought.
        ByLoading effectiveWeight;   ///< W′
        double inertiaWeight;        ///< Te / kh; undefined when there is no such ratio.
    };

    bool CalcCore(bool seismic, std::optional<double> trialFactor) override;
    bool SetSliceParam(const SliceView& s) override;
    ByLoading safetyFactors() override;
    bool evaluateForPlan(ByLoading planned) override;
    double requiredForce(bool seismic, double planned, double correction) const override;
    double yieldCoefficient(double fs, StrengthKind strength) override;
    bool givesTarget(double fs, double c, double tanPhi) override;

    /// Sums all that does not depend on the factor, and adds the terms of every slice in the range.
    virtual bool SetSliceParamAll();
    virtual Terms termsOf(const SliceView& s, const BaseStrength& strength) const;
    /// One pass: the resisting forces of one loading at a trial factor. `trialTanPhi` stands in for a
    /// friction that is sought.
    virtual bool CalcCore2(bool seismic, double factor, double trialTanPhi);

    /// Prepares one ordinary slice.
    bool addSlice(int index);
    /// False for an undefined strength that is not sought.
    bool addTerms(const Terms& terms);
    void addToTotals(const RESULTSLICE& result);
    BaseStrength strengthOf(int index) { return GetCFai(index, strengthKind_); }

private:
    bool prepare(bool seismic, StrengthKind strength = StrengthKind::Peak);
    bool solveFactors(bool seismic);
    bool solveNormal();
    bool solveSeismic();
    bool solveTanPhi(bool seismic, double factor);
    /// The root at which the iteration of `KeisanFs` ends on the prepared slices, without countermeasures.
    std::optional<double> factorOfTerms(bool seismic);
    bool keepResistingAt(bool seismic, double factor);
    void applyAnchors(double factor);
    /// Whether the last pass left a slice with a negative mα.
    bool hasNegativeM(bool seismic) const;
    bool isFalseRoot(bool seismic, double factor) const;

    // The residuals of the three iterations; undefined when a pass fails.
    double CalcFsN(double factor);
    double CalcFsQ(double factor);
    double CalcTanFai(bool seismic, double factor, double tanPhi);

    std::vector<Terms> terms_;
    StrengthKind strengthKind_ = StrengthKind::Peak;
};

}  // namespace oru
