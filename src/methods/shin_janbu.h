#pragma once

// The four SHIN-Janbu forms: simplified Janbu for a slip that ends in a crown crack (beginning,
// irregular) or in the wall of a collapse belt (single, together). They differ in the crack block.

#include "methods/janbu.h"

namespace oru {

/// A first slip: the block is one slice, which the water in an inclined crack partly lifts.
class CCalcSHINJanbuBeginning : public CCalcJanbu {
public:
    using CCalcJanbu::CCalcJanbu;

protected:
    double crackWaterForce() const override { return waterThrust(analysisCase().crownCrack.waterDepth); }
    bool SetSliceParamCrack() override;

private:
    double uplift() const;
};

/// The forms whose block slides on a base of its own, with that base's strength and pore water.
class ShinJanbuWithBase : public CCalcJanbu {
public:
    using CCalcJanbu::CCalcJanbu;

protected:
    SliceRange GetF0Idx() const override { return {0, list().GetSize() - 1}; }
    double CalcCrackU(const CSlice& slice) const override { return poreForce(slice); }
    double CalcCrackRBFai0(const SliceView& s) const override {
        return s.takesCohesion() ? s.alpha.cos * s.result.length : 0;
    }
};

/// An irregular slip: the block slides on the face of the crack.
class CCalcSHINJanbuIrregular : public ShinJanbuWithBase {
public:
    using ShinJanbuWithBase::ShinJanbuWithBase;
    bool CheckCaseParams(const CCalcInfo& info) const override;

protected:
    double crackWaterForce() const override { return waterThrust(analysisCase().crownCrack.waterDepth); }
    BaseAngle CalcCrackAlpha(int index) const override;
    BaseStrength GetCrackCFai(int /*index*/) override { return strengthOf(block().first); }
};

/// The collapse belt slides together with the mass before it.
class CCalcSHINJanbuTogether : public ShinJanbuWithBase {
public:
    using ShinJanbuWithBase::ShinJanbuWithBase;

protected:
    double crackWaterForce() const override { return waterThrust(analysisCase().collapseWall.waterDepth); }
    bool pushesHeadSlice() const override { return false; }
    BaseAngle CalcCrackAlpha(int index) const override { return view(index).alpha; }
    BaseStrength GetCrackCFai(int index) override { return strengthOf(index); }
};

/// The mass slides alone, and the collapse belt behind it pushes with its active earth pressure.
class CCalcSHINJanbuSingle : public CCalcSHINJanbuTogether {
public:
    using CCalcSHINJanbuTogether::CCalcSHINJanbuTogether;
    bool CheckCaseParams(const CCalcInfo& info) const override;

protected:
    bool InitCalc(bool seismic) override;
    double GetCrackTExtra() const override;
    double GetCrackTeExtra() const override;

private:
    double wallHeight() const;
};

}  // namespace oru
