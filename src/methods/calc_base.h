#pragma once

#include <optional>

#include "methods/method_table.h"
#include "methods/slice_view.h"
#include "model/cases/case.h"
#include "model/values/point_arrays.h"
#include "orucalc/calc_info.h"
#include "orucalc/slice_list.h"

namespace oru {

/// One quantity under each loading.
struct ByLoading {
    double normal = kUndefined;
    double seismic = kUndefined;
};

struct FactorsAndForces {
    ByLoading factor;
    ByLoading requiredForce;
};

/// What all limit-equilibrium methods share. A method supplies `CalcCore`, which fills the slices'
/// results and the list's totals; the factors, required forces and inversions follow from those.
///
/// Each public operation but `yieldAfterFsPr` stands alone, and all need a case in `info`. CCalcDriver
/// describes them.
class CCalcBase {
public:
    CCalcBase(const MethodEntry& entry, bool poreWater);
    CCalcBase(const CCalcBase&) = delete;
    CCalcBase& operator=(const CCalcBase&) = delete;
    virtual ~CCalcBase() = default;

    FormulaType WhatKind() const { return entry_.codes.type; }
    CString WhatName() const { return CString(entry_.name); }
    virtual bool CheckCaseParams(const CCalcInfo& info) const;

    // Safety factors and required forces: calc_base.cpp.

    ByLoading KeisanFs(CSliceList& list, CCalcInfo& info);
    double KeisanFs2(CSliceList& list, CCalcInfo& info);
    FactorsAndForces KeisanFsPr(ByLoading planned, CSliceList& list, CCalcInfo& info);
    double KeisanPr(double planned, CSliceList& list, CCalcInfo& info);
    /// Evaluates at a fixed factor, where the resisting force depends on that.
    virtual bool CalcFsFixNaToGetS(CSliceList& list, CCalcInfo& info, bool seismic, double factor);

    // Strength and seismic coefficient for a given factor: back_calculation.cpp.

    bool KeisanReverse(CSliceList& list, CCalcInfo& info, double& c0, double& tanPhi0, double fs);
    double KeisanTFFromC(CSliceList& list, CCalcInfo& info, double c, double fs, bool raw);
    double KeisanCFromTF(CSliceList& list, CCalcInfo& info, double tanPhi, double fs, bool raw);
    double KeisanKhReverse(CSliceList& list, CCalcInfo& info, double fs, StrengthKind strength);
    double yieldAfterFsPr(CSliceList& list, CCalcInfo& info, double fs, StrengthKind strength);

    // The surplus of resisting over driving force, summed from the toe: residual_force.cpp.

    double GetRu(int index, CSliceList& list, CCalcInfo& info, double fs);
    Point2DArray GetFullRu(CSliceList& list, CCalcInfo& info, bool seismic, double fs);
    std::pair<double, double> GetMinMaxRu(CSliceList& list, CCalcInfo& info, bool seismic, double fs);

protected:
    /// The two sides of kh = surplus / perUnitKh.
    struct YieldTerms {
        double surplus = 0;    ///< S − Fs T without an earthquake.
        double perUnitKh = 0;  ///< What a seismic coefficient of 1 takes off that.
    };

    // What a method may replace.

    /// Evaluates the slices of `range_`; seismic values too if asked. A method whose resisting force
    /// depends on the factor takes `trialFactor`, or without one finds its own.
    virtual bool CalcCore(bool seismic, std::optional<double> trialFactor) = 0;
    /// Clears what an earlier evaluation left in the list.
    virtual bool InitCalc(bool seismic);
    /// Fills the slice's result as far as it depends neither on strength nor on kh.
    virtual bool SetSliceParam(const SliceView& s);
    /// The factors that the totals give.
    virtual ByLoading safetyFactors();
    /// Evaluates the case, and keeps what `requiredForce` will need at the planned factors.
    virtual bool evaluateForPlan(ByLoading planned);
    /// The force that lifts the factor to `planned`; `correction` multiplies the resisting force.
    virtual double requiredForce(bool seismic, double planned, double correction) const;
    virtual double yieldCoefficient(double fs, StrengthKind strength);
    /// Whether c and tan φ, just found for the slices of unknown strength, give them the factor `fs`. A
    /// resisting force that is linear in c and tan φ and does not depend on the factor always does.
    virtual bool givesTarget(double /*fs*/, double /*c*/, double /*tanPhi*/) { return true; }

