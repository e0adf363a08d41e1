// The most boundaries that a cut makes, as the host meets them: it calculates all of a section, or refuses
// it at once.

#include <gmock/gmock.h>

#include <cmath>
#include <sstream>

#include "examples/host/analysis.h"
#include "examples/host/failure.h"
#include "host/run_host.h"
#include "orucalc/slice_list.h"
#include "support/test_files.h"

namespace oru::test {
namespace {

using testing::HasSubstr;

toml::table withCase(toml::table section, double sliceWidth) {
    toml::table& analysisCase = *section["case"].as_table();
    analysisCase.insert_or_assign("slice_width", sliceWidth);
    analysisCase.insert_or_assign("rounding", false);
    return section;
}

/// The dry circle, about (120, 90) with r 80, given as so many points along its lower half.
toml::table dryCircleAsPoints(int count) {
    toml::array points;
    for (int i = 0; i < count; ++i) {
        const double angle = M_PI * (1 + static_cast<double>(i) / (count - 1));
        points.push_back(toml::array{120 + 80 * std::cos(angle), 90 + 80 * std::sin(angle)});
    }
    toml::table section = withCase(example("dry-circle.toml"), 2.0);
    section.insert_or_assign("slip", toml::table{{"points", points}});
    return section;
}

/// The homogeneous search on a coarser grid, quick enough at a slice width of millimetres.
toml::table smallSearch(double sliceWidth) {
    toml::table section = withCase(example("homogeneous-search.toml"), sliceWidth);
    toml::table& search = *section["search"].as_table();
    search.insert_or_assign("x", toml::array{23.0, 43.0, 5.0});
    search.insert_or_assign("y", toml::array{42.0, 62.0, 5.0});
    search.insert_or_assign("radius", toml::array{10.05, 41.05, 2.0});
    return section;
}

/// The staged cut on a circle whose final part fits at 1 mm, where the part under the first, higher
/// stage ground is longer and does not.
toml::table stagedCircle() {
    toml::table section = withCase(example("staged-cut.toml"), 0.001);
    section.insert_or_assign("slip",
                             toml::table{{"circle", toml::table{{"x", 2.0}, {"y", 22.0}, {"r", 22.0}}}});
    return section;
}

/// The staged cut on a circle that the bench of the first stage divides: its lower part, 8.5 m wide, needs
/// some 28,300 boundaries at 0.3 mm, its upper part, 3.3 m wide, some 11,100. The stage takes the part of
/// least factor, and took the upper one's as the least of both.
toml::table dividedStageCircle() {
    toml::table section = withCase(example("staged-cut.toml"), 0.0003);
    section.insert_or_assign("slip",
                             toml::table{{"circle", toml::table{{"x", -7.96}, {"y", 34.21}, {"r", 33.71}}}});
    return section;
}

/// Where the host's own steps refuse a section: "read" when reading it raises `message`, so that no analysis
/// is built; "hours" when a storm raises it once its hours' water lines are known, having reported nothing.
struct Refusal {
    CString stage;
    CString message;
};

Refusal refusalOf(const toml::table& table) {
    const KeptSectionSettings kept;
    const TemporaryFolder folder;
    const CString path = folder.write("section.toml", (std::ostringstream() << table).str());
    std::optional<host::Section> section;
    try {
        section = host::readSection(path, std::nullopt);
    } catch (const host::Failure& failure) {
        return {"read", failure.what()};
    }
    if (!section->storm) return {"none", ""};
    host::Report report;
    try {
        host::rainfall(*section)->run(report);
    } catch (const host::Failure& failure) {
        return {report.text().empty() ? "hours" : "after a result", failure.what()};
    }
    return {"none", ""};
}

TEST(CutLimit, WhatTheLibraryWouldNotCutIsRefusedAtOnceInALineThatNamesTheKeyAndTheLimit) {
    const struct {
        const char* what;
        toml::table section;
        const char* key;
    } refusals[] = {
        // An arc of about 113 m at 5 mm needs some 22,600 boundaries.
        {"circle", withCase(example("dry-circle.toml"), 0.005), "case.slice_width:"},
        {"38,000 points", dryCircleAsPoints(38000), "slip.points:"},
        {"200,000 points", dryCircleAsPoints(200000), "slip.points:"},
        // A circle across the 50 m of strata at 1 mm needs 50,000; it used to drop such circles silently.
        {"search", withCase(example("homogeneous-search.toml"), 0.001), "case.slice_width:"},
        {"anchors", withCase(example("anchored.toml"), 0.001), "case.slice_width:"},
        {"rainfall", withCase(example("rainfall.toml"), 0.001), "case.slice_width:"},
        {"a stage of the cut", stagedCircle(), "case.slice_width:"},
        {"a part of a divided stage", dividedStageCircle(), "case.slice_width:"},
        // The storm's circle fits at this width with the section's water line, but not with the first
        // hour's, whose points over the slope part the arc further.
        {"an hour of the storm", withCase(example("rainfall.toml"), 0.001309), "case.slice_width:"},
    };
    const CString limit = format("at most %d", CSliceList::kMostBoundaries);
    for (const auto& [what, section, key] : refusals) {
        SCOPED_TRACE(what);
        const Outcome result = runHost(section);
        EXPECT_EQ(result.status, 1);
        EXPECT_EQ(result.output, "");
        EXPECT_THAT(result.errors, testing::AllOf(HasSubstr(key), HasSubstr(limit)));
        EXPECT_EQ(result.errors.find('\n'), result.errors.size() - 1);
        // The count comes before the checks, which take minutes over 200,000 points: the section is refused
        // as it is read, or a storm before it calculates anything.
        const Refusal refusal = refusalOf(section);
        EXPECT_EQ(refusal.stage, what == std::string_view("an hour of the storm") ? "hours" : "read");
        EXPECT_THAT(result.errors, HasSubstr(refusal.message));
    }
}

TEST(CutLimit, WhatItAcceptsIsCalculatedWhole) {
    // The dry circle at 6 mm fits, and gives the factor of a coarse cut (2.0758 at 2 m, 2.0756 at 10 cm).
    const Outcome fine = runHost(withCase(example("dry-circle.toml"), 0.006));
    ASSERT_EQ(fine.status, 0) << fine.errors;
    EXPECT_NEAR(fine["fs"], 2.0756, 0.0001);
    EXPECT_GT(fine["slices"], 18000);

    // The finest width that the search accepts, 50 m / 0.0026 m with room for the other boundaries, still
    // cuts every circle that a coarse width does.
    const Outcome coarse = runHost(smallSearch(1.0));
    const Outcome finest = runHost(smallSearch(0.0026));
    ASSERT_EQ(finest.status, 0) << finest.errors;
    EXPECT_GT(coarse["circles"], 60);
    EXPECT_EQ(finest["circles"], coarse["circles"]);

    // Lines of many points do not make an ordinary search too fine: a stratum whose bottom is given by
    // 200 points and a water line of 200 points below the strata part no circle, so the search gives
    // what it gives without them.
    toml::table surveyed = smallSearch(1.0);
    toml::array bottom;
    toml::array water;
    for (int i = 0; i <= 200; ++i) {
        bottom.push_back(toml::array{70.0 - 0.25 * i, 20.0});
        water.push_back(toml::array{20.0 + 0.25 * i, 19.0});
    }
    toml::array& polygon = *(*surveyed["stratum"].as_array())[0].as_table()->get_as<toml::array>("polygon");
    polygon.erase(polygon.end() - 2, polygon.end());
    for (const toml::node& point : bottom) polygon.push_back(point);
    surveyed.insert_or_assign("water", water);
    const Outcome dense = runHost(surveyed);
    ASSERT_EQ(dense.status, 0) << dense.errors;
    for (const char* key : {"fs", "circles", "radius"}) EXPECT_EQ(dense[key], coarse[key]) << key;

    // A straight surface is parted at its own points only, at any width.
    const auto wedge = [](double sliceWidth) {
        toml::table section = withCase(example("staged-cut.toml"), sliceWidth);
        for (const char* table : {"anchors", "cut"}) section.erase(table);
        return runHost(section);
    };
    const Outcome straight = wedge(1e-9);
    ASSERT_EQ(straight.status, 0) << straight.errors;
    EXPECT_EQ(straight["slices"], wedge(1.0)["slices"]);
    EXPECT_EQ(straight["fs"], wedge(1.0)["fs"]);
}

}  // namespace
}  // namespace oru::test
