#pragma once

#include "examples/host/analysis.h"
#include "orucalc/arc_case.h"
#include "orucalc/repeat_list.h"
#include "orucalc/result_grid.h"

namespace oru::host {

/// The search for the governing circle of a section's grid.
class CircleSearch : public Analysis {
public:
    explicit CircleSearch(Section& section);

    void run(Report& report) override;
    Extent extent() const override;
    void draw(CDC& dc, ViewInf& view) override;
    bool exportTo(CDxfSave& writer, ViewInf& view) override;

private:
    void addSetting(const SearchGrid& grid);
    void takeConditionsFromCase();
    /// The listed circle with the smallest safety factor.
    CRepMeshPoint& governingCircle(bool seismic) const;
    void show(CRepMeshPoint& circle);

    CArcCase arcCase_;
    CRepeatList settings_;
};

}  // namespace oru::host
