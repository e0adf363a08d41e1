// The flows over the slip-circle search.

#include "model/cases/scoped_shape.h"
#include "orucalc/anchor_driver.h"
#include "orucalc/arc_case.h"
#include "orucalc/arc_set_pass.h"
#include "orucalc/repeat_list.h"
#include "orucalc/result_grid.h"
#include "platform/base/scoped.h"
#include "platform/windows/window.h"

namespace oru {
namespace {

/// Carries a case's not-pass strata over to other strata until the end of the scope.
class [[nodiscard]] ScopedSearchStrata {
public:
    // Order matters: the current strata are read into before_ first, since the destructor can only
    // go back to what was recorded before the replacement.
    ScopedSearchStrata(CRepeatList& list, CArcCase& arcCase, CShapeArray* strata)
        : list_(list), arcCase_(arcCase) {
        list_.GetCurrentRepeatStratumInfo(&before_, &arcCase_);
        list_.ReplaceStratumInfo(strata, &before_, &arcCase_, true);
    }
    ScopedSearchStrata(const ScopedSearchStrata&) = delete;
    ScopedSearchStrata& operator=(const ScopedSearchStrata&) = delete;
    // Hands back the strata recorded in before_, with the last argument false where the
    // constructor passes true.
    ~ScopedSearchStrata() { list_.ReplaceStratumInfo(before_.strata, &before_, &arcCase_, false); }

private:
    // Both are held by reference, so the list and the case must outlive this object.
    CRepeatList& list_;
    CArcCase& arcCase_;
    sRepeatListStratumInfo before_;
};

}  // namespace

// Clears first because the loop in CalcFsRepeatMesh appends its steps to m_results.
void CAnchorDriver::CalcFsRepeat(ViewInf* view) {
    ClearData_Result();
    CalcFsRepeatMesh(view);
}

void CAnchorDriver::CalcFsRepeatMesh(ViewInf* view) {
    if (!m_pCase || !m_pCondList || !m_pArcCase || !m_pRepeatList) return;
    CArcSetRadius* setting = m_pRepeatList->GetActiveArcset(m_pArcCase);
    if (!setting) return;
    setting->SetDataPtr(m_pCase, m_pCondList, m_pArcCase, m_pRepeatList);
    // search() returns at once while this flag is set, so a flag left by an interrupted run would
    // leave every step of this one without a result.
    setting->interrupted = false;
    // The limits are static, shared by all settings, so a top limit that searchStage set in an
    // earlier run would otherwise still bound this one.
    CArcSetRadius::SetLimitBtm(kUndefined);
    CArcSetRadius::SetLimitTop(kUndefined);

    SearchConditions& targets = m_pArcCase->resultKey.conditions;
    const ScopedValue normalTarget(targets.plannedFs, m_anchorData.m_planFs);
    // The seismic target is saved in every flow but overwritten in the geotextile flow alone; both
    // targets go back when the run ends.
    const ScopedValue seismicTarget(targets.plannedFsSeismic);
    if (m_nCalcFlow == ANC_FLOW_GEOTEXTILE) targets.plannedFsSeismic = m_anchorData.m_planFsQuake;

    const std::unique_ptr<CDC> dc = view && view->window ? view->window->clientDC() : nullptr;
    const int steps = prepareSteps();
    for (int i = 0; i < steps; ++i) {
        auto step = startStep(i);
        if (m_nCalcFlow == ANC_FLOW_CONSTRUCTION) {
            searchStage(i, *setting, *step, dc.get(), view);
        } else {
            search(*setting, *step, dc.get(), view);
        }
        // A step is stored even when its search was skipped, interrupted or failed, so index i in
        // m_results stays the index of step i.
        m_results.push_back(std::move(step));
    }
}

// Sets the case up for one construction stage, with its load, ground, water, strata and left-out
// anchors, and then runs the ordinary search. The guards undo all of this on return, early returns
// included, so the next stage starts from the same case.
void CAnchorDriver::searchStage(int index, CArcSetRadius& setting, CArcAnchorResult& step, CDC* dc,
                                ViewInf* view) {
    m_construction.CreateTikeiRepeat(index);
    CConstructionHeight& stage = *m_construction.stageAt(index);
    if (!stage.m_bValid) return;

    // Declared before the shape and strata guards and therefore undone last, after they have put
    // back their own parts of the case.
    const ScopedValue keepCase(*m_pCase);
    m_pCase->SetActiveKaju(m_construction.caseOf(m_construction.m_nLoadSource)->GetActiveKaju());
    const ScopedShape ground(*m_pCase, *m_pCondList, stage.m_ground);
    const ScopedShape water(*m_pCase, *m_pCondList, stage.m_water);
    const ScopedSearchStrata strata(*m_pRepeatList, *m_pArcCase, stage.m_ground.GetPolyArray());
    // This array must be declared before the guard that publishes its address: locals are
    // destroyed in reverse, so m_pExceptAnchor is put back before the array goes.
    CUIntArray leftOutByArea = m_anchorData.arrangementIndicesOf(stage.m_except);
    const ScopedValue leftOut(m_anchorData.m_pExceptAnchor, &leftOutByArea);
    if (m_anchorData.m_bLimitCutTop) CArcSetRadius::SetLimitTop(stage.m_dCutLevel + kPointTolerance);

    // Only a CArcSetPass1 setting can be led through the toe of the cut. For other settings, or
    // with the option off, the stage is searched with the setting as it stands.
    auto* throughPoint = dynamic_cast<CArcSetPass1*>(&setting);
    if (!throughPoint || !m_anchorData.m_bPassCutToe) return search(setting, step, dc, view);

    const CDPoint toe = GetKatanPt(&stage.m_ground, stage.m_dCutLevel, m_construction.m_ptCutStart.x,
                                   m_construction.m_ptCutEnd.x);
    const ScopedValue follows(throughPoint->followsCutToe, true);
    const ScopedValue passPoint(throughPoint->passPoint, toe);
    // When the ground does not cross the cut level within the cut, the toe has no x and the stage
    // is not searched; its step then stays without a result.
    if (toe.IsValidPoint()) search(setting, step, dc, view);
}

// Runs one search and moves its outcome from the arc case into the step. On an interruption or a
// failed calculation the step is left as it came.
void CAnchorDriver::search(CArcSetRadius& setting, CArcAnchorResult& step, CDC* dc, ViewInf* view) {
    if (setting.interrupted) return;
    const ScopedValue current(m_anchorData.m_pCurResult, &step);
    if (!setting.CalcRepeate(dc, view, false, nullptr, &m_anchorData)) return;

    // The list is filled before takeResult hands the result over to the step; after that the arc
    // case no longer has it to list.
    m_pArcCase->SerialResult(&step.m_serial);
    step.m_repResult = m_pArcCase->takeResult();
    // The result now belongs to the step, so the setting must not go on pointing at its mesh.
    setting.SetResultMesh(nullptr);
    const bool seismicOnly = m_pArcCase->resultKey.GetQuake() == LoadingMode::Seismic;
    // The seismic factor orders the list only when the loading is seismic alone; if both cases are
    // computed, the normal factor does.
    CRepMesh::SortSerial(&step.m_serial, seismicOnly ? ValueCode::AncFsSeismic : ValueCode::AncFs, false);
    step.SetFsPr();
}

// Finds where the ground crosses the level between x1 and x2, taking the rightmost crossing if the
// ground rises to the right and the leftmost otherwise. With crossings at 5, 12 and 20 and a range
// of 0 to 15, that is 12 or 5. Without a crossing in range, the point keeps the level but an
// undefined x.
CDPoint CAnchorDriver::GetKatanPt(const CShape* ground, double level, double x1, double x2) const {
    CDPoint toe(kUndefined, level);
    if (!ground) return toe;
    // The undefined value is less than any other, so without the check x1 = 10 with an unknown x2
    // would be swapped, and the range would run from the left end to 10 instead of from 10 to the
    // right end.
    if (isvalids(x2) && x1 > x2) std::swap(x1, x2);
    if (!isvalids(x1)) x1 = ground->Left().x;
    if (!isvalids(x2)) x2 = ground->Right().x;

    const bool risesRight = m_pCase ? m_pCase->IsRightUpper(m_pCondList) : ground->IsRightUpper();
    for (const double x : ground->crossingsOfLevel(level)) {
        if (!IsRangeValue(x1, x2, x, kPointTolerance)) continue;
        if (!isvalids(toe.x) || (risesRight ? x > toe.x : x < toe.x)) toe.x = x;
    }
    return toe;
}

}  // namespace oru
