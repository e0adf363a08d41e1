// The drawing of a countermeasure case at its current step.

#include "orucalc/anchor_driver.h"
#include "orucalc/arc_set_pass.h"
#include "orucalc/repeat_list.h"
#include "platform/base/scoped.h"
#include "platform/graphics/device_context.h"
#include "search/arc_case/arc_case_drawing.h"

namespace oru {
namespace {

// While the stages are edited, the anchors are shown as they stand in the row being edited. The row
// counts the anchors that it leaves out in the calculation order; `leftOutByArea` takes them in area order.
void showEditedRow(CAnchorData& anchors, CConstructionData& cut, CUIntArray& leftOutByArea) {
    anchors.m_bHideAnchor = cut.m_bEditMode;
    if (!cut.m_bEditMode) return;
    if (cut.m_pEditCurrent) {
        const double inPlace =
            RangeValue(-1, anchors.m_areaArray.GetFullAreaAnchor().GetSize(), cut.m_pEditCurrent->x);
        anchors.SetActiveNum(static_cast<int>(inPlace));
    }
    if (!cut.m_bEditExcept) return;
    leftOutByArea = anchors.arrangementIndicesOf(cut.m_editExcept);
    anchors.SetExceptAnchor(&leftOutByArea);
}

}  // namespace

void CAnchorDriver::Draw(CDC* dc, ViewInf* view) {
    if (!dc || !view || !m_pCase || !m_pCase->IsValidSimple()) return;
    const ScopedTextBackground transparent(*dc, TextBackground::Transparent);
    CUIntArray editedLeftOut;  // before keepLeftOut, so that it outlives the anchor data's pointer to it
    const ScopedValue keepLeftOut(m_anchorData.m_pExceptAnchor);
    const bool searches = m_pCase->IsRepeatCaseSetting();
    switch (m_nCalcFlow) {
        case ANC_FLOW_CONSTRUCTION:
            m_construction.Draw(dc, view);
            showEditedRow(m_anchorData, m_construction, editedLeftOut);
            break;
        case ANC_FLOW_ALL:
        case ANC_FLOW_ORDER:
        case ANC_FLOW_GEOTEXTILE:
            if (!searches) return m_anchorData.DrawForVer6(dc, view, true);
            m_anchorData.DrawTikei(dc, view);
            break;
        default: return;
    }
    if (searches) drawSearch(dc, view);
    m_anchorData.DrawForVer6(dc, view, false);
}

void CAnchorDriver::drawSearch(CDC* dc, ViewInf* view) {
    if (!m_pArcCase || !m_pRepeatList) return;
    const bool isStaged = m_nCalcFlow == ANC_FLOW_CONSTRUCTION;
    if (!m_bHideSearchResult || !(isStaged || m_nCalcFlow == ANC_FLOW_ORDER)) {
        DrawShowEnko(dc, view);
        DrawContour(dc, view);
    }

    // A pass point that follows the toe of the cut is not drawn where it was entered.
    std::optional<ScopedValue<bool>> follows;
    auto* throughPoint = dynamic_cast<CArcSetPass1*>(m_pRepeatList->GetActiveArcset(m_pArcCase));
    if (isStaged && throughPoint && m_anchorData.m_bPassCutToe)
        follows.emplace(throughPoint->followsCutToe, true);
    m_pRepeatList->Draw(dc, view, m_pArcCase, m_pCase, m_pCondList, false);
    if (m_nCalcFlow == ANC_FLOW_GEOTEXTILE) drawDepthLine(*dc, *view, m_pArcCase->fillCrack);
}

void CAnchorDriver::DrawShowEnko(CDC* dc, ViewInf* view) const {
    if (!dc || !view || !m_pArcCase || !GetCurrentResult()) return;
    const CRepeateKey& key = m_pArcCase->resultKey;
    drawSlipLines(*dc, *view, GetCurrentResult()->m_serial, key,
                  key.display.seismic ? ValueCode::AncFsSeismic : ValueCode::AncFs);
}

void CAnchorDriver::DrawContour(CDC* dc, ViewInf* view) const {
    if (!dc || !view || !m_pArcCase || !GetCurrentResult()) return;
    drawGrids(*dc, *view, GetCurrentResult()->m_repResult, m_pArcCase->resultKey.display);
}

}  // namespace oru
