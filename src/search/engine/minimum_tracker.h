#pragma once

#include <functional>

#include "orucalc/arc_set_radius.h"
#include "search/engine/grid_search.h"

namespace oru {

/// The secondary tracking: it follows the smallest safety factor of a finished grid with child grids.
class MinimumTracker {
public:
    /// Searches the grid of a child, as CalcRepeateEngine does.
    using Engine = std::function<CRepMesh*(CArcSetRadius& child, bool withContours)>;

    /// `setting` holds the grid to start from.
    MinimumTracker(const CArcSetRadius& setting, Engine engine);

    SearchOutcome run();
    /// Hands over the child grids made so far.
    ChildGrids takeChildren() { return std::move(children_); }

private:
    SearchOutcome followPerimeter();
    SearchOutcome refine();
    SearchOutcome search(std::unique_ptr<CArcSetRadius> child, bool withContours);

    const SecondaryTracking tracking_;
    const Engine engine_;
    const CArcSetRadius* current_;  // the holder of the latest grid
    ChildGrids children_{new CRepeatArray};
};

}  // namespace oru
