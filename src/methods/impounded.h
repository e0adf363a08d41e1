#pragma once

// The Fellenius forms for a slope with water impounded against it.

#include "methods/ordinary_method.h"

namespace oru {

/// The fill-dam form: water over the ground weighs on the slices but has no inertia, and each slice
/// carries a seepage force.
class CCalcFelleniusFillDam : public OrdinaryMethod {
public:
    using OrdinaryMethod::OrdinaryMethod;
    bool CheckCaseParams(const CCalcInfo& info) const override;

protected:
    bool SetSliceParam(const SliceView& s) override;
    bool setInertia(const SliceView& s) const override;
    bool seeksSeismicFriction() const override { return false; }

private:
    double seepageForce(const SliceView& s) const;
};

/// The reference-water-surface form: soil below the impounded level is buoyant but keeps its inertia,
/// and the seismic factor is corrected by R / (the plain seismic factor without pore water).
class CCalcFelleniusStdWater : public CCalcFelleniusFillDam {
public:
    using CCalcFelleniusFillDam::CCalcFelleniusFillDam;
    bool CheckCaseParams(const CCalcInfo& info) const override;

protected:
    bool InitCalc(bool seismic) override;
    // Without the fill-dam form's seepage force.
    bool SetSliceParam(const SliceView& s) override {
        return CCalcBase::SetSliceParam(s);  // NOLINT(bugprone-parent-virtual-call)
    }
    bool setInertia(const SliceView& s) const override;

private:
    double seismicCorrection();
};

// The modified and the road-earthwork forms differ only in U, which the slice works out for its case.
using CCalcFelleniusReviseFillDam = CCalcFelleniusFillDam;
using CCalcFelleniusReviseUBFillDam = CCalcFelleniusFillDam;
using CCalcFelleniusReviseStdWater = CCalcFelleniusStdWater;
using CCalcFelleniusReviseUBStdWater = CCalcFelleniusStdWater;

/// Chebotarioff: the full weight drives and the buoyant weight presses on the base, and an earthquake
/// leaves the resisting force as it is.
class CCalcChebotarioff : public OrdinaryMethod {
public:
    /// The buoyant weights take the water's pressure off the base already: a pore-water force on top
    /// would count it twice, so the case's pore-water switch is not taken.
    CCalcChebotarioff(const MethodEntry& entry, bool /*poreWater*/) : OrdinaryMethod(entry, false) {}
    bool CheckCaseParams(const CCalcInfo& info) const override;

protected:
    bool SetSliceParam(const SliceView& s) override;
    bool setInertia(const SliceView& s) const override;
    double CalcNU(RESULTSLICE& result, bool /*seismic*/) const override {
        return OrdinaryMethod::CalcNU(result, false);
    }

private:
    double buoyantWeight(const CSlice& slice) const;
};

}  // namespace oru
