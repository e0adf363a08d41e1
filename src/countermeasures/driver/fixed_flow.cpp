// The flows on a fixed slip surface.

#include "countermeasures/bare_slope.h"
#include "model/cases/scoped_shape.h"
#include "orucalc/anchor_driver.h"
#include "platform/base/scoped.h"

namespace oru {

// Calculates safety factors on a fixed slip surface, first for the bare slope and then with the
// anchors in place, one result per step. In the construction flow the work for a step goes through
// the stage's own ground and slip; in the other flows it uses the case as entered. Cases,
// exclusions and lent objects are swapped in under scoped guards, so their order of declaration
// matters. Results are appended to those already held, and the input condition is noted at the end
// for a later comparison.
void CAnchorDriver::CalcFsFix(ViewInf* /*view*/) {
    if (!m_pCase || !m_pCondList) return;
    const int steps = prepareSteps();
    for (int i = 0; i < steps; ++i) {
        auto step = startStep(i);
        if (m_nCalcFlow == ANC_FLOW_CONSTRUCTION) {
            CalcFsFixModeManual(i, step.get(), true);
        } else {
            calculateOnFixedSlip(*step);
        }
        // The step is stored even when its calculation failed, so that the place of a result in
        // the list follows its step.
        m_results.push_back(std::move(step));
    }
    SetLastFixCondition();
}

void CAnchorDriver::calculateOnFixedSlip(CArcAnchorResult& step) {
    const bool isGeotextile = m_nCalcFlow == ANC_FLOW_GEOTEXTILE;
    const ScopedValue keepCase(*m_pCase);  // slicing notes the crack's extent in it
    CRepMeshPoint& point = *step.m_pFixPoint;

    CSliceList slices;
    slices.SetSliceArray(m_pCondList, m_pCase);
    CCalcDriver calculator;
    prepareCalculator(calculator, *m_pCase, m_pCondList);
    const double plannedFsSeismic = isGeotextile ? m_anchorData.m_planFsQuake : kUndefined;
    // On failure the step keeps no slip line from here and the anchors are not calculated.
    if (!calculateBareSlope(calculator, slices, m_anchorData.m_planFs, plannedFsSeismic, point)) return;

    CSpSlideFace* slip = m_pCase->slipFace(m_pCondList);
    point.setSlipLine(slip->CreateDrawObj());
    // The order flag has to be set before the calculation order is built on the next line.
    m_anchorData.m_orderFlag = m_nCalcFlow == ANC_FLOW_ORDER ? AnchorOrder::AsBuilt : AnchorOrder::TopDown;
    m_anchorData.SetCalcArrayAnchorHaiti();
    m_anchorData.Refresh_AllAnchorGeoInfoVer6(slip);
    // The argument is the index of the last anchor in place, so a step without anchors passes -1.
    // The anchors' geometry against this slip must have been refreshed before.
    m_anchorData.KeisanVer6(step.m_nAnchorNum - 1, &point, nullptr, nullptr);

    // Anchors are designed for normal loading alone. A geotextile step records f0 as 1, although its
    // factors before and after the sheets carry Janbu's correction.
    if (isGeotextile) {
        point.correctionFactor = 1;
    } else {
        point.seismic.markNotComputed();
    }
}

bool CAnchorDriver::CalcFsFixModeManual(int index, CArcAnchorResult* result, bool intoResult) {
    CConstructionHeight* stage = m_construction.stageAt(index);
    CCase* baseCase = m_construction.m_pBaseCase.get();
    if (!stage || !baseCase || !result || !m_pCase || !m_construction.m_pCase) return false;

    const ScopedValue keepCase(*m_pCase);
    const ScopedValue keepBaseCase(*baseCase);
    // The loads are copied out before either case is changed, since the source may be one of the
    // two cases that receive them.
    const std::vector<int> loads = m_construction.caseOf(m_construction.m_nLoadSource)->GetActiveKaju();
    m_pCase->SetActiveKaju(loads);
    baseCase->SetActiveKaju(loads);

    m_anchorData.m_orderFlag = AnchorOrder::TopDown;
    // The anchor data holds just a pointer to this list. It is declared before the guard, so the
    // pointer is put back before the list goes. The exclusion must be in place when the order is
    // built below.
    CUIntArray leftOutByArea = m_anchorData.arrangementIndicesOf(stage->m_except);
    const ScopedValue leftOut(m_anchorData.m_pExceptAnchor, &leftOutByArea);
    m_anchorData.SetCalcArrayAnchorHaiti();
    countAnchors(*result, stage->m_nAnchorCount);
    // With intoResult the stage is built and its factors are written to the result. Without it, a
    // stage already found valid is run again for the sake of the anchor data, and the result
    // receives only its anchor counts.
    if (intoResult) {
        calculateStage(index, *result);
    } else if (stage->m_bValid) {
        repeatStageForAnchors(*stage, *result);
    }
    return stage->m_bValid;
}

void CAnchorDriver::calculateStage(int index, CArcAnchorResult& step) {
    step.SetRepMesh(nullptr, nullptr);
    CRepMeshPoint& point = *step.m_pFixPoint;
    CSliceList slices;
    CCalcDriver calculator;
    // Lending these keeps the stage's slices and calculator after CreateTikeiFixAndCalc returns,
    // ready for addStageAnchors. The guards are declared after both objects and so withdraw the
    // pointers before the objects end.
    const ScopedValue lendSlices(m_construction.m_pSliceList, &slices);
    const ScopedValue lendCalculator(m_construction.m_pCalcDriver, &calculator);
    m_construction.CreateTikeiFixAndCalc(index, m_anchorData.m_planFs, &point);

    CConstructionHeight& stage = *m_construction.stageAt(index);
    if (!stage.m_bValid) return;
    addStageAnchors(stage, point, calculator, slices);
    point.seismic.markNotComputed();
}

void CAnchorDriver::repeatStageForAnchors(CConstructionHeight& stage, const CArcAnchorResult& step) {
    CCase& analysisCase = *m_construction.caseOf(m_construction.m_nSlipSource);
    CConditionList& conditions = *m_construction.m_pCondList;
    // The crack has to be moved again, because the case was put back when the earlier calculation
    // ended.
    stage.moveCrackOf(analysisCase);
    const ScopedShape ground(analysisCase, conditions, stage.m_ground);
    const ScopedShape slip(analysisCase, conditions, stage.m_slip);

    CSliceList slices;
    slices.SetSliceArray(&conditions, &analysisCase, stage.m_ground.GetPolyArray(),
                         m_construction.waterOf(stage));
    CCalcDriver calculator;
    prepareCalculator(calculator, analysisCase, &conditions);
    // The anchors are added to a copy of the bare point, so the step's stored factors stay as they
    // are.
    const std::unique_ptr<CRepMeshPoint> scratch(step.m_pFixPoint->Copy());
    addStageAnchors(stage, *scratch, calculator, slices);
}

// The point holds the stage's bare results, and the calculator is bound to the stage's case.
void CAnchorDriver::addStageAnchors(CConstructionHeight& stage, CRepMeshPoint& point, CCalcDriver& calculator,
                                    CSliceList& slices) {
    CCase& analysisCase = *m_construction.caseOf(m_construction.m_nSlipSource);
    // CreateTikeiFixAndCalc has already put the case's shapes back by the time calculateStage gets
    // here, so the stage's ground and slip are set again for the anchors.
    const ScopedShape ground(analysisCase, *m_construction.m_pCondList, stage.m_ground);
    const ScopedShape slip(analysisCase, *m_construction.m_pCondList, stage.m_slip);
    const ScopedValue inStageCase(m_anchorData.m_pCase, &analysisCase);
    m_anchorData.Refresh_AllAnchorGeoInfoVer6(&stage.m_slip);
    m_anchorData.KeisanVer6(stage.m_nAnchorCount - 1, &point, &calculator, &slices);
}

}  // namespace oru
