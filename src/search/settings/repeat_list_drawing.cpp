/*
 * Draws a case's search settings in layers: the result if asked for, then the active setting
 * elements, then the crack and the impounded water level. Later layers come on top of earlier
 * ones. The last two depend on the analysis conditions and are left out without them, while the
 * settings still appear.
 */
#include "model/cases/case.h"
#include "model/cases/condition_list.h"
#include "model/geometry/view.h"
#include "model/shapes/topograph.h"
#include "model/shapes/water_level.h"
#include "orucalc/arc_case.h"
#include "orucalc/repeat_list.h"
#include "platform/graphics/device_context.h"

namespace oru {
namespace {

constexpr COLORREF kCrackColour = RGB(0, 0, 128);

void drawCrack(CDC& dc, const ViewInf& view, const CArcCase& arcCase, const CShape* ground, bool rightUpper) {
    // A crack marked as filled is not drawn, nor one whose top is not a valid point on this
    // ground.
    if (!arcCase.strengthKey.hasCrack || arcCase.hasFillCrack) return;
    const CDPoint top = arcCase.GetCrackTop(ground);
    if (!top.IsValidPoint()) return;
    const ScopedPen pen(dc, Pen::solid(kCrackColour, 2));
    dc.Line(view.LPtoDP(top), view.LPtoDP(arcCase.GetCrackBottom(ground, rightUpper)));
}

}  // namespace

void CRepeatList::Draw(CDC* dc, ViewInf* view, CArcCase* arcCase, const CCase* analysisCase,
                       const CConditionList* conditions, bool withResult) {
    // Replaced before the null test, so that the test covers the case that is really drawn.
    arcCase = orActive(arcCase);
    if (!dc || !view || !arcCase || !analysisCase || !analysisCase->IsRepeatCaseSetting()) return;

    if (withResult) arcCase->Draw(dc, view);
    for (const SettingType type : kSettingTypes) {
        for (const int index : activeIndices(type, arcCase)) {
            if (CArcSet* element = GetSettingObjectPtr(type, index)) element->Draw(dc, view);
        }
    }

    if (!conditions) return;
    const bool rightUpper = analysisCase->IsRightUpper(conditions);
    drawCrack(*dc, *view, *arcCase, analysisCase->ground(conditions), rightUpper);

    const SearchConditions& wanted = arcCase->resultKey.conditions;
    if (wanted.formula == FormulaType::Chebotarioff && wanted.impounded) {
        // The level is drawn as a horizontal line across the full width of the conditions' extent.
        const Extent& extent = conditions->extent;
        const double level = wanted.impoundingLevel;
        CSpWaterLevel::LineWaterLev(dc, view, rightUpper, extent.xmin, level, extent.xmax, level);
    }
}

}  // namespace oru
