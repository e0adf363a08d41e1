#pragma once

#include <vector>

#include "orucalc/construction.h"

namespace oru::host {

struct Section;

/// The cut, from the top down, by which a section's ground is reached.
struct CutPlan {
    std::vector<int> earlierGrounds;  ///< those that it may start from, by their index in the conditions
    int baseGround = -1;              ///< the one that it does start from
    std::vector<double> levels;       ///< descending (m)
    SlipChoice slipChoice = SlipChoice::SmallestFs;
};

/// The section's case as it stands on an earlier ground, and named after that.
CCase caseOnGround(const Section& section, int ground);

/// Binds a construction model to a section that has a cut, and gives it the base case and the stages.
/// Each level is a stage as it is dug, and another once the anchors that it lays bare are in place.
void planStages(CConstructionData& model, Section& section);

}  // namespace oru::host
