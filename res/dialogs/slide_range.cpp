/*
 * Lays out a sheet with a row for X and one for Y, each with a tick that applies the limit, then
 * the lower and upper bounds.
 */
#include "res/dialogs/slide_range.h"

#include "res/common.h"

namespace oru::res::slide_range {

const DialogResource kResource(kTemplate, {"円弧の制限範囲", {
    sheet(kRanges, {checkColumn("制限する"), numberColumn("下限 (m)", kDecimals, 12), numberColumn("上限 (m)", kDecimals, 12)})
        .rowHeadings({"X座標", "Y座標"}),
    okCancelRow(),
}});

}  // namespace oru::res::slide_range
