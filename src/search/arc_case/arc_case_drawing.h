#pragma once

// How a search result is drawn, be it an arc case's own or that of a countermeasure step.

#include "orucalc/arc_case.h"

namespace oru {

/// Draws the shown trials without their radii, the first on top. Each takes the key's colour for its required
/// force or, when the key shows safety factors, for its value `factor`.
void drawSlipLines(CDC& dc, ViewInf& view, const CPtrArray<CRepMeshPoint>& trials, const CRepeateKey& key,
                   ValueCode factor);

/// Draws a grid, and each child grid over its centres.
void drawGrids(CDC& dc, ViewInf& view, const CArcCalcResult& result, const GridDisplay& display);

/// Draws the line down to which a crack in the fill reaches, if it is given by one; on screen only.
void drawDepthLine(CDC& dc, ViewInf& view, const CRepWeakCrackKey& crack);

}  // namespace oru
