// The driver's life cycle and storage, and what its two kinds of flow share.

#include "orucalc/anchor_driver.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "model/cases/condition_list.h"
#include "orucalc/arc_case.h"
#include "orucalc/result_grid.h"
#include "platform/base/archive.h"

namespace oru {
namespace {

// The document versions that changed the layout.
constexpr int kFirstVersion = 420;
// Each limit is the lowest document version whose stream holds the matching block in
// CAnchorDriver::Serialize. Changing one makes the reader lose its place in existing documents.
constexpr int kOldKeyVersion = 446;
constexpr int kLastArcVersion = 450;
constexpr int kLastFixVersion = 456;
constexpr int kCrackKeyVersion = 462;

// A head may lie this far below a cut level and still count as uncovered (m).
constexpr double kHeadTolerance = 0.001;

// The caption of the step that leaves so many anchors in place, which names the last by its place in the
// areas.
CString captionOfStep(CAnchorData& data, int inPlace) {
    if (inPlace == 0) return "当初状態";
    // The caller must keep inPlace within the number of anchors, since the pointer is not tested.
    const CAnchor& placed = *data.GetArrayAnchor(inPlace - 1);
    // The array is in calculation order while the caption counts in area order. At step 3 the
    // anchor at array index 2 is looked up, and if it stands at index 6 in the areas the caption
    // says No. 7.
    const int index =
        data.m_areaArray.GetFullAreaAnchor().SearchAnchorIndexID(placed.m_ancId, placed.m_headPt);
    return index < 0 ? CString() : format("アンカー No.%d", index + 1);
}

// What keeps the lowest anchor of a stage from being placed; empty when nothing does.
CString problemOf(const CConstructionHeight& stage, const CConstructionData& cut, const CAnchorData& data) {
    if (stage.m_nAnchorCount < 1) return {};
    const CAnchor* lowest = data.GetArrayAnchor(stage.m_nAnchorCount - 1);
    if (!lowest) return "配置本数がアンカーの総数を超えています";

    const double y = lowest->m_headPt.y;
    // With a cut level of 12 m, a head at 11.9995 m still passes and one at 11.9 m is reported.
    if (y + kHeadTolerance + kNoise < stage.m_dCutLevel) {
        return format("切土標高が配置位置(%.3fm)より上にあります", y);
    }
    // A missing cut level matters just for a head between the start and end heights of the cut; an
    // anchor outside that range needs none.
    const bool isInCut = IsRangeValue(cut.m_ptCutStart.y, cut.m_ptCutEnd.y, y, kHeadTolerance);
    return isInCut && !isvalids(stage.m_dCutLevel) ? "切土標高が未入力です" : "";
}

}  // namespace

CGeotextDriver::CGeotextDriver() {
    // The driver's flow and the anchor data's order mode are separate fields and have to be set
    // together.
    m_nCalcFlow = m_anchorData.m_orderMode = ANC_FLOW_GEOTEXTILE;
    m_anchorData.m_yokusiType = AnchorEffect::Both;
    m_anchorData.m_templateAnchor.m_geoPullFs = 2.0;
    m_anchorData.m_templateAnchor.m_geoPullFsQuake = 1.2;
    for (CAnchorHaitiArea& area : m_anchorData.m_areaArray) area.m_lineType = AreaLineType::Straight;
    m_crackKey.type = FillCrackType::None;
}

void CAnchorDriver::ResetDanmenPage(AnchorFlow flow) {
    if (flow == ANC_FLOW_ORDER) printFlag.ResetDanmenB();
    if (flow == ANC_FLOW_CONSTRUCTION) printFlag.ResetDanmenM();
}

void CAnchorDriver::Init() {
    // This also clears the flow that CGeotextDriver's constructor sets, so Copy has to take the
    // flow from the other driver after calling Init.
    m_nCalcFlow = ANC_FLOW_NONE;
    m_lastFix.Init();
    m_oldKey.InitRepKey();
    m_oldKey.countermeasure = true;
    m_crackKey.Init();
    m_lastArc.Init();
    m_nCurStep = 0;
    m_bHideSearchResult = false;
}

void CAnchorDriver::SetOruData(CCase* analysisCase, CConditionList* conditions, CArcCase* arcCase,
                               CRepeatList* list) {
    // The driver borrows these objects and owns none of them, so they must outlive their use here.
    m_pCase = analysisCase;
    m_pCondList = conditions;
    m_pArcCase = arcCase;
    m_pRepeatList = list;
    if (!IsResultExistSomewhere()) return;

    for (const auto& step : m_results) {
        // Every grid holds a pointer to the arc case's result key. It must be set anew whenever
        // the arc case changes, or the grids would go on pointing at the former one.
        for (CRepMesh* grid : step->m_repResult.grids()) grid->key = arcCase ? &arcCase->resultKey : nullptr;
    }
    if (!conditions) return;
    for (const auto& stage : m_construction.m_heights) {
        conditions->SetStratumPropOfTopograph(stage->m_ground.GetPolyArray());
    }
}

void CAnchorDriver::SetWndPointer(CWnd* window, CDC* dc) {
    m_pWnd = window;
    m_pDC = dc;
}

void CAnchorDriver::Copy(const CAnchorDriver* other) {
    // Copying from itself has to stop here, because the next step clears the results that would
    // then be copied.
    if (!other || other == this) return;
    ClearData_Result();
    Init();
    InitPointer();
    // Everything is copied by content, and the case, list and window pointers are not taken from
    // the other driver. SetOruData has to bind the copy to its own data.
    m_anchorData.Copy(&other->m_anchorData);
    m_construction.Copy(&other->m_construction);
    m_nCalcFlow = other->m_nCalcFlow;
    m_lastFix = other->m_lastFix;
    m_oldKey = other->m_oldKey;
    m_crackKey.Copy(&other->m_crackKey);
    m_lastArc.Copy(&other->m_lastArc);
    for (const auto& step : other->m_results) {
        m_results.emplace_back(std::make_unique<CArcAnchorResult>())->Copy(step.get());
    }
}

void CAnchorDriver::Serialize(CArchive& ar, int version) {
    if (version < kFirstVersion) return;
    ar(m_anchorData);
    m_construction.Serialize(ar, version);
    // Fourteen 32-bit integers keep their place in the stream. They carry nothing, but dropping
    // them would shift all that follows.
    std::array<std::int32_t, 14> reserved{};
    ar(reserved);
    // The order of these blocks is the file layout. A document of version 450 holds the old key
    // and the last arc condition but neither the last fix condition nor the crack key, which then
    // keep their present values.
    if (version >= kOldKeyVersion) ar(m_oldKey);
    if (version >= kLastArcVersion) ar(m_lastArc);
    if (version >= kLastFixVersion) ar(m_lastFix);
    if (version >= kCrackKeyVersion) ar(m_crackKey);
    ar(m_nCalcFlow);
    ar.list(m_results, [&](std::unique_ptr<CArcAnchorResult>& step) {
        if (!step) step = std::make_unique<CArcAnchorResult>();
        step->Serialize(ar, version);
    });
}

bool CAnchorDriver::IsCheckCalcFlow_CutAnc(CString& message) {
    // The calculation order must be built first, because problemOf finds a stage's lowest anchor
    // by its place in it.
    m_anchorData.SetCalcArrayAnchorHaiti();
    if (!m_construction.IsCheckCalcFlow_CutAnc(m_anchorData.GetSizeAllAnchor(), message)) return false;
    // The search ends at the first stage with a problem, and any text already in the message makes
    // the answer false.
    for (int i = 0; i < countOf(m_construction.m_heights) && message.empty(); ++i) {
        const CString problem = problemOf(*m_construction.stageAt(i), m_construction, m_anchorData);
        if (!problem.empty()) message = format("%s - No.%d", problem, i + 1);
    }
    return message.empty();
}

int CAnchorDriver::prepareSteps() {
    // Anchors left out by an earlier calculation are brought back before the order is built, so
    // that they count in the number of steps.
    m_anchorData.SetExceptAnchor(nullptr);
    m_anchorData.SetCalcArrayAnchorHaiti();
    switch (m_nCalcFlow) {
        case ANC_FLOW_ALL:
        case ANC_FLOW_GEOTEXTILE: return 1;
        // One step more than there are anchors, for the state before the first is placed: five
        // anchors give steps 0 to 5, and the step index is the number in place.
        case ANC_FLOW_ORDER: return m_anchorData.GetSizeAllAnchor() + 1;
        case ANC_FLOW_CONSTRUCTION: return countOf(m_construction.m_heights);
        default: return 0;
    }
}

std::unique_ptr<CArcAnchorResult> CAnchorDriver::startStep(int index) {
    m_nCurStep = index;
    auto step = std::make_unique<CArcAnchorResult>();
    if (m_nCalcFlow == ANC_FLOW_ORDER) {
        countAnchors(*step, index);
        m_anchorData.SetActiveNum(index);
        step->m_strCaption = captionOfStep(m_anchorData, index);
    } else if (m_nCalcFlow == ANC_FLOW_CONSTRUCTION) {
        countAnchors(*step, m_construction.stageAt(index)->m_nAnchorCount);
        // The count is taken from the step, where countAnchors has already limited it, not from
        // the stage's raw entry.
        m_anchorData.SetActiveNum(step->m_nAnchorNum);
        m_construction.SetActiveNum(index);
    } else {
        countAnchors(*step, m_anchorData.GetSizeAllAnchor());
    }
    return step;
}

void CAnchorDriver::countAnchors(CArcAnchorResult& step, int inPlace) const {
    step.m_nAnchorAll = m_anchorData.GetSizeAllAnchor();
    // A stage that asks for 12 anchors when 10 exist gets 10.
    step.m_nAnchorNum = std::min(inPlace, step.m_nAnchorAll);
}

}  // namespace oru
