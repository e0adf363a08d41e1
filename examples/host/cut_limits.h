#pragma once

#include "examples/host/section.h"

namespace oru::host {

/// Raises a Failure, before anything is computed, when a cut of the section's slip surface, or of a circle
/// of its search, would need more slice boundaries than the library makes (`CSliceList::kMostBoundaries`).
/// Each stage of a cut is counted as well, as it is built for its calculation.
void requireCuttable(Section& section);

/// The same for a storm's given surface with each hour's water line in place of the section's; the lines
/// are known once the seepage results are read, before any hour is calculated.
void requireCuttableHours(Section& section, const CShapeArray& waterLines);

}  // namespace oru::host
