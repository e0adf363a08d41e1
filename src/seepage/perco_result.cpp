/*
 * Holds the stability result of one output time: the search grids, which it owns, a list of
 * circles, and the indices and values of the governing ones. The circle list consists of plain
 * pointers and is emptied whenever the grids are replaced. Copying and storing pass the grids
 * through a CArcCalcResult, which knows how to do both.
 */
#include "orucalc/perco_result.h"

#include <algorithm>

#include "orucalc/arc_set_radius.h"
#include "platform/base/archive.h"
#include "platform/base/scoped.h"
#include "search/results/governing_circles.h"

namespace oru {
namespace {

void moveGrids(CArcCalcResult& grids, CPercoResultSuii& result) {
    result.m_pMesh.reset(grids.mesh());
    result.m_pChildReps.reset(grids.children());
    // Makes the source let go of the grids, which would otherwise have two owners.
    grids.SetRepMesh(nullptr, nullptr, false);
}

}  // namespace

// With the circles gone, SetFsPr sets the indices and values to those of an empty list.
void CPercoResultSuii::Init() {
    ClearOldResult();
    SetFsPr();
}

void CPercoResultSuii::ClearOldResult() {
    m_Circles.clear();
    m_pMesh.reset();
    m_pChildReps.reset();
}

void CPercoResultSuii::SetRepMesh(CRepMesh* mesh, CRepeatArray* children) {
    ClearOldResult();
    m_pMesh.reset(mesh);
    m_pChildReps.reset(children);
}

void CPercoResultSuii::takeGrids(CArcCalcResult grids) {
    ClearOldResult();
    moveGrids(grids, *this);
}

void CPercoResultSuii::SetFsPr(double fs, double pr, double fsSeismic, double prSeismic) {
    m_dValue = {fs, pr, fsSeismic, prSeismic};
}

void CPercoResultSuii::SetFsPr() {
    findGoverningCircles(m_Circles, m_nIndex, m_dValue);
}

void CPercoResultSuii::GetXYR(int k, double& x, double& y, double& r) const {
    // Set first, so that the caller gets undefined values when k is out of range or its index
    // leads to no circle.
    x = y = r = kUndefined;
    if (!hasIndex(m_nIndex, k) || !hasIndex(m_Circles, m_nIndex[k])) return;
    const CRepMeshPoint& circle = *m_Circles[m_nIndex[k]];
    circle.centre.GetElement(x, y);
    r = circle.radius;
}

CRepMeshPoint* CPercoResultSuii::GetAcceptData() const {
    int index = -1;
    return GetAcceptData(index);
}

// Finds the first accepted circle; with none, the index is -1 and the pointer null.
CRepMeshPoint* CPercoResultSuii::GetAcceptData(int& index) const {
    const auto found = std::ranges::find_if(m_Circles, &CRepMeshPoint::accepted);
    index = found == m_Circles.end() ? -1 : static_cast<int>(found - m_Circles.begin());
    return index < 0 ? nullptr : *found;
}

void CPercoResultSuii::ClearAcceptFlag() {
    if (m_pMesh) m_pMesh->ClearAcceptFlag();
    for (const CArcSetRadius* holder : holdersOf(m_pChildReps.get())) holder->resultMesh()->ClearAcceptFlag();
}

void CPercoResultSuii::Copy(const CPercoResultSuii* from) {
    if (!from || from == this) return;
    CArcCalcResult grids;
    grids.Copy(from->m_pMesh.get(), from->m_pChildReps.get());
    // This also empties the circle list, so the indices and values below are copied and not
    // searched for again.
    takeGrids(std::move(grids));
    m_nIndex = from->m_nIndex;
    m_dValue = from->m_dValue;
    m_WaterLevel.CopyPoints(from->m_WaterLevel);
}

void CPercoResultSuii::Serialize(CArchive& ar) {
    if (ar.IsLoading()) Init();
    // Each index is stored next to its value; this order is part of the document's layout.
    for (int k = 0; k < kGoverningCount; ++k) ar(m_nIndex[k], m_dValue[k]);
    ar(m_WaterLevel);

    // The grids have the layout of any search result, so one holds them meanwhile.
    CArcCalcResult grids;
    grids.SetRepMesh(m_pMesh.release(), m_pChildReps.release(), true);
    // Brings the grids back even when the archive throws; without it they would be lost to this
    // result.
    const ScopeExit takeBack([&] { moveGrids(grids, *this); });
    ar(grids);
}

}  // namespace oru
