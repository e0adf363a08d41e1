#pragma once

#include "orucalc/arc_case.h"
#include "orucalc/arc_set_pass.h"
#include "orucalc/repeat_list.h"
#include "orucalc/result_grid.h"
#include "support/test_section.h"

namespace oru::test {

/// A section with the setting list and the arc case of a search:
///
///     TestSearch search(TestSection::slope());
///     search.use<CArcSetRadius>({20, 24, 2}, {18, 22, 2}).range = {18, 24, 1};
///     const CRepMesh* grid = search.run();
class TestSearch {
public:
    TestSection section;
    CRepeatList list;
    CArcCase arcCase;

    explicit TestSearch(TestSection searched);

    /// Adds a setting with that centre grid and switches it on.
    template <class Setting>
    Setting& use(const GridAxis& x, const GridAxis& y) {
        return use(std::make_unique<Setting>(), x, y);
    }
    template <class Setting>
    Setting& use(std::unique_ptr<Setting> setting, const GridAxis& x, const GridAxis& y) {
        setting->centres.x = x;
        setting->centres.y = y;
        setting->set_flag_by_poly();
        return static_cast<Setting&>(switchOn(std::move(setting)));
    }
    /// Adds a pass or not-pass line and switches it on.
    CArcNotLine& line(SettingKind kind, const CShape& points);

    /// The active setting, bound for a search.
    CArcSetRadius& setting();
    /// An ordinary search by that setting.
    CRepMesh* run(CDC* dc = nullptr, ViewInf* view = nullptr);
    /// What the key admits of the current result.
    CPtrArray<CRepMeshPoint> results();
    /// The first of them with the smallest safety factor; null for none.
    CRepMeshPoint* governing();

private:
    CArcSet& switchOn(std::unique_ptr<CArcSet> element);
};

}  // namespace oru::test
