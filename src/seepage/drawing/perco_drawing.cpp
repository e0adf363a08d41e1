// The order of the seepage drawing's layers, and the two that show the stability calculation.

#include "model/cases/case.h"
#include "orucalc/arc_case.h"
#include "orucalc/arc_set_radius.h"
#include "orucalc/perco_driver.h"
#include "orucalc/repeat_list.h"
#include "platform/graphics/drawing_tools.h"

namespace oru {
namespace {

constexpr Pen kWaterLinePen = Pen::solid(RGB(64, 64, 255), 2);

}  // namespace

// Later layers cover earlier ones: mesh lines, contours and arrows have to follow the filled
// gradation in DrawSub, which itself follows the ground model. A layer with nothing to show
// returns early without stopping the rest.
void CPercoDriver::Draw(CDC* dc, ViewInf* view) {
    DrawTikei(dc, view);
    DrawSub(dc, view);
    DrawMesh(dc, view);
    DrawContour(dc, view);
    DrawStreamVectol(dc, view);
    DrawWaterLine(dc, view);
    if (m_bShowSearchGrid) DrawSlideMesh(dc, view);
}

void CPercoDriver::DrawSub(CDC* dc, ViewInf* view) {
    // The gradation fills whole elements, so it must come before the marks.
    DrawSubGradiation(dc, view);
    DrawSubMesh(dc, view);
    DrawSubSintou(dc, view);
    DrawSubWaterPoint(dc, view);
}

void CPercoDriver::DrawWaterLine(CDC* dc, ViewInf* view) {
    if (!m_pWaterLines || m_Results.empty()) return;
    if (const CShape* line = m_pWaterLines->GetAt(m_nCurStep)) line->DrawSegment(dc, view, kWaterLinePen);
}

void CPercoDriver::DrawSlideMesh(CDC* dc, ViewInf* view) {
    // The index check guards the reading of m_Results at the current step below.
    if (!dc || !view || !m_pCase || !m_pCase->IsRepeatCaseSetting() || !hasIndex(m_Results, m_nCurStep))
        return;

    // With no arc case, the default display settings serve the grids.
    const GridDisplay display = m_pArcCase ? m_pArcCase->resultKey.display : GridDisplay{};
    const auto drawGrid = [&](const CRepMesh& grid) {
        grid.Draw(dc, view, display.showContours, display.showValues, display.item);
    };
    const CPercoResultSuii& result = m_Results[m_nCurStep];
    if (result.m_pMesh) drawGrid(*result.m_pMesh);
    // Each child's grid goes beneath the holder's own drawing.
    for (CArcSetRadius* holder : holdersOf(result.m_pChildReps.get())) {
        drawGrid(*holder->resultMesh());
        holder->Draw(dc, view);
    }
    if (m_pRepeatList) m_pRepeatList->Draw(dc, view, m_pArcCase, m_pCase, m_pCondList, true);
}

}  // namespace oru
