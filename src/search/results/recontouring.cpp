/*
 * Applies a changed setting and key to a finished grid and its child grids without running the
 * search again.
 */
#include "search/results/recontouring.h"

#include "orucalc/repeat_array.h"
#include "orucalc/result_grid.h"

namespace oru {

bool hasContours(const CArcSetRadius* setting) {
    return setting && setting->WhatKind2() != SettingKind::TwoPassPoints;
}

void recontour(CRepMesh* grid, const CRepeatArray* children, const CArcSetRadius& setting,
               const CRepeateKey& key, bool keepContours) {
    // The grid keeps this pointer, so the key must outlive its use there.
    if (grid && !keepContours) grid->CreateContour(&key);
    for (CArcSetRadius* holder : holdersOf(children)) {
        holder->CopyProps(&setting);
        if (holder->centres.x.pitch != setting.centres.x.pitch) {
            // This leaves the child's existing contours as they were.
            holder->resultMesh()->MovTypicalFromResarray(&key);
        } else if (!keepContours) {
            holder->resultMesh()->CreateContour(&key);
        }
    }
}

}  // namespace oru
