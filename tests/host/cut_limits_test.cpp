// The most boundaries that a cut makes, as the host meets them: it calculates all of a section, or refuses
// it at once.

#include <gmock/gmock.h>

#include <algorithm>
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

/// A search on level ground at y = 10 over two strata 20 m wide, the left one heavier, about centres at
/// (20, 15) and (21, 15) with radii 12 and 13. The circle (20, 15) of radius 13 leaves the ground at x = 8
/// and 32, and is a vertex at its lowest point, x = 20, where the strata meet; its cut counts these 3
/// boundaries and ceil(12 / spacing) for each half of its chord. Each stratum's top has `topPoints` points.
toml::table levelSearch(double sliceWidth, int topPoints = 2) {
    toml::array ground;
    toml::array strata;
    for (const double left : {0.0, 20.0}) {
        toml::array polygon;
        for (int i = 0; i < topPoints; ++i)
            polygon.push_back(toml::array{left + 20.0 * i / (topPoints - 1), 10.0});
        for (int i = left == 0 ? 0 : 1; i < topPoints; ++i) ground.push_back(*polygon.get(i));
        polygon.push_back(toml::array{left + 20, 0.0});
        polygon.push_back(toml::array{left, 0.0});
        strata.push_back(toml::table{{"name", left == 0 ? "left" : "right"},
                                     {"polygon", polygon},
                                     {"unit_weight", 20.0 - left / 10},
                                     {"c", 10.0},
                                     {"phi", 20.0}});
    }
    return toml::table{{"ground", ground},
                       {"stratum", strata},
                       {"case", toml::table{{"method", 5}, {"slice_width", sliceWidth}, {"rounding", false}}},
                       {"search", toml::table{{"x", toml::array{20.0, 21.0, 1.0}},
                                              {"y", toml::array{15.0, 15.0, 1.0}},
                                              {"radius", toml::array{12.0, 13.0, 1.0}}}}};
}

/// A surveyed hillside `width` m wide that rises 12 % of it over its middle two fifths: 300 points with
/// ±0.1 m of noise, and strata down to interfaces parallel to the ground at 2, 8 and 20 m (as many as
/// `strata` asks for), each of 300 points, over a bottom at a fifth of the width below the foot. The
/// centres stand 60 to 90 m above the middle of the slope, the radii run from 20 to 150 m by 10 m.
toml::table surveyedHillside(double width, int strata, double sliceWidth) {
    constexpr int kPoints = 300;
    const double height = 0.12 * width;
    const auto heightAt = [&](double x) {
        const double t = std::clamp((x / width - 0.3) / 0.4, 0.0, 1.0);
        return height * t * t * (3 - 2 * t);
    };
    const auto line = [&](double depth) {
        toml::array points;
        for (int i = 0; i < kPoints; ++i) {
            const double x = width * i / (kPoints - 1);
            points.push_back(toml::array{x, heightAt(x) + 0.1 * std::sin(7.3 * i * i) - depth});
        }
        return points;
    };
    const double depths[] = {0, 2, 8, 20};
    toml::array layers;
    for (int k = 0; k < strata; ++k) {
        toml::array polygon = line(depths[k]);
        if (k + 1 < strata) {
            toml::array below = line(depths[k + 1]);
            for (int i = kPoints - 1; i >= 0; --i) polygon.push_back(*below.get(i));
        } else {
            polygon.push_back(toml::array{width, -0.2 * width});
            polygon.push_back(toml::array{0.0, -0.2 * width});
        }
        layers.push_back(toml::table{{"name", format("layer %d", k + 1).c_str()},
                                     {"polygon", polygon},
                                     {"unit_weight", 18.0 + k},
                                     {"c", 5.0 + 10 * k},
                                     {"phi", 25.0 + 3 * k}});
    }
    const double middle = width / 2;
    return toml::table{
        {"ground", line(0)},
        {"stratum", layers},
        {"case", toml::table{{"method", 5}, {"slice_width", sliceWidth}}},
        {"search", toml::table{{"x", toml::array{middle - 20, middle + 20, 20.0}},
                               {"y", toml::array{heightAt(middle) + 60, heightAt(middle) + 90, 10.0}},
                               {"radius", toml::array{20.0, 150.0, 10.0}}}}};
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

TEST(CutLimit, ASearchIsRefusedForACircleThatNeedsTooManyWithItsCountAndWhatToChange) {
    const struct {
        const char* what;
        toml::table section;
        const char* refusal;
    } searches[] = {
        // 3 + 2 * ceil(10,909.09) at 1.1 mm.
        {"regular boundaries", levelSearch(0.0011),
         "case.slice_width: the circle about (20.000, 15.000) of radius 13.000 would be cut at 21823 "
         "boundaries, and a cut makes at most 20000\n"},
        // Points 1.1 mm apart, of which the 21,818 between x = 8 and 32 lie in the mass at any width.
        {"points of the strata", levelSearch(1.0, 18182), "search.radius: the circle about (20.000, 15.000)"},
    };
    for (const auto& [what, section, refusal] : searches) {
        SCOPED_TRACE(what);
        const Outcome result = runHost(section);
        EXPECT_EQ(result.status, 1);
        EXPECT_EQ(result.output, "");
        EXPECT_THAT(result.errors, HasSubstr(refusal));
        EXPECT_EQ(result.errors.find('\n'), result.errors.size() - 1);
    }
}

TEST(CutLimit, ASearchWhoseCirclesAllFitIsCalculatedWhole) {
    // 3 + 2 * ceil(12 / 1.21 mm) = 19,839 for the widest circle: a bound over the whole grid said more.
    const Outcome fitting = runHost(levelSearch(0.00121));
    ASSERT_EQ(fitting.status, 0) << fitting.errors;
    EXPECT_EQ(fitting["circles"], 4);

    // A circle spans a fraction of a surveyed hillside's points, and the interface at 20 m parts no circle
    // that the three strata above it do not: the circles are those of the three, at the finest of the
    // usual slice widths.
    for (const double width : {500.0, 2000.0}) {
        SCOPED_TRACE(width);
        const Outcome three = runHost(surveyedHillside(width, 3, 0.5));
        const Outcome four = runHost(surveyedHillside(width, 4, 0.5));
        ASSERT_EQ(three.status, 0) << three.errors;
        ASSERT_EQ(four.status, 0) << four.errors;
        EXPECT_EQ(four["circles"], three["circles"]);
    }
}

}  // namespace
}  // namespace oru::test
