/*
 * Follows the smallest safety factor of a finished grid by searching child grids centred on it.
 * While the minimum lies on the edge of the latest grid, another child of the same pitch is laid
 * around it; once that ends normally, one child of half the pitch may refine it. The step from
 * grid to grid runs through current_, which search() moves on to each new child.
 */
#include "search/engine/minimum_tracker.h"

#include "orucalc/result_grid.h"

namespace oru {
namespace {

/// The centre of the smallest safety factor in a holder's grid; undefined when there is none.
CDPoint centreOfMinimum(const CArcSetRadius& holder) {
    int i = -1;
    int j = -1;
    holder.IsMinmumOnTheEdge(holder.resultMesh(), i, j);
    const CRepMeshPoint* node = holder.resultMesh()->GetPoint(i, j);
    return node ? node->centre : CDPoint();
}

}  // namespace

bool CArcSetRadius::IsMinmumOnTheEdge(const CRepMesh* grid, int& xIndex, int& yIndex) const {
    // The indexes stay -1 when no node has a defined factor. Callers must test them, since false
    // also means a minimum inside the grid.
    xIndex = yIndex = -1;
    if (!grid) return false;
    double smallest = kHuge;
    for (int i = 0; i < grid->GetSizeX(); ++i) {
        for (int j = 0; j < grid->GetSizeY(); ++j) {
            const CRepMeshPoint* node = grid->GetPoint(i, j);
            const double fs = node && node->slipLine() ? node->GetFsMin(key_) : kUndefined;
            // Of equal factors the first one met is kept, going column by column.
            if (!isvalids(fs) || fs >= smallest) continue;
            smallest = fs;
            xIndex = i;
            yIndex = j;
        }
    }
    if (xIndex < 0) return false;
    return xIndex == 0 || xIndex == grid->GetSizeX() - 1 || yIndex == 0 || yIndex == grid->GetSizeY() - 1;
}

CArcSetRadius* CArcSetRadius::CreateChildMesh(const CRepMesh* grid, bool& onEdge, ChildPitch pitch) const {
    int i = -1;
    int j = -1;
    onEdge = IsMinmumOnTheEdge(grid, i, j);
    if (i < 0) return nullptr;
    // A requested pitch overrides the position: from here on onEdge only means that the pitch is
    // kept.
    if (pitch != ChildPitch::ByPosition) onEdge = pitch == ChildPitch::Same;

    // With the minimum at 10 and a pitch of 2, the axis runs from 8 to 12, in steps of 2 when the
    // pitch is kept and of 1 otherwise.
    const auto around = [&](double middle, double step) {
        return GridAxis{middle - step, middle + step, onEdge ? step : step / 2};
    };
    const CDPoint centre = grid->GetPoint(i, j)->centre;
    std::unique_ptr<CArcSetRadius> child(NewChild());
    child->centres.x = around(centre.x, centres.x.pitch);
    child->centres.y = around(centre.y, centres.y.pitch);
    child->centres.reset_flag();
    child->CopyProps(this);
    child->CopyExcept(this);
    return child.release();
}

MinimumTracker::MinimumTracker(const CArcSetRadius& setting, Engine engine)
    : tracking_(setting.tracking), engine_(std::move(engine)), current_(&setting) {}

SearchOutcome MinimumTracker::run() {
    const SearchOutcome outcome = followPerimeter();
    return outcome == SearchOutcome::Finished && tracking_.halfPitch ? refine() : outcome;
}

SearchOutcome MinimumTracker::followPerimeter() {
    const bool unlimited = tracking_.perimeterGrids == SecondaryTracking::kUnlimited;
    for (int made = 0; unlimited || made < tracking_.perimeterGrids; ++made) {
        bool onEdge = false;
        std::unique_ptr<CArcSetRadius> child(
            current_->CreateChildMesh(current_->resultMesh(), onEdge, ChildPitch::ByPosition));
        // This also covers a null child, because onEdge is false when there is no minimum.
        if (!onEdge) break;

        // Read before search() replaces current_. If the child's minimum has the same centre, the
        // next child would cover the same nodes, and without a limit the loop would not end.
        const CDPoint before = centreOfMinimum(*current_);
        if (const SearchOutcome outcome = search(std::move(child), true); outcome != SearchOutcome::Finished)
            return outcome;
        // In a grid of one row or one column every node is on the edge.
        if (unlimited && centreOfMinimum(*current_) == before) break;
    }
    return SearchOutcome::Finished;
}

SearchOutcome MinimumTracker::refine() {
    bool onEdge = false;
    std::unique_ptr<CArcSetRadius> child(
        current_->CreateChildMesh(current_->resultMesh(), onEdge, ChildPitch::Half));
    return child ? search(std::move(child), false) : SearchOutcome::Finished;
}

SearchOutcome MinimumTracker::search(std::unique_ptr<CArcSetRadius> child, bool withContours) {
    CRepMesh* grid = engine_(*child, withContours);
    if (!grid) return SearchOutcome::BelowBottomLimit;
    child->SetResultMesh(grid);
    // Set before release() empties the pointer. An interrupted child is kept as well, with what it
    // found so far.
    current_ = child.get();
    children_->push_back(child.release());
    return current_->interrupted ? SearchOutcome::Cancelled : SearchOutcome::Finished;
}

}  // namespace oru
