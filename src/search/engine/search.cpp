// The two ways into the search: a whole search with its tracking, and one grid of it.

#include "orucalc/result_grid.h"
#include "orucalc/slice_options.h"
#include "platform/base/scoped.h"
#include "search/engine/grid_search.h"
#include "search/engine/minimum_tracker.h"

namespace oru {

// CalcRepeateEngine dereferences the case, its conditions, the ground and the strata without
// further tests, so it relies on this check.
bool CArcSetRadius::isBound() const {
    if (!case_ || !conditions_ || !arcCase_ || !list_) return false;
    const CSpTopograph* ground = case_->ground(conditions_);
    return ground && ground->GetSize() >= 2 && ground->GetPolyArray() && !ground->GetPolyArray()->empty();
}

CRepMesh* CArcSetRadius::CalcRepeate(CDC* dc, ViewInf* view, bool impoundingRun,
                                     const COptionForSlice* options, CAnchorData* anchors) {
    if (!isBound() || IsSettingNormal() != SettingCheck::Ok) return nullptr;
    // An impounding run leaves the stored results alone; its child grids go to impoundingChildren_
    // below.
    if (!impoundingRun) arcCase_->ClearOldResult();
    interrupted = false;
    CRepMesh::SetContourRightup(case_->ground(conditions_)->IsRightUpper());

    CRepeateKey& key = arcCase_->resultKey;
    // A single loading mode dictates which results are displayed; with Both, the present choice
    // stays.
    if (key.GetQuake() != LoadingMode::Both) key.display.seismic = hasSeismic(key.GetQuake());
    case_->SetRepSlideFace(nullptr);
    // Made after the slide face is cleared and before the key's parameters and the search change
    // the case, so that none of those changes is in the state it keeps.
    const ScopedValue restoreCase(*case_);
    if (!impoundingRun) key.SetParamToCase(case_);

    const auto engine = [&](CArcSetRadius& setting, bool withContours) {
        return setting.CalcRepeateEngine(dc, view, withContours, impoundingRun, options, anchors);
    };
    std::unique_ptr<CRepMesh> grid(engine(*this, true));
    // The tracker starts from this pointer, while the local one still owns the grid.
    resultMesh_ = grid.get();
    ChildGrids children;
    // Tracking needs a complete grid, so a cancelled search keeps its partial grid but gets no
    // children.
    if (grid && grid->Succeed() && grid->IsParfect() && !interrupted && tracking.isOn()) {
        MinimumTracker tracker(*this, engine);
        const SearchOutcome outcome = tracker.run();
        interrupted = outcome == SearchOutcome::Cancelled;
        if (outcome == SearchOutcome::BelowBottomLimit) {
            // A child that goes below the bottom limit discards the first grid too, and the result
            // is null without children. A cancelled tracking keeps both the grid and the children
            // made so far.
            grid.reset();
        } else {
            children = tracker.takeChildren();
        }
    }

    resultMesh_ = grid.release();
    if (impoundingRun) {
        impoundingChildren_ = std::move(children);
    } else {
        arcCase_->SetResultMesh(resultMesh_);
        arcCase_->SetChildReps(children.release());
    }
    return resultMesh_;
}

CRepMesh* CArcSetRadius::CalcRepeateEngine(CDC* dc, ViewInf* view, bool withContours, bool impoundingRun,
                                           const COptionForSlice* options, CAnchorData* anchors) {
    if (!isBound()) return nullptr;
    const bool optionsApply = impoundingRun && options && options->enabled == 1;
    const SearchJob job{.analysisCase = *case_,
                        .conditions = *conditions_,
                        .arcCase = *arcCase_,
                        .list = *list_,
                        .ground = *case_->ground(conditions_),
                        .impoundingRun = impoundingRun,
                        .options = optionsApply ? options : nullptr,
                        .anchors = anchors};

    auto grid = std::make_unique<CRepMesh>();
    grid->SetParfect(true);
    resultMesh_ = grid.get();  // already now, for a host that repaints during the search
    CreateResultPoint(grid.get());

    // The temporary search, with its progress dialog, ends with this statement; job must outlive
    // it, as the screen and the evaluator refer to it.
    const SearchOutcome outcome = GridSearch(job, *this, dc, view).run(*grid);
    if (outcome == SearchOutcome::BelowBottomLimit) {
        grid.reset();
    } else if (outcome == SearchOutcome::Cancelled) {
        // MinimumTracker::search reads this flag to tell a cancelled child from a finished one.
        interrupted = true;
        grid->SetParfect(false);
    } else if (withContours) {
        grid->CreateContour(key_);
    } else {
        // Taken by the half-pitch child, the one grid searched without contours.
        grid->MovTypicalFromResarray(key_);
    }
    // After a reset this stores null, replacing the pointer to the destroyed grid.
    resultMesh_ = grid.release();
    return resultMesh_;
}

}  // namespace oru
