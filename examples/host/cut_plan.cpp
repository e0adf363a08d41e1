/*
 * Turns a section's cut into a base case and a sequence of stages, two added per level, that a
 * construction model can calculate.
 */
#include "examples/host/cut_plan.h"

#include <algorithm>

#include "examples/host/section.h"

namespace oru::host {

CCase caseOnGround(const Section& section, int ground) {
    CCase earlier = section.analysisCase;
    earlier.SetActive(ShapeKind::Topograph, ground);
    earlier.name = earlier.ground(&section.conditions)->GetName();
    return earlier;
}

void planStages(CConstructionData& model, Section& section) {
    const CutPlan& cut = required(section.cut, "cut");
    model.SetOruData(&section.analysisCase, &section.conditions, nullptr, nullptr);
    model.m_nFlow = ANC_FLOW_CONSTRUCTION;
    model.m_nSlipChoice = cut.slipChoice;
    model.m_pBaseCase = std::make_unique<CCase>(caseOnGround(section, cut.baseGround));

    const auto [left, right] =
        section.ground().GetShapeNotOverlapRange(*model.m_pBaseCase->ground(&section.conditions));
    // The higher end of the range is the start, whichever side it lies on; at equal heights it is
    // the right one.
    model.m_ptCutStart = left.y > right.y ? left : right;
    model.m_ptCutEnd = left.y > right.y ? right : left;

    model.ClearData_Height();
    const AnchorPlan& anchors = required(section.anchors, "anchors");
    int inPlace = 0;
    for (const double level : cut.levels) {
        // The count from the level above is still in force while this one is dug. Anchor heads at
        // 8 and 5 with levels 7 and 4 give (7, 0), (7, 1), (4, 1), (4, 2).
        model.addStage(level, inPlace);
        inPlace = static_cast<int>(std::ranges::count_if(
            anchors.rows, [level](const CAnchor& row) { return row.m_headPt.y >= level; }));
        model.addStage(level, inPlace);
    }
    model.DeleteSameHeight();
}

}  // namespace oru::host
