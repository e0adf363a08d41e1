// The stability of the slope at each output time, with that time's water level in place of the case's.

#include "model/cases/condition_list.h"
#include "model/cases/scoped_shape.h"
#include "orucalc/arc_case.h"
#include "orucalc/arc_set_radius.h"
#include "orucalc/calc_driver.h"
#include "orucalc/perco_driver.h"
#include "orucalc/repeat_list.h"
#include "platform/base/scoped.h"
#include "platform/graphics/device_context.h"
#include "platform/windows/lists.h"
#include "platform/windows/message_box.h"
#include "search/results/recontouring.h"

namespace oru {
namespace {

// CalcFsFix passes this in both planned-factor places of KeisanFsPr; the mesh search does not use
// it.
constexpr double kPlannedFs = 1.2;

/// Appends a result for each step, which `calculate(step, result)` fills unless the seepage is steady.
template <class Calculate>
void forEachOutputTime(CPercoDriver& driver, Calculate calculate) {
    // The count is taken once, while hasIndex in the loop tests the live list again, since the
    // steps too could shrink while the host runs.
    const int count = countOf(driver.m_Steps);
    // Result i belongs to step i. With fewer water lines than steps nothing is appended at all,
    // rather than a list that covers only some steps.
    if (!driver.m_pCase || !driver.m_pWaterLines || driver.m_pWaterLines->GetSize() < count) return;
    CCase& analysisCase = *driver.m_pCase;
    // A copy, because the host runs during a search and may replace the driver's list.
    const CShapeArray waterLines = *driver.m_pWaterLines;
    for (int step = 0; step < count && hasIndex(driver.m_Steps, step); ++step) {
        CPercoResultSuii result;
        if (const auto* water = waterLines.at<CSpWaterLevel>(step)) result.m_WaterLevel = *water;
        // A steady run still appends a result for each step, with only its water level, so that
        // the indices of results and steps stay equal.
        if (!driver.IsTeijouKeisan()) {
            // The inner block ends this scope before the result is moved into the list, so the
            // step's water level stands in the case only while `calculate` runs.
            const ScopedShape water(analysisCase, *driver.m_pCondList, result.m_WaterLevel);
            calculate(step, result);
        }
        driver.m_Results.push_back(std::move(result));
    }
    // A case without a water level of its own then shows none but the run's.
    if (analysisCase.GetActive(ShapeKind::WaterLevel) < 0) {
        analysisCase.SetVisible(false, ShapeKind::WaterLevel, -1);
    }
}

void report(CListBox* progress, const CString& line) {
    if (progress) progress->setTopIndex(progress->add(line));
}

// Replaces the whole list, so positions found in the old one no longer hold; both callers run
// SetFsPr afterwards.
void listCircles(CPercoResultSuii& result, const CRepeateKey& key) {
    result.m_Circles = admittedResults(result.m_pMesh.get(), result.m_pChildReps.get(), key);
}

// An index outside the list, such as -1, clears the highlighted circle; the mesh keeps the index
// as given.
void highlight(CPercoResultSuii& result, int index) {
    if (!result.m_pMesh) return;
    result.m_pMesh->highlighted = hasIndex(result.m_Circles, index) ? result.m_Circles[index] : nullptr;
    result.m_pMesh->highlightedIndex = index;
}

// By the normal safety factor, also when the list is sorted by the seismic one.
void acceptWorstCircle(CPercoResultSuii& result) {
    // The index is a position in m_Circles as now sorted. When it is negative no circle is
    // accepted, and the highlight is cleared.
    const int worst = result.m_nIndex[CPercoResultSuii::kMinFs];
    if (worst >= 0) result.m_Circles[worst]->accepted = true;
    highlight(result, worst);
}

}  // namespace

void CPercoDriver::CalcFsRepeat(ViewInf* view) {
    // Both branches append to m_Results, so the results of an earlier run have to go first.
    ClearData_Result(false);
    // Without a case the call goes to CalcFsFix, where forEachOutputTime returns before it
    // calculates anything.
    if (m_pCase && m_pCase->IsRepeatCaseSetting()) {
        CalcFsRepeatMesh(view);
    } else {
        CalcFsFix(view);
    }
}

void CPercoDriver::CalcFsFix(ViewInf*) {
    forEachOutputTime(*this, [this](int, CPercoResultSuii& result) {
        // A new calculation for each step, because its slices are made while that step's water
        // level stands in the case.
        CCalcDriver calculation;
        calculation.SetDataPtr(m_pCase, m_pCondList);
        calculation.CreateCalc(m_pCase);
        calculation.CreateSliceList();
        // The names follow the order of m_dValue, which pairs each factor with its pr. KeisanFsPr
        // takes both factors first, so the arguments below stand in another order.
        auto& [fs, pr, fsSeismic, prSeismic] = result.m_dValue;
        calculation.KeisanFsPr(&fs, &fsSeismic, &pr, &prSeismic, kPlannedFs, kPlannedFs, nullptr);
    });
}

void CPercoDriver::CalcFsRepeatMesh(ViewInf* view) {
    CArcSetRadius* setting =
        m_pRepeatList && m_pArcCase ? m_pRepeatList->GetActiveArcset(m_pArcCase) : nullptr;
    if (!setting) {
        const CString problem = "繰り返し円弧計算範囲が設定されていません。";
        showMessageBox({.text = problem});
        report(m_pProgressList, "Error : " + problem);
        return;
    }
    setting->SetDataPtr(m_pCase, m_pCondList, m_pArcCase, m_pRepeatList);
    // The list is captured by value, so the strata go back to the same list on every way out, even
    // if m_pRepeatList is changed meanwhile.
    const ScopeExit restoreStrata(
        [list = m_pRepeatList, strata = m_pRepeatList->GetTopographPtr()] { list->SetTopographPtr(strata); });
    m_pRepeatList->SetTopographPtr(m_pCase->strata(m_pCondList));
    const std::unique_ptr<CDC> dc = view && view->window ? view->window->clientDC() : nullptr;

    forEachOutputTime(*this, [&](int step, CPercoResultSuii& result) {
        report(m_pProgressList,
               format("( %d / %d ) 降雨時間 = %.2f", step + 1, countOf(m_Steps), m_Steps[step].time));
        // A failed search leaves the result without grids or circles, but it is still appended and
        // keeps its place.
        if (!setting->CalcRepeate(dc.get(), view, false, nullptr, nullptr)) return;
        result.takeGrids(m_pArcCase->takeResult());
        // The result has taken the grids over, so the setting must not hold on to this mesh when
        // the next step is searched.
        setting->SetResultMesh(nullptr);
        listCircles(result, m_pArcCase->resultKey);
        // Sorting comes before SetFsPr, because acceptWorstCircle uses m_nIndex as positions in
        // the sorted list.
        CRepMesh::SortSerial(&result.m_Circles, m_bSeismic ? ValueCode::FsSeismic : ValueCode::Fs, false);
        result.SetFsPr();
        acceptWorstCircle(result);
    });
}

// Lists the circles anew by the arc's key without searching again. Steps without a mesh, as after
// a steady run or a failed search, are passed over.
void CPercoDriver::RemakeNewestResult(CArcCase* arc) {
    for (CPercoResultSuii& result : m_Results) {
        if (!result.m_pMesh) continue;
        listCircles(result, arc->resultKey);
        result.SetFsPr();
    }
}

void CPercoDriver::RemakeContour(CArcCase* arc, CRepeatList* rep) {
    const CArcSetRadius* setting = rep->GetActiveArcset(arc);
    if (!hasContours(setting)) return;
    CRepeateKey& key = arc->resultKey;
    // `key` is the arc's own key, not a copy, so the change to normal loading has to be undone
    // when the contours are done.
    const ScopedValue normalLoading(key.conditions.loading, LoadingMode::Normal);
    for (const CPercoResultSuii& result : m_Results) {
        recontour(result.m_pMesh.get(), result.m_pChildReps.get(), *setting, key);
    }
}

// A step of -1 stands for all results; any other value touches only the result of that index, and
// none if there is no such result.
void CPercoDriver::ResetSelectEnko(long step) {
    for (int i = 0; i < countOf(m_Results); ++i) {
        if (step != -1 && step != i) continue;
        // Starts at -1, so that the highlight is cleared if GetAcceptData sets no index.
        int accepted = -1;
        m_Results[i].GetAcceptData(accepted);
        highlight(m_Results[i], accepted);
    }
}

}  // namespace oru
