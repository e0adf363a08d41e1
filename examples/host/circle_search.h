#pragma once

#include "examples/host/analysis.h"
#include "orucalc/arc_case.h"
#include "orucalc/repeat_list.h"
#include "orucalc/result_grid.h"

namespace oru::host {

/// The radius setting that searches a section's grid of centres and radii.
std::unique_ptr<CArcSetRadius> radiusSettingOf(const SearchGrid& grid);

/// The search for the governing circle of a section's grid.
class CircleSearch : public Analysis {
public:
    explicit CircleSearch(Section& section);

    CArcCase& arcCase() { return arcCase_; }
    CRepeatList& settings() { return settings_; }

    /// Runs the active setting, and leaves the grid as it comes; null when the setting is unusable.
    CRepMesh* search();
    /// Whether the last search ran to its end. Cancelled while tracking, it leaves its first grid finished
    /// and only the child grid then being searched unfinished.
    bool searchedWhole() const;
    void run(Report& report) override;
    /// Lists, reports and contours the last run's circles as the result key now asks; may raise a Failure.
    void review(Report& report);
    void discardResult() override;
    Extent extent() const override;
    void draw(CDC& dc, ViewInf& view) override;
    bool exportTo(CDxfSave& writer, ViewInf& view) override;
    /// The colour bar of the grid with its levels, and the governing circles of both loadings, told apart.
    void drawKey(CDC& dc, ViewInf& view) const override;

private:
    void addSetting(const SearchGrid& grid);
    void takeConditionsFromCase();
    /// The listed circle with the smallest safety factor.
    CRepMeshPoint& governingCircle(bool seismic) const;
    void fitGradation();
    void drawListedCircles(CDC& dc, ViewInf& view) const;

    CArcCase arcCase_;
    CRepeatList settings_;
    decltype(Gradation::levels) fittedLevels_ = GridDisplay().fsGradation.levels;
    bool drawn_ = false;
};

}  // namespace oru::host
