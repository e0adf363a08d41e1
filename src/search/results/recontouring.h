#pragma once

// Contouring a kept search result again, be it a countermeasure step's or a seepage time's.

#include "orucalc/arc_set_radius.h"

namespace oru {

/// Whether there is a setting, and it has a grid of centres to contour.
bool hasContours(const CArcSetRadius* setting);

/// Contours a grid and its child grids by the key, unless `keepContours`. A child grid of another pitch than
/// the setting's only has its governing trials chosen again, in either case. Both pointers may be null.
void recontour(CRepMesh* grid, const CRepeatArray* children, const CArcSetRadius& setting,
               const CRepeateKey& key, bool keepContours = false);

}  // namespace oru
