/*
 * Builds two formula-choice dialogs, one for the slip search and one for the back analysis, from
 * shared pieces. The helpers return new items on each call, so both dialogs get the same controls
 * under the same numbers. What differs, mainly the safety factors and the required-force formulas,
 * is written in each template.
 */
#include "res/dialogs/formula_choice.h"

#include "res/common.h"

namespace oru::res::formula {
namespace {

// Returns bare cells instead of an Item because both callers place them as one row of a table,
// below the safety factors. The row has no unit cell.
std::vector<Item> khRow() {
    return {label(kKhLabel, "水平震度係数 Kh =").alignRight(), number(kKh)};
}

// A change here reaches both dialogs. The impounding controls are indented below the Chebotarioff
// choice, but that is layout only: nothing here disables them when another formula is chosen.
Item formulaGroup() {
    return group("計算式", {
        row({
            column({
                radio(kFellenius, "Fellenius法"),
                radio(kLandImprovement, "Fellenius法（土地改良基準）"),
                radio(kModifiedFellenius, "修正Fellenius法"),
                radio(kRoadEarthwork, "修正Fellenius法（道路土工）"),
            }),
            stretch(),
            column({button(kResidentialGuide, "宅地基準に\nついて").size(96, 42), stretch()}),
        }),
        radio(kChebotarioff, "チェボタリオフ法 （港湾式）"),
        indent({row({
            check(kImpounded, "湛水あり"),
            blank(),
            label(kLevelLabel, "湛水標高"), number(kLevel), label(kLevelUnit, "(m)"),
        })}),
    });
}

Item poreWaterGroup() {
    return group("間隙水圧", {
        row({radio(kIgnorePoreWater, "間隙水圧無視"), radio(kConsiderPoreWater, "間隙水圧考慮")}),
    });
}

}  // namespace
}  // namespace oru::res::formula

namespace oru::res::search_formula {

using namespace formula;

// The blank() cell fills the label column in the second row, so the seismic safety factor lines up
// below the normal one and shares its label.
const DialogResource kResource(kTemplate, {"計算式の選択", {
    group("計算条件", {
        row({radio(kNormalLoading, "常時"), radio(kBothLoadings, "常時 + 地震時"), radio(kSeismicLoading, "地震時")}),
        table({
            {label("計画安全率 p .Fs =").alignRight(), number(kPlannedFs), label(kNormalLabel, "（常時）")},
            {blank(), number(kPlannedFsSeismic), label(kSeismicLabel, "(地震時)")},
            khRow(),
        }),
    }),
    formulaGroup(),
    poreWaterGroup(),
    group("必要抑止力の計算式", {
        row({
            column({
                radio(kPrInNumerator, "p .Fs = （ΣS + Pr) / ΣT"),
                radio(kPrInDenominator, "p .Fs = ΣS / （ΣT - Pr)"),
            }),
            stretch(),
            button(kExplainPr, "解説"),
        }),
    }),
    okCancelRow(),
}});

}  // namespace oru::res::search_formula

namespace oru::res::back_formula {

using namespace formula;

// The kBothLoadings button is present but hidden and disabled, so its number still names a control
// here while the user cannot pick it. The table has a single assumed safety factor, where the
// search dialog has one for each loading.
const DialogResource kResource(kTemplate, {"計算式の選択", {
    group("計算条件", {
        row({
            radio(kNormalLoading, "常時"),
            radio(kBothLoadings, "常時 + 地震時 (Don't use)").hidden().disabled(),
            radio(kSeismicLoading, "地震時"),
        }),
        table({{label("仮定安全率 Fs0 =").alignRight(), number(kAssumedFs)}, khRow()}),
    }),
    formulaGroup(),
    poreWaterGroup(),
    okCancelRow(),
}});

}  // namespace oru::res::back_formula
