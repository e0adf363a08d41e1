#pragma once

#include "methods/bishop.h"

namespace oru {

/// The simplified Janbu method: the balance of horizontal forces, F = f0 Σ S / Σ (W tan α).
///
/// The slices that a tension crack runs through count as one, the crack block. Here they rest, without
/// cohesion or pore water, on a base like that of the slice next to them.
class CCalcJanbu : public CCalcBishop {
public:
    using CCalcBishop::CCalcBishop;
    bool CheckCaseParams(const CCalcInfo& info) const override;

protected:
    bool InitCalc(bool seismic) override;
    bool SetSliceParam(const SliceView& s) override;
    bool SetSliceParamAll() override;
    Terms termsOf(const SliceView& s, const BaseStrength& strength) const override;
    bool CalcCore2(bool seismic, double factor, double trialTanPhi) override;

    int GetMaxSliceIdx() const override { return block().mergedIndex(list().GetSize() - 1); }
    int FixRuIndex(int index) const override { return CCalcBishop::FixRuIndex(block().mergedIndex(index)); }
    SliceRange realSlices(int merged) const override;

    /// Sets T and T′.
    virtual void setDriving(const SliceView& s) const { setDrivingWith(s, 0); }
    /// The slices over which f0 is measured.
    virtual SliceRange GetF0Idx() const;
    /// Pw, the force of the water in the crack; undefined when there is none.
    virtual double crackWaterForce() const;
    /// Whether Pw acts on the slice at the head even when that is no crack block.
    virtual bool pushesHeadSlice() const;

    // The crack block.

    /// Prepares its slices.
    virtual bool SetSliceParamCrack();
    virtual BaseAngle CalcCrackAlpha(int index) const;
    virtual double CalcCrackU(const CSlice& /*slice*/) const { return 0; }
    virtual BaseStrength GetCrackCFai(int index);
    /// The width over which a cohesion that is sought acts under one of its slices.
    virtual double CalcCrackRBFai0(const SliceView& /*s*/) const { return 0; }
    /// The force on the crack's face, which adds to T and to T′.
    virtual double GetCrackTExtra() const;
    /// What an earthquake adds to that.
    virtual double GetCrackTeExtra() const { return 0; }

    /// Sets T and T′ from the weight, the loads and a further horizontal force.
    static void setDrivingWith(const SliceView& s, double thrust);
    const CrackBlock& block() const { return list().crackBlock(); }
    /// Fills in one of its slices but for T and T′, and adds it to the block's sums; none without a weight.
    std::optional<SliceView> setCrackSlice(int index);
    /// The terms of such a slice, whose result receives their strength.
    Terms crackTermsOf(const SliceView& s);
    /// The rounded thrust of water that stands `depth` deep in a crack.
    double waterThrust(double depth) const;

private:
    /// The correction factor for the shear between the slices; undefined when there is none.
    double CalcF0();
    /// The slice next to the block on the toe's side, which may not exist.
    int neighbour() const;
    bool evaluatesBlock() const { return block().exists() && range_.contains(block().first); }
};

}  // namespace oru
