// The life cycle of a construction model, and its list of stages.

#include "orucalc/construction.h"

#include <algorithm>

namespace oru {

void CConstructionData::Init() {
    // Assigning a default-constructed base part resets every setting in it at once, without
    // touching the stages, the base case or the pointers.
    ConstructionSettings::operator=({});
    m_bEditMode = false;
    m_editExcept.clear();
}

void CConstructionData::SetOruData(CCase* anchorCase, CConditionList* conditions, CArcCase* arcCase,
                                   CRepeatList* list) {
    m_pCase = anchorCase;
    m_pCondList = conditions;
    m_pArcCase = arcCase;
    m_pRepeatList = list;
}

void CConstructionData::SetWndPointer(CWnd* window, CDC* dc) {
    m_pWnd = window;
    m_pDC = dc;
}

void CConstructionData::Copy(const CConstructionData* other) {
    // Copying onto itself has to stop here, because the clearing below would destroy the source.
    if (!other || other == this) return;
    ClearData_All();
    ConstructionSettings::operator=(*other);
    // The base case and the stages are cloned, so the two models share neither. The case and list
    // pointers of the other model are not taken over; SetOruData supplies them.
    if (other->m_pBaseCase) m_pBaseCase = std::make_unique<CCase>(*other->m_pBaseCase);
    m_ptCutStart = other->m_ptCutStart;
    m_ptCutEnd = other->m_ptCutEnd;
    for (const auto& stage : other->m_heights)
        m_heights.push_back(std::make_unique<CConstructionHeight>(*stage));
}

void CConstructionData::ClearData_All() {
    ClearData_Height();
    m_pBaseCase.reset();
    Init();
    InitPointer();
}

CConstructionHeight& CConstructionData::addStage(double cutLevel, int anchorCount) {
    // The stage lives on the heap, so the returned reference survives growth of the list, until
    // the stage itself is erased.
    CConstructionHeight& stage = *m_heights.emplace_back(std::make_unique<CConstructionHeight>());
    stage.m_dCutLevel = cutLevel;
    stage.m_nAnchorCount = anchorCount;
    return stage;
}

void CConstructionData::DeleteSameHeight() {
    // Only neighbours are compared: levels 10, 10, 8 with equal counts become 10, 8, but 10, 8, 10
    // stays as it is.
    const auto repeats = std::ranges::unique(m_heights, [](const auto& a, const auto& b) {
        return a->m_dCutLevel == b->m_dCutLevel && a->m_nAnchorCount == b->m_nAnchorCount;
    });
    m_heights.erase(repeats.begin(), repeats.end());
}

bool CConstructionData::IsCheckCalcFlow_CutAnc(int /*anchorCount*/, CString& message) const {
    message.clear();
    for (int i = 0; i < countOf(m_heights) && message.empty(); ++i) {
        // A stage is reported only when both its level and its count are undefined; the loop ends
        // at the first one, numbered from 1.
        if (!isvalids(m_heights[i]->m_dCutLevel) && m_heights[i]->m_nAnchorCount < 0) {
            message = format("切土標高・配置本数が未定義です - No.%d", i + 1);
        }
    }
    return message.empty();
}

}  // namespace oru
