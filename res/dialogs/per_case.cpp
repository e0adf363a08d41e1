/*
 * Builds two dialogs from one frame: a list of cases on top, a block of value controls in the
 * middle, and register, clear and close buttons below. Each namespace hands its own block to
 * perCase(), while the list and the buttons take their ids from per_case, so code that handles
 * them can serve both dialogs. There is no OK button: values are entered by registering them, and
 * closing is a plain IDCANCEL.
 */
#include "res/dialogs/per_case.h"

#include "res/common.h"

namespace oru::res {
namespace {

/// The list of cases, the values of the chosen one, and the buttons. The caption names the method.
DialogTemplate perCase(Item values) {
    using namespace per_case;
    // The caption starts empty and has to be set at run time. Register is the default button, so
    // Enter registers and does not close.
    return {"", {
        row({label("ケース"), dropDown(kCases).width(32)}),
        std::move(values),
        buttonRow({button(kRegister, "登録").asDefault(), button(kClear, "値をｸﾘｱ"), button(IDCANCEL, "閉じる")}),
    }};
}

// Returned by value so that a caller can chain on it, as both Y rows of the crack table do with
// readOnly().
Item value(int id) {
    return edit(id).width(10).alignRight();
}

// Right-aligned, so that the text ends next to the value in the following table column.
Item symbol(CString text) {
    return label(std::move(text)).alignRight();
}

}  // namespace

namespace impounding_level {

// The unit is fixed text here, unlike the weight and force units of the crack dialog.
const DialogResource kResource(kTemplate, perCase(frame({
    row({label("湛水標高    WL ="), number(kLevel), label("(m)")}),
})));

}  // namespace impounding_level

namespace janbu_crack {

// The labels for the two weight units, the force unit, the legend and the two specified values
// have ids but no text, so they stay blank until the dialog fills them.
const DialogResource kResource(kTemplate, perCase(row({
    column({canvas(kPreview, 420, 280), label(kLegend)}),
    column({
        group(kCrackGroup, "", {
            check(kConsidered, "").hidden(),  // the dialog itself sets it, by registering or clearing
            check(kLastSection, "すべり面の最後の区間を亀裂として扱う"),
            table({
                {label("地形側"), symbol("X ="), value(kGroundX), label("(m)")},
                {blank(), symbol("Y ="), value(kGroundY).readOnly(), label("(m)")},
                {label("水平面に対する傾斜角"), symbol("θ ="), value(kAngle), label("(°)")},
                {label("すべり面側"), symbol("X ="), value(kSlipX), label("(m)")},
                {blank(), symbol("Y ="), value(kSlipY).readOnly(), label("(m)")},
            }),
        }),
        group(kStrengthGroup, "亀裂面強度", {table({
            {radio(kBackCalculated, "逆算値")},
            {radio(kSpecified1, "指定値1"), label(kSpecified1Values)},
            {radio(kSpecified2, "指定値2"), label(kSpecified2Values)},
        })}),
        group(kSoilGroup, "陥没土塊", {table({
            {label("内部摩擦角"), symbol("φb ="), value(kFrictionAngle), label("(°)")},
            {label("湿潤重量"), symbol("γt ="), value(kWetWeight), label(kWetWeightUnit)},
            {label("飽和重量"), symbol("γsat ="), value(kSaturatedWeight), label(kSaturatedWeightUnit)},
        })}),
        check(kDirectWaterForce, "水圧外力を直接入力"),
        indent({row({label(kWaterForceName, "水圧外力  Q ="), value(kWaterForce), label(kWaterForceUnit)})}),
    }),
})));

}  // namespace janbu_crack
}  // namespace oru::res
