#pragma once

#include "res/common.h"

namespace oru::res {

/// The sheet of a PointGrid.
inline Item pointSheet(int id, int decimals, int visibleRows) {
    return sheet(id, {numberColumn("X (m)", decimals, 12), numberColumn("Y (m)", decimals, 12)})
        .rows(100)
        .visibleRows(visibleRows)
        .growing();
}

}  // namespace oru::res
