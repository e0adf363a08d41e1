#include <ranges>

#include "model/slide_surface.h"
#include "model/view.h"
#include "orucalc/arc_case.h"
#include "orucalc/arc_set_radius.h"
#include "orucalc/result_grid.h"
#include "platform/base/scoped.h"
#include "platform/graphics/device_context.h"

namespace oru {
namespace {

constexpr COLORREF kDepthLineColour = RGB(128, 0, 255);

}  // namespace

void CArcCase::Draw(CDC* dc, ViewInf* view) {
    if (!dc || !view || GetActive(SettingType::Search) != resultSetting_) return;
    const GridDisplay& display = resultKey.display;
    const auto drawGrid = [&](const CRepMesh& grid) {
        grid.Draw(dc, view, display.showContours, display.showValues && !backAnalysis.on, display.item);
    };

    Draw_from_serial(dc, view);
    if (const CRepMesh* grid = GetResultMesh()) drawGrid(*grid);
    for (CArcSetRadius* holder : holdersOf(GetChildReps())) {
        holder->Draw(dc, view);
        drawGrid(*holder->resultMesh());
    }
    if (hasFillCrack && fillCrack.type == FillCrackType::DepthLine && !view->outputMode) {
        fillCrack.depthLine.DrawSegment(dc, view, Pen::dashed(kDepthLineColour));
    }
}

void CArcCase::Draw_from_serial(CDC* dc, ViewInf* view) {
    if (!dc || !view || hidesResultLines) return;
    const ScopeExit restoreArms(
        [shown = CSlideDrawObj::SetShowArm(false)] { CSlideDrawObj::SetShowArm(shown); });
    const GridDisplay& display = resultKey.display;
    const ValueCode shownValue =
        display.showsFs() ? resultKey.fsCode(display.seismic) : CRepeateKey::prCode(display.seismic);
    for (const CRepMeshPoint* trial : resultList | std::views::reverse) {
        if (!trial->shown || !trial->slipLine()) continue;
        const ScopedPen pen(*dc, Pen::solid(resultKey.GetColor(trial->GetKeyValue(shownValue))));
        trial->slipLine()->Draw(dc, view, DrawStyle::SelectedPen);
    }
}

bool CArcCase::DXFSave(CDxfSave* writer, ViewInf* view) {
    const GridDisplay& display = resultKey.display;
    const auto writeGrid = [&](const CRepMesh& grid) {
        return grid.DXFSave(writer, view, display.showContours, display.showValues, display.item);
    };

    bool written = !GetResultMesh() || writeGrid(*GetResultMesh());
    for (CArcSetRadius* holder : holdersOf(GetChildReps())) {
        written &= holder->DXFSave(writer, view);
        written &= writeGrid(*holder->resultMesh());
    }
    return written;
}

}  // namespace oru
