/*
 * Describes two dialogs for construction stages: one picks a case from a sheet beside a preview,
 * the other sets how slip surfaces are chosen.
 */
#include "res/dialogs/construction.h"

#include "res/common.h"

namespace oru::res::base_case {

// The sheet's columns must keep the order of the header's Column enum, kCaseName = 1 and then
// kGroundName = 2.
const DialogResource kResource(kTemplate, {"現地形登録", {
    label(kInstruction, "この計画地形ケースの現地形となるケースを選択してください。"),
    row({
        sheet(kCases, {displayColumn("ケース名", 30), displayColumn("地形名", 18)}).visibleRows(12),
        canvas(kPreview, 440, 280),
    }),
    okCancelRow(),
}});

}  // namespace oru::res::base_case

namespace oru::res::stage_slip {

// The note under the check box only tells the user when it applies; the template itself disables
// nothing.
const DialogResource kResource(kTemplate, {"すべり面条件の設定", {
    group("すべり面が複数存在する場合 (指定すべり)", {
        radio(kLeastSafe, "安全率が最小のすべり面を使用"),
        radio(kUppermost, "最上のすべり面を使用"),
        radio(kLowermost, "最下のすべり面を使用"),
    }),
    group("円弧通過点の設定 (繰り返し円弧)", {
        check(kPassCutToe, "円弧通過点を掘削下端にする"),
        indent({label("(※ 中心範囲+通過点のみ有効)")}),
    }),
    okCancelRow(),
}});

}  // namespace oru::res::stage_slip
