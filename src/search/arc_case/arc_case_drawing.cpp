/*
 * Draws a case's result on a device context and writes its grids to a DXF file. Draw puts down the
 * slip lines first, then the grids over them, then the depth line of a fill crack. The free
 * functions take their data as parameters and keep no state of their own, so they also serve
 * results that belong to no case.
 */
#include "search/arc_case/arc_case_drawing.h"

#include <ranges>

#include "model/geometry/view.h"
#include "model/shapes/slide_surface.h"
#include "orucalc/arc_set_radius.h"
#include "orucalc/result_grid.h"
#include "platform/base/scoped.h"
#include "platform/graphics/device_context.h"

namespace oru {

void drawSlipLines(CDC& dc, ViewInf& view, const CPtrArray<CRepMeshPoint>& trials, const CRepeateKey& key,
                   ValueCode factor) {
    // The arm setting is shared by all slide objects, so the previous state is put back on
    // leaving, however the function ends.
    const ScopeExit restoreArms(
        [shown = CSlideDrawObj::SetShowArm(false)] { CSlideDrawObj::SetShowArm(shown); });
    const ValueCode shownValue = key.display.showsFs() ? factor : CRepeateKey::prCode(key.display.seismic);
    for (const CRepMeshPoint* trial : trials | std::views::reverse) {
        if (!trial->shown || !trial->slipLine()) continue;
        const ScopedPen pen(dc, Pen::solid(key.GetColor(trial->GetKeyValue(shownValue))));
        trial->slipLine()->Draw(&dc, &view, DrawStyle::SelectedPen);
    }
}

void drawGrids(CDC& dc, ViewInf& view, const CArcCalcResult& result, const GridDisplay& display) {
    const auto drawGrid = [&](const CRepMesh& grid) {
        grid.Draw(&dc, &view, display.showContours, display.showValues, display.item);
    };
    if (result.mesh()) drawGrid(*result.mesh());
    for (CArcSetRadius* holder : holdersOf(result.children())) {
        holder->Draw(&dc, &view);
        drawGrid(*holder->resultMesh());
    }
}

void drawDepthLine(CDC& dc, ViewInf& view, const CRepWeakCrackKey& crack) {
    constexpr COLORREF kViolet = RGB(128, 0, 255);
    if (crack.type == FillCrackType::DepthLine && !view.outputMode) {
        crack.depthLine.DrawSegment(&dc, &view, Pen::dashed(kViolet));
    }
}

void CArcCase::Draw(CDC* dc, ViewInf* view) {
    // A result is drawn only while the search setting it belongs to is active: with resultSetting_
    // 2 and setting 0 active, nothing appears.
    if (!dc || !view || GetActive(SettingType::Search) != resultSetting_) return;
    // A copy, so that hiding the values for a back-analysis leaves the key's own display
    // unchanged.
    GridDisplay display = resultKey.display;
    if (backAnalysis.on) display.showValues = false;

    Draw_from_serial(dc, view);
    drawGrids(*dc, *view, result_, display);
    if (hasFillCrack) drawDepthLine(*dc, *view, fillCrack);
}

void CArcCase::Draw_from_serial(CDC* dc, ViewInf* view) {
    // hidesResultLines stops the slip lines only; Draw still goes on to the grids.
    if (!dc || !view || hidesResultLines) return;
    drawSlipLines(*dc, *view, resultList, resultKey, resultKey.fsCode(resultKey.display.seismic));
}

bool CArcCase::DXFSave(CDxfSave* writer, ViewInf* view) {
    const GridDisplay& display = resultKey.display;
    const auto writeGrid = [&](const CRepMesh& grid) {
        return grid.DXFSave(writer, view, display.showContours, display.showValues, display.item);
    };

    bool written = !GetResultMesh() || writeGrid(*GetResultMesh());
    for (CArcSetRadius* holder : holdersOf(GetChildReps())) {
        // `&=` does not short-circuit, so the remaining grids are still written after one fails.
        written &= holder->DXFSave(writer, view);
        written &= writeGrid(*holder->resultMesh());
    }
    return written;
}

}  // namespace oru
