#include "res/dialogs/search_barriers.h"

#include "res/point_sheet.h"

namespace oru::res::pass_line {

// The caption and the labels name the line's type, so the dialog sets them.
const DialogResource kResource(kTemplate, {"", {
    row({label(kNameLabel), edit(kName).width(20).maxBytes(16)}),
    label(kPointsLabel),
    pointSheet(kPoints, 3, 14),
    okCancelRow(),
}});

}  // namespace oru::res::pass_line

namespace oru::res::not_pass_strata {

const DialogResource kResource(kTemplate, {"不通過層の編集", {
    label("【設定】がオンの地層には、すべり面が通過しません。"),
    sheet(kStrata, {checkColumn("設定"), displayColumn("地層名", 24), displayColumn("色", 6)}).visibleRows(8),
    okCancelRow(),
}});

}  // namespace oru::res::not_pass_strata
