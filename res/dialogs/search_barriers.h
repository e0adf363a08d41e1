/*
 * Numbers the controls of the two barrier dialogs and the columns of the strata sheet.
 */
#pragma once

namespace oru::res::pass_line {
enum : int { kTemplate = 9009, kName = 9299, kPointsLabel = 9300, kNameLabel = 9301, kPoints = 9490 };
}

namespace oru::res::not_pass_strata {
enum : int { kTemplate = 9005, kStrata = 9208 };
/* Counted from 1, in the order in which the sheet lists its columns. */
enum : int { kSwitchColumn = 1, kNameColumn, kColourColumn };
}