    // A method may take a run of slices as one. `range_` counts in such merged indices.

    virtual int GetMaxSliceIdx() const { return list().GetSize() - 1; }
    /// The merged index of a slice, clamped to the list.
    virtual int FixRuIndex(int index) const;
    virtual SliceRange realSlices(int merged) const { return {merged, merged}; }

    // What a method builds on.

    /// Starts an operation over the whole list, with the case's kh.
    void bind(CSliceList& list, CCalcInfo& info);
    CSliceList& list() const { return *list_; }
    RESULTSLICE& totals() const { return list_->totals; }
    const CCalcInfo& info() const { return *info_; }
    CCase& analysisCase() const { return *info_->analysisCase; }
    bool caseIsSeismic() const { return hasSeismic(analysisCase().GetQuake()); }
    /// Strength is back-calculated under seismic loading only when the case has no other.
    bool backCalculatesSeismic() const;
    /// A value measured towards +x, as measured from the toe towards the head.
    double towardsHead(double value) const { return list_->IsRightUpper() ? value : -value; }

    SliceView view(int index) const;
    /// The slice's peak strength as the case gives it now, or its residual strength.
    BaseStrength GetCFai(int index, StrengthKind kind = StrengthKind::Peak);
    double poreForce(const CSlice& slice) const { return poreWater_ ? slice.GetU(&analysisCase()) : 0; }
    static void ClearSliceParam(RESULTSLICE& result) { result.Set0(); }
    /// Resolves the loads into the slice's cleared result, with the α that stands there.
    void resolveLoads(const SliceView& s) const;
    /// Places the arbitrary forces on the slices, and answers their sums over `range_`.
    const ArbitraryForces& SetArbitraryST();
    /// The list's countermeasure adds to S and takes off T only when it has given both values.
    bool hasCountermeasure() const;
    /// The force that brings `correction` S / T to `planned`, in the way that the case chooses.
    double restrainingForce(double resisting, double driving, double correction, double planned) const;
    /// What the resisting total lacks for the factor `fs`.
    double resistanceLacking(bool seismic, double fs) const;
    /// One slice's share in the yield coefficient; none when its strength is undefined.
    std::optional<YieldTerms> yieldTermsOf(const SliceView& s, double fs, StrengthKind strength);
    /// The yield coefficient about the centres of the arcs; straight bases do not count.
    double KeisanKhReverseEnko(double fs, StrengthKind strength);
    /// The seismic factor that another method gives for the bound list and case.
    double seismicFactorBy(CCalcBase& other) const { return other.KeisanFs(*list_, *info_).seismic; }

    const double waterUnitWeight_;  ///< γw
    double correction_ = 1;         ///< f, on the resisting sum
    double correctionSeismic_ = 1;  ///< fe
    double kh_ = 0;
    bool backCalculating_ = false;
    SliceRange range_;

private:
    std::optional<double> resistanceNeeded(CSliceList& list, CCalcInfo& info, double fs);
    std::optional<std::vector<double>> surplusFromToe(SliceRange slices, bool seismic, double fs);

    const MethodEntry& entry_;
    const bool poreWater_;
    CSliceList* list_ = nullptr;
    CCalcInfo* info_ = nullptr;
    CPtrArray<CSpOverLoad> loads_;
    bool holdsNormalResults_ = false;  // the bound list has been evaluated, and without an earthquake
    // The last friction angle met and its tangent: neighbouring slices nearly always share them.
    double lastPhi_ = 0;
    double lastTanPhi_ = 0;
};

}  // namespace oru
