#pragma once

#include <gmock/gmock.h>

#include "examples/host/head_field.h"
#include "orucalc/perco_driver.h"
#include "support/test_files.h"
#include "support/test_search.h"

namespace oru::test {

/// A section with a seepage driver bound to it. Unless it has a slip face, it is searched.
class SeepageRun : public TestSearch {
public:
    CPercoDriver driver;
    TemporaryFolder folder;
    host::SeepageFiles files = host::SeepageFiles::at(folder.path("run"));

    explicit SeepageRun(TestSection studied) : TestSearch(std::move(studied)) {
        section.theCase.searchesCircles = !section.theCase.slipFace(&section.list);
        bind(driver);
    }

    void bind(CPercoDriver& bound) { bound.SetOrudata(&section.list, &section.theCase, &arcCase, &list); }

    /// Writes the result files of a total head, and reads all but the water lines back.
    void solve(std::vector<double> times, std::function<double(const CDPoint&, double)> totalHead) {
        driver.m_nHeader[CPercoDriver::kOutputTimeCount] = countOf(times);
        const host::HeadField field{.ground = CShape(section.ground().points()),
                                    .bottom = section.ground().GetPolyArray()->Bottom().y,
                                    .times = std::move(times),
                                    .totalHead = std::move(totalHead)};
        ASSERT_TRUE(field.write(files));
        ASSERT_TRUE(driver.Load_nelm(files.elements));
        ASSERT_TRUE(driver.Load_nSFD(files.header));
        ASSERT_TRUE(driver.Load_nSFR(files.steps));
    }

    /// One step for each level of still water, whose time is that level.
    void solveStillWater(std::vector<double> levels) {
        solve(std::move(levels), [](const CDPoint&, double level) { return level; });
        driver.CreateWaterline_AllTime();
    }
};

inline void expectPoints(const CShape& shape, const std::vector<CDPoint>& points) {
    EXPECT_EQ(shape.points(), points);
}

}  // namespace oru::test
