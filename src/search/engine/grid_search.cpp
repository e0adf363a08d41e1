/*
 * Searches a grid node by node: the setting supplies radii for a centre, the screen turns each
 * circle into candidate surfaces, and the evaluator computes those, whose accepted results become
 * children of the node. An outcome other than Finished ends both the radius loop and the grid loop
 * at once.
 */
#include "search/engine/grid_search.h"

#include "model/geometry/view.h"
#include "orucalc/arc_set_radius.h"
#include "orucalc/result_grid.h"

namespace oru {

GridSearch::GridSearch(const SearchJob& job, const CArcSetRadius& setting, CDC* dc, ViewInf* view)
    : setting_(setting), dc_(dc), view_(view), screen_(job, setting), evaluator_(job) {}

SearchOutcome GridSearch::run(CRepMesh& grid) {
    progress_.show();
    progress_.SetRange(grid.GetSizeX() * grid.GetSizeY());
    for (int j = 0; j < grid.GetSizeY(); ++j) {
        for (int i = 0; i < grid.GetSizeX(); ++i) {
            progress_.SetPos(j * grid.GetSizeX() + i);
            CRepMeshPoint* node = grid.GetPoint(i, j);
            if (!node || !setting_.centres.GetFlag(i, j)) continue;
            if (const SearchOutcome outcome = searchNode(*node); outcome != SearchOutcome::Finished)
                return outcome;
            if (view_ && view_->window) view_->window->invalidate();
        }
    }
    return SearchOutcome::Finished;
}

SearchOutcome GridSearch::searchNode(CRepMeshPoint& node) {
    const CDPoint centre = node.centre;
    const double toGround = screen_.distanceToGround(centre);
    const double clearance = screen_.clearance(centre);
    double radius = setting_.GetInitialRad(&centre, toGround);
    // GetNextRad runs before the first trial too, so the initial radius passes through it before
    // use.
    while (setting_.GetNextRad(&radius, &centre, toGround)) {
        // With a clearance of 12, radii 10 and 12 are passed over and 12.5 is tried.
        if (radius <= clearance) continue;
        std::vector<TrialScreen::Candidate> candidates = screen_.candidates({centre, radius}, toGround);
        // Asked after candidates(), which sets this flag; the candidates of this radius are then
        // dropped.
        if (screen_.reachedBottomLimit()) return SearchOutcome::BelowBottomLimit;
        for (TrialScreen::Candidate& candidate : candidates) keepTrial(node, radius, candidate);
        if (progress_.PumpMessages()) return SearchOutcome::Cancelled;
    }
    return SearchOutcome::Finished;
}

void GridSearch::keepTrial(CRepMeshPoint& node, double radius, TrialScreen::Candidate& candidate) {
    std::unique_ptr<CRepMeshPoint> trial = evaluator_.evaluate(std::move(candidate.surface));
    if (!trial) return;
    if (dc_) {
        const ScopedPen red(*dc_, Pen::solid(kRed));
        trial->slipLine()->Draw(dc_, view_, DrawStyle::SelectedPen);
    }
    // The evaluator leaves the circle unset, so it is filled in before the node takes the trial.
    trial->centre = node.centre;
    trial->radius = radius;
    trial->depth = candidate.depth;
    node.AddChild(std::move(trial));
}

}  // namespace oru
