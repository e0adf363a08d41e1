#pragma once

#include "examples/host/section.h"

namespace oru::host {

/// Raises a Failure, before anything is computed, when a cut of the section's slip surface, or of a circle
/// of its search, would need more slice boundaries than the library makes (`CSliceList::kMostBoundaries`).
void requireCuttable(Section& section);

}  // namespace oru::host
