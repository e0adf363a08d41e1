/*
 * Describes the tension-crack dialog, which offers a depth line entered as points, one depth below
 * the surface throughout, or no crack at all. The three radio buttons sit at different depths of
 * the layout but inside one outer group.
 */
#include "res/dialogs/crack_depth.h"

#include "res/point_sheet.h"

namespace oru::res::crack_depth {

constexpr int kHelpPicture = 9049;

// The formula is only a label, and the template computes nothing. As an example of it, C = 10, γt
// = 20 and φ = 30° give Zt = 1 × tan 60° ≈ 1.73. The strata columns must stay in the order of the
// header's enum, from kColourColumn = 1 to kWeightColumn = 5.
const DialogResource kResource(kTemplate, {"亀裂の設定", {
    group(9236, "盛土層内のテンションクラックの深さ指定方法", {
        row({
            column({
                radio(kByLine, "亀裂深さラインを指定する"),
                pointSheet(kDepthLine, 3, 10),
                label("※ マウス入力可 [+Shift]節点選択、[+Ctrl]線上選択"),
            }),
            blank(),
            column({
                radio(kByDepth, "地表からの深さを一律指定する"),
                indent({row({label(kDepthName, "Zt ="), number(kDepth).range(0, 9999.999), label(kDepthUnit, "(m)")})}),
                group(kFormulaGroup, "( テンションクラックの式 )", {
                    row({label(kFormula, "Zt = (2C / γt)・tan(45° + φ/2)"), stretch(), button(kSubstitute, "代入")}),
                    label(kFormulaNote, "※ 代入する値は下表で選択した、\n    地層の C,φ,γを参照します。"),
                }),
                label("地層一覧"),
                sheet(kStrata, {
                    displayColumn("色", 3),
                    displayColumn("地層名", 14),
                    displayNumberColumn("C"),
                    displayNumberColumn("φ\n(°)", 8),
                    displayNumberColumn("γt"),
                }).visibleRows(5),
            }),
        }),
        radio(kNoCrack, "テンションクラックは考慮しない"),
    }),
    row({button(kHelp, "?").showing(kHelpPicture), stretch(), button(IDOK, "OK"), cancelButton()}),
}});

}  // namespace oru::res::crack_depth
