// The key that a search's picture draws beside its grid.

#include <gmock/gmock.h>

#include <sstream>

#include "examples/host/circle_search.h"
#include "host/run_host.h"
#include "model/values/text_values.h"
#include "support/recorders.h"
#include "support/test_files.h"

namespace oru::test {
namespace {

/// The seismic search on a coarser grid, whose rows of centres are `rows`.
toml::table seismicSearch(toml::array rows) {
    toml::table file = example("seismic-search.toml");
    toml::table& grid = *file["search"].as_table();
    grid.insert_or_assign("x", toml::array{28.0, 40.0, 2.0});
    grid.insert_or_assign("y", std::move(rows));
    grid.insert_or_assign("radius", toml::array{12.2, 30.2, 1.0});
    return file;
}

TEST(SearchKey, GivesEachLevelBesideItsColourAndTellsBothGoverningCirclesApart) {
    const KeptSectionSettings kept;
    const toml::table file = seismicSearch(toml::array{38.0, 54.0, 2.0});
    const TemporaryFolder folder;
    host::Section section =
        host::readSection(folder.write("a.toml", (std::ostringstream() << file).str()), std::nullopt);
    host::CircleSearch search(section);
    host::Report report;
    search.run(report);
    const toml::table results = toml::parse(report.text());

    RecordingDC dc;
    ViewInf view(&dc, search.extent(), {1280, 800}, {60, 70});
    search.drawKey(dc, view);

    // The bar is shaded a row at a time; each level is written level with the row of its own colour, its
    // text's foot half a line of 14 below that row.
    const Gradation& gradation = search.arcCase().resultKey.display.gradation();
    for (int i = 0; i < Gradation::kLevels; ++i) {
        SCOPED_TRACE(i);
        const CString level = fixedText(gradation.levels[i], 2);
        const auto text = std::ranges::find(dc.texts, level, &RecordingDC::Text::text);
        ASSERT_NE(text, dc.texts.end());
        const auto row = std::ranges::find_if(dc.lines, [&](const RecordingDC::Figure& line) {
            return line.points.size() == 2 && line.points[0].y == line.points[1].y &&
                   std::abs(line.points[0].y - (text->at.y - 7)) <= 1 &&
                   line.pen.colour == gradation.colours[i];
        });
        EXPECT_NE(row, dc.lines.end());
    }

    // Each circle is named by its loading and factor, as the report gives them.
    for (const char* key : {"fs", "fs_seismic"}) {
        const CString factor = format("%s = %s:", key, fixedText(*results[key].value<double>(), 3));
        EXPECT_TRUE(std::ranges::any_of(dc.texts, [&](const auto& text) {
            return text.text.starts_with(factor);
        })) << factor;
    }
    // The grid draws the seismic circle in solid red; the normal one is drawn here, dashed, as its sample is.
    const auto dashedBlue = [](const RecordingDC::Figure& line) {
        return line.pen.style == Pen::Style::Dash && line.pen.colour == kBlue;
    };
    EXPECT_EQ(std::ranges::count_if(
                  dc.lines, [&](const auto& line) { return dashedBlue(line) && line.points.size() > 2; }),
              1);
    EXPECT_EQ(std::ranges::count_if(
                  dc.lines, [&](const auto& line) { return dashedBlue(line) && line.points.size() == 2; }),
              1);
}

// A slope that falls to the right, and the grid of centres over its toe, where the section ends.
constexpr const char* kGridAtTheRightEnd = R"(
ground = [[20, 35], [40, 35], [60, 25], [66, 25]]
stratum = [{ name = "a", polygon = [[20, 35], [40, 35], [60, 25], [66, 25], [66, 20], [20, 20]], unit_weight = 19.5, c = 7.2, phi = 20 }]
case = { method = 5, slice_width = 0.5, kh = 0.15 }
search = { x = [50, 66, 2], y = [38, 54, 2], radius = [12.2, 30.2, 1] }
)";

TEST(SearchKey, KeepsWithinThePictureAndGivesEachLevelALine) {
    const KeptSectionSettings kept;
    const struct {
        const char* what;
        CString file;
    } sections[] = {
        {"a grid at the right end of the picture", kGridAtTheRightEnd},
        {"a grid of one row", (std::ostringstream() << seismicSearch(toml::array{44.0, 44.0, 1.0})).str()}};

    const TemporaryFolder folder;
    constexpr int kWidth = 1400;
    for (const auto& [what, file] : sections) {
        SCOPED_TRACE(what);
        host::Section section = host::readSection(folder.write("a.toml", file), std::nullopt);
        host::CircleSearch search(section);
        host::Report report;
        search.run(report);
        RecordingDC dc;
        ViewInf view(&dc, search.extent(), {kWidth, 900}, {60, 70});
        search.drawKey(dc, view);

        ASSERT_EQ(dc.texts.size(), 1 + Gradation::kLevels + 2);  // the heading, the levels, both circles
        for (const RecordingDC::Text& text : dc.texts) {
            SCOPED_TRACE(text.text);
            const int left = text.align.horizontal == TextAlign::Right    ? text.at.x - text.width
                             : text.align.horizontal == TextAlign::Centre ? text.at.x - text.width / 2
                                                                          : text.at.x;
            EXPECT_GE(left, 0);
            EXPECT_LE(left + text.width, kWidth);
        }
        // Top to bottom, a line of text apart at least.
        const Gradation& gradation = search.arcCase().resultKey.display.gradation();
        std::optional<int> above;
        for (const double level : gradation.levels) {
            const auto text = std::ranges::find(dc.texts, fixedText(level, 2), &RecordingDC::Text::text);
            ASSERT_NE(text, dc.texts.end());
            if (above) {
                EXPECT_GE(text->at.y - *above, text->font.height) << text->text;
            }
            above = text->at.y;
        }
    }
}

}  // namespace
}  // namespace oru::test
