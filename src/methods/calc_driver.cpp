/*
 * Passes each calculation request to the method object that the case's formula selects, and turns
 * whatever cannot be calculated into undefined values. SetDataPtr supplies the case and
 * conditions, CreateCalc then picks the method, and CreateSliceList builds the driver's own
 * slices. Most operations first ask listToEvaluate for the list to work on, which is the caller's
 * or, when that is null, the driver's own. Results come back as return values or through pointers,
 * and the evaluated list keeps the details of each slice.
 */
#include "orucalc/calc_driver.h"

#include <tuple>

#include "methods/calc_base.h"
#include "model/cases/strength_set.h"

namespace oru {
namespace {

// The numbers are converted without a check, so one that belongs to no enumerator reaches the
// method table's lookup as it is.
FormulaCodes codesOf(int formulaType, int impoundingSubType, int janbuVariant, int shinJanbuVariant) {
    return {FormulaType{formulaType}, ImpoundingSubType{impoundingSubType}, JanbuVariant{janbuVariant},
            ShinJanbuVariant{shinJanbuVariant}};
}

StrengthKind strengthKind(bool residual) {
    return residual ? StrengthKind::Residual : StrengthKind::Peak;
}

// A null pointer means that the caller does not want this value.
void give(double value, double* out) {
    if (out) *out = value;
}

void give(ByLoading values, double* normal, double* seismic) {
    give(values.normal, normal);
    give(values.seismic, seismic);
}

}  // namespace

CCalcDriver::CCalcDriver() = default;
CCalcDriver::~CCalcDriver() = default;

// Only the pointers are kept, so the case and conditions must outlive their use here, and later
// changes to them are seen by the next operation. The method is not chosen anew: after a change of
// formula, CreateCalc has to run again.
void CCalcDriver::SetDataPtr(CCase* analysisCase, CConditionList* conditions) {
    info_.analysisCase = analysisCase;
    info_.conditions = conditions;
}

void CCalcDriver::SetDataPtr2(CArcCase* arcCase, CRepeatList* repeatList) {
    arcCase_ = arcCase;
    repeatList_ = repeatList;
}

void CCalcDriver::SetDataPtrAnchor(CAnchorData* anchors) {
    info_.anchors = anchors;
}

void CCalcDriver::setArcCentre(double x, double y) {
    info_.centreX = x;
    info_.centreY = y;
}

// The method and the slices.

void CCalcDriver::CreateCalc(CCase* analysisCase) {
    // The old method goes first, so when no new one can be found none is left, and the operations
    // answer with undefined values instead of using the wrong formula.
    method_.reset();
    // A case given here only selects the method; the operations still evaluate the one set by
    // SetDataPtr.
    if (!analysisCase) analysisCase = info_.analysisCase;
    const int id = analysisCase ? methodIdOf(analysisCase->formula) : -1;
    if (id < 0) return;
    const MethodEntry& entry = methodTable()[id];
    // The method keeps a reference to its entry, so this must refer to the table itself and not to
    // a local copy. Whether pore water counts is also fixed here, and a later change in the case
    // needs another CreateCalc.
    method_ = entry.create(entry, analysisCase->IsEnableU());
}

bool CCalcDriver::CheckCaseParams() const {
    return method_ && info_.analysisCase && method_->CheckCaseParams(info_);
}

CString CCalcDriver::WhatName() const {
    return method_ ? method_->WhatName() : CString();
}

bool CCalcDriver::ShowRepeatDlg(CCase* /*analysisCase*/) const {
    return false;
}

// The driver owns the list. Each call destroys the previous one, so pointers handed out earlier
// become invalid. Without a case or conditions the new list is returned unfilled.
CSliceList* CCalcDriver::CreateSliceList() {
    slices_ = std::make_unique<CSliceList>();
    if (info_.analysisCase && info_.conditions) slices_->SetSliceArray(info_.conditions, info_.analysisCase);
    return slices_.get();
}

void CCalcDriver::DestroySliceList() {
    slices_.reset();
}

// A null answer tells the caller to give undefined results. It arises without a method or a case,
// and also when no list is given and CreateSliceList has not been called.
CSliceList* CCalcDriver::listToEvaluate(CSliceList* given) const {
    if (!method_ || !info_.analysisCase) return nullptr;
    return given ? given : slices_.get();
}

// Safety factors and required forces.

double CCalcDriver::KeisanFs(CSliceList* list) {
    list = listToEvaluate(list);
    return list ? method_->KeisanFs2(*list, info_) : kUndefined;
}

// Both outputs are written even when nothing can be evaluated; they are then undefined, so no old
// value survives in the caller's variables.
void CCalcDriver::KeisanFs(double* fsNormal, double* fsSeismic, CSliceList* list) {
    list = listToEvaluate(list);
    give(list ? method_->KeisanFs(*list, info_) : ByLoading{}, fsNormal, fsSeismic);
}

double CCalcDriver::KeisanPr(double planned, CSliceList* list) {
    list = listToEvaluate(list);
    return list ? method_->KeisanPr(planned, *list, info_) : kUndefined;
}

void CCalcDriver::KeisanPr(double* prNormal, double* prSeismic, double plannedNormal, double plannedSeismic,
                           CSliceList* list) {
    // The factors are worked out as well, but the null pointers drop them.
    KeisanFsPr(nullptr, nullptr, prNormal, prSeismic, plannedNormal, plannedSeismic, list);
}

void CCalcDriver::KeisanFsPr(double* fsNormal, double* fsSeismic, double* prNormal, double* prSeismic,
                             double plannedNormal, double plannedSeismic, CSliceList* list) {
    list = listToEvaluate(list);
    const FactorsAndForces found =
        list ? method_->KeisanFsPr({plannedNormal, plannedSeismic}, *list, info_) : FactorsAndForces{};
    give(found.factor, fsNormal, fsSeismic);
    give(found.requiredForce, prNormal, prSeismic);
}

// Unlike the other operations, this one refills the lists it is given, which is why it needs the
// conditions too. The results stay in those lists; nothing is returned.
void CCalcDriver::KeisanFixNaToGetS(CSliceList* normal, CSliceList* seismic) {
    if (!method_ || !info_.analysisCase || !info_.conditions) return;
    CCase& analysisCase = *info_.analysisCase;
    const auto evaluate = [&](CSliceList& list, bool underEarthquake, double planned) {
        list.SetSliceArray(info_.conditions, &analysisCase);
        // Without a planned factor the list is still refilled, but not evaluated.
        if (isvalids(planned)) method_->CalcFsFixNaToGetS(list, info_, underEarthquake, planned);
    };
    // Each loading has a list of its own, so the slices of one evaluation do not overwrite those
    // of the other.
    if (normal && hasNormal(analysisCase.GetQuake())) evaluate(*normal, false, analysisCase.plannedFs);
    if (seismic && hasSeismic(analysisCase.GetQuake()))
        evaluate(*seismic, true, analysisCase.plannedFsSeismic);
}

// Inversions.

double CCalcDriver::KeisanKhReverse(CSliceList* list, double fs, bool residual) {
    list = listToEvaluate(list);
    return list ? method_->KeisanKhReverse(*list, info_, fs, strengthKind(residual)) : kUndefined;
}

// This one does not stand alone: it counts on an evaluation that the method has already made, so
// the calls must keep that order.
double CCalcDriver::yieldAfterFsPr(CSliceList* list, double fs, bool residual) {
    list = listToEvaluate(list);
    return list ? method_->yieldAfterFsPr(*list, info_, fs, strengthKind(residual)) : kUndefined;
}

bool CCalcDriver::KeisanReverse(CSliceList* list, double* c0, double* tanPhi0, double fs) {
    list = listToEvaluate(list);
    // Both start as undefined, so a missing list yields undefined outputs and false. The outputs
    // are written in either case, and only the return value tells whether a solution was found.
    double c = kUndefined, tanPhi = kUndefined;
    const bool found = list && method_->KeisanReverse(*list, info_, c, tanPhi, fs);
    give(c, c0);
    give(tanPhi, tanPhi0);
    return found;
}

double CCalcDriver::KeisanTFFromC(CSliceList* list, double c, double fs) {
    list = listToEvaluate(list);
    return list ? method_->KeisanTFFromC(*list, info_, c, fs, /*raw=*/false) : kUndefined;
}

double CCalcDriver::KeisanCFromTF(CSliceList* list, double tanPhi, double fs) {
    list = listToEvaluate(list);
    return list ? method_->KeisanCFromTF(*list, info_, tanPhi, fs, /*raw=*/false) : kUndefined;
}

void CCalcDriver::GetFullRu(CSliceList* list, bool seismic, double fs, Point2DArray* curve) {
    list = listToEvaluate(list);
    // With no list the curve is replaced by an empty one, so the caller does not keep an earlier
    // curve. With a null curve nothing is calculated.
    if (curve) *curve = list ? method_->GetFullRu(*list, info_, seismic, fs) : Point2DArray();
}

void CCalcDriver::GetMinMaxRu(CSliceList* list, bool seismic, double fs, double& first, double& second) {
    list = listToEvaluate(list);
    first = second = kUndefined;
    if (list) std::tie(first, second) = method_->GetMinMaxRu(*list, info_, seismic, fs);
}

// Identifiers and names.

int CCalcDriver::GetCalcTotalID(int formulaType, int impoundingSubType, int janbuVariant,
                                int shinJanbuVariant) {
    // CreateCalc takes a negative identifier to mean that there is no such method.
    return methodIdOf(codesOf(formulaType, impoundingSubType, janbuVariant, shinJanbuVariant));
}

CString CCalcDriver::CalcNameFromID(int formulaType, int impoundingSubType, int janbuVariant,
                                    int shinJanbuVariant) {
    return CString(methodNameOf(codesOf(formulaType, impoundingSubType, janbuVariant, shinJanbuVariant)));
}

CString CCalcDriver::CalcNameFromCase(const CCase* analysisCase) {
    return analysisCase ? CString(methodNameOf(analysisCase->formula)) : CString();
}

CString CCalcDriver::CalcNameFromSCF(const SCF* strength) {
    return strength ? CString(methodNameOf(strength->formula)) : CString();
}

}  // namespace oru
