// Reading the steps of a flow, and rebuilding what is not stored with them.

#include <algorithm>

#include "orucalc/anchor_driver.h"
#include "orucalc/arc_case.h"
#include "orucalc/repeat_list.h"
#include "orucalc/result_grid.h"
#include "platform/base/scoped.h"
#include "search/results/recontouring.h"

namespace oru {

// Null when m_nCurStep is no index into m_results, as before any run. The getters below all go
// through here and pass that null on.
CArcAnchorResult* CAnchorDriver::GetCurrentResult() const {
    return hasIndex(m_results, m_nCurStep) ? m_results[m_nCurStep].get() : nullptr;
}

CRepMesh* CAnchorDriver::GetCurrentMesh() const {
    return GetCurrentResult() ? GetCurrentResult()->m_repResult.mesh() : nullptr;
}

CRepeatArray* CAnchorDriver::GetCurrentChildren() const {
    return GetCurrentResult() ? GetCurrentResult()->m_repResult.children() : nullptr;
}

CPtrArray<CRepMeshPoint>* CAnchorDriver::GetCurrentSerial() const {
    return GetCurrentResult() ? &GetCurrentResult()->m_serial : nullptr;
}

// A valid factor on the fixed point counts as well as a mesh, so a step without a grid can still
// be a result. Each step must hold an m_pFixPoint, which is used unchecked.
bool CAnchorDriver::IsResultExistSomewhere() const {
    return std::ranges::any_of(m_results, [](const auto& step) {
        return step->m_repResult.mesh() || isvalids(step->m_pFixPoint->GetFs(false));
    });
}

// Builds each step's list again from its mesh and children, admitting what the result key lets
// through. SetFsPr comes after, once the new list is in place.
void CAnchorDriver::RemakeNewestResult() {
    if (!m_pArcCase || !m_pRepeatList) return;
    for (const auto& step : m_results) {
        const CArcCalcResult& grids = step->m_repResult;
        step->m_serial = admittedResults(grids.mesh(), grids.children(), m_pArcCase->resultKey);
        step->SetFsPr();
    }
}

void CAnchorDriver::RemakeContour(bool onlyMissing) {
    const CArcSetRadius* setting =
        m_pArcCase && m_pRepeatList ? m_pRepeatList->GetActiveArcset(m_pArcCase) : nullptr;
    // Relies on hasContours to refuse a null setting, since m_pArcCase and the setting are used
    // unchecked from here on.
    if (!hasContours(setting)) return;
    CRepeateKey& key = m_pArcCase->resultKey;
    // The key belongs to the arc case, so its loading is changed only for this call. Outside the
    // geotextile flow the contours are drawn for the normal case.
    const ScopedValue keepLoading(key.conditions.loading);
    if (m_nCalcFlow != ANC_FLOW_GEOTEXTILE) key.SetQuake(LoadingMode::Normal);

    for (const auto& step : m_results) {
        CRepMesh* grid = step->m_repResult.mesh();
        // With onlyMissing, a grid that already has contours keeps them, and a step without a grid
        // has none to make. Without it, no contours are kept.
        const bool keepContours = onlyMissing && (!grid || grid->GetContourArray());
        recontour(grid, step->m_repResult.children(), *setting, key, keepContours);
    }
}

void CAnchorDriver::RemakeTypicalData() {
    if (!m_pArcCase || !m_pRepeatList) return;
    for (const auto& step : m_results) {
        for (CRepMesh* grid : step->m_repResult.grids()) grid->MovTypicalFromResarray(&m_pArcCase->resultKey);
    }
}

void CAnchorDriver::FindMinMaxResult(const CPtrArray<CRepMeshPoint>* list, sMeshDataMinMaxInfo* info) {
    // A null or empty list leaves the info as Init made it.
    info->Init();
    for (int i = 0; list && i < countOf(*list); ++i) {
        CRepMeshPoint* trial = (*list)[i];
        const auto keepLeast = [&](sPointValue& least, double factor) {
            // The first ordinary factor is taken whatever value Init left, and a tie keeps the
            // earlier trial: 1.20, 1.05, 1.05 gives index 1.
            if (isOrdinary(factor) && (!least.point || factor < least.value)) least.SetData(trial, factor, i);
        };
        const auto keepGreatest = [&](sPointValue& greatest, double force) {
            // Here the starting value does count: a force is recorded only if it exceeds what Init
            // set, and an undefined force, the least value of all, never replaces a known one.
            if (force > greatest.value) greatest.SetData(trial, force, i);
        };
        keepLeast(info->minFs, trial->normal.fs);
        keepLeast(info->minFsSeismic, trial->seismic.fs);
        keepLeast(info->minAncFs, trial->normal.ancFs);
        keepLeast(info->minAncFsSeismic, trial->seismic.ancFs);
        keepGreatest(info->maxPr, trial->normal.pr);
        keepGreatest(info->maxPrSeismic, trial->seismic.pr);
    }
}

}  // namespace oru
