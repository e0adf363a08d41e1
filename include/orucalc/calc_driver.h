#pragma once

#include <memory>

#include "orucalc/calc_info.h"
#include "platform/base/text.h"

namespace oru {

class CArcCase;
class CCalcBase;
class CRepeatList;
class CSliceList;
class Point2DArray;
struct SCF;

/// The way in to the 21 limit-equilibrium methods:
///
///     CCalcDriver driver;
///     driver.SetDataPtr(&analysisCase, &conditions);
///     driver.CreateCalc(nullptr);
///     driver.CreateSliceList();
///     const double fs = driver.KeisanFs(nullptr);
///
/// A calculation given a null list takes the driver's own, and leaves its slice values and totals in
/// the list. What cannot be computed is answered as the undefined value. Forces are per unit length
/// of slope, in the document's units.
class CCalcDriver {
public:
    CCalcDriver();
    CCalcDriver(const CCalcDriver&) = delete;
    CCalcDriver& operator=(const CCalcDriver&) = delete;
    virtual ~CCalcDriver();

    /// Binds the case and the document's data, both borrowed.
    void SetDataPtr(CCase* analysisCase, CConditionList* conditions);
    /// Keeps the search that this driver works for, borrowed; no calculation reads it.
    void SetDataPtr2(CArcCase* arcCase, CRepeatList* repeatList);
    /// Binds the anchors whose forces enter the Bishop and Janbu iterations; null unbinds them.
    void SetDataPtrAnchor(CAnchorData* anchors);
    /// Sets the centre of moments, without which the residential-land methods give no result (m).
    void setArcCentre(double x, double y);

    /// Creates the method that the case (null: the bound one) selects, or none.
    void CreateCalc(CCase* analysisCase);
    /// Whether there is a method and the bound case holds what it needs.
    bool CheckCaseParams() const;
    /// The method's display name; empty without a method.
    CString WhatName() const;
    /// Shows nothing and answers false: no method has a dialog of its own.
    bool ShowRepeatDlg(CCase* analysisCase) const;

    /// Slices the bound case into a new list, which the driver owns and which may be empty.
    CSliceList* CreateSliceList();
    /// Deletes the driver's own list.
    void DestroySliceList();

    /// The seismic safety factor when the case has seismic loading, else the normal one.
    double KeisanFs(CSliceList* list);
    /// The normal and the seismic safety factor.
    void KeisanFs(double* fsNormal, double* fsSeismic, CSliceList* list);
    /// The restraining force (kN/m) that a planned factor requires, seismic when the case is.
    double KeisanPr(double planned, CSliceList* list);
    /// The restraining forces (kN/m) that the planned normal and seismic factors require.
    void KeisanPr(double* prNormal, double* prSeismic, double plannedNormal, double plannedSeismic,
                  CSliceList* list);
    /// Both safety factors (undefined when negative) and both required forces (kN/m).
    void KeisanFsPr(double* fsNormal, double* fsSeismic, double* prNormal, double* prSeismic,
                    double plannedNormal, double plannedSeismic, CSliceList* list);
    /// Slices the case into each given list and evaluates it at the case's planned factor.
    void KeisanFixNaToGetS(CSliceList* normal, CSliceList* seismic);

    /// The horizontal seismic coefficient at which the factor is `fs`, with peak or residual strength.
    double KeisanKhReverse(CSliceList* list, double fs, bool residual);
    /// The same, for a list and a case that have not changed since `KeisanFsPr`, on whose work it builds.
    double yieldAfterFsPr(CSliceList* list, double fs, bool residual);
    /// The unrounded intercepts (kN/m², -) of the c - tan φ line on which the unknown strength gives `fs`.
    bool KeisanReverse(CSliceList* list, double* c0, double* tanPhi0, double fs);
    /// The tan φ of the unknown strength that gives `fs` with the cohesion `c` (kN/m²).
    double KeisanTFFromC(CSliceList* list, double c, double fs);
    /// The cohesion (kN/m²) of the unknown strength that gives `fs` with `tanPhi`.
    double KeisanCFromTF(CSliceList* list, double tanPhi, double fs);

    /// The surplus of resisting over driving force (kN/m) against x, summed from the toe.
    void GetFullRu(CSliceList* list, bool seismic, double fs, Point2DArray* curve);
    /// The two extremes of that curve (kN/m), the smaller first.
    void GetMinMaxRu(CSliceList* list, bool seismic, double fs, double& first, double& second);

    /// The identifier, 0 to 20, of the method that the codes select; -1 when they select none.
    static int GetCalcTotalID(int formulaType, int impoundingSubType, int janbuVariant, int shinJanbuVariant);
    /// The display name of that method, or of its family when only the sub-code is unknown.
    static CString CalcNameFromID(int formulaType, int impoundingSubType, int janbuVariant,
                                  int shinJanbuVariant);
    /// The display name of the case's method.
    static CString CalcNameFromCase(const CCase* analysisCase);
    /// The display name of the method by which a strength was back-calculated.
    static CString CalcNameFromSCF(const SCF* strength);

private:
    /// The list that a calculation runs on; null when no calculation can run.
    CSliceList* listToEvaluate(CSliceList* given) const;

    CCalcInfo info_;
    std::unique_ptr<CCalcBase> method_;
    std::unique_ptr<CSliceList> slices_;
    CRepeatList* repeatList_ = nullptr;
    CArcCase* arcCase_ = nullptr;
};

}  // namespace oru
