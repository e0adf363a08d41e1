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

TEST(SearchKey, GivesEachLevelBesideItsColourAndTellsBothGoverningCirclesApart) {
    toml::table file = example("seismic-search.toml");
    toml::table& grid = *file["search"].as_table();
    grid.insert_or_assign("x", toml::array{28.0, 40.0, 2.0});
    grid.insert_or_assign("y", toml::array{38.0, 54.0, 2.0});
    grid.insert_or_assign("radius", toml::array{12.2, 30.2, 1.0});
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

}  // namespace
}  // namespace oru::test
