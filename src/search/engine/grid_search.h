#pragma once

#include "search/engine/trial_evaluator.h"
#include "search/engine/trial_screen.h"
#include "search/progress_dialog.h"

namespace oru {

/// How the search of a grid, or of a node, ended.
enum class SearchOutcome { Finished, Cancelled, BelowBottomLimit };

/// Tries every radius at every enabled node of one grid, and keeps the accepted circles under their nodes.
class GridSearch {
public:
    GridSearch(const SearchJob& job, const CArcSetRadius& setting, CDC* dc, ViewInf* view);

    SearchOutcome run(CRepMesh& grid);

private:
    SearchOutcome searchNode(CRepMeshPoint& node);
    void keepTrial(CRepMeshPoint& node, double radius, TrialScreen::Candidate& candidate);

    const CArcSetRadius& setting_;
    CDC* dc_;
    ViewInf* view_;
    TrialScreen screen_;
    TrialEvaluator evaluator_;
    CCalcProgressDlg progress_;
};

}  // namespace oru
