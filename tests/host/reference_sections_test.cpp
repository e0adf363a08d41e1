// The problems from the literature in examples/sections, through the example host.

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "host/run_host.h"
#include "model/values/text_values.h"
#include "platform/base/file.h"
#include "support/test_files.h"

namespace oru::test {
namespace {

/// A row of expected.csv.
struct Reference {
    // The members stand in the order of the file's columns, which the reader below relies on.
    CString section, method, quantity, converged, published;

    friend std::ostream& operator<<(std::ostream& out, const Reference& row) {
        return out << row.section << " by method " << row.method;
    }
};

std::vector<Reference> references() {
    // The first line is not a row, so rows[i] comes from lines[i + 1], and the file must have at
    // least that line.
    const auto lines = CFile::read(examplePath("expected.csv")).value().lines();
    std::vector<Reference> rows(lines.size() - 1);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        std::istringstream line(lines[i + 1]);
        auto& [section, method, quantity, converged, published] = rows[i];
        // The line is cut at every comma, so no value may contain one. A line that ends early
        // leaves its later fields empty.
        for (CString* field : {&section, &method, &quantity, &converged, &published})
            std::getline(line, *field, ',');
    }
    return rows;
}

// A key that the section lacks gives a false view and is passed over. ref<double>() needs a node
// that is already a float, so the examples must write 10.0, not 10, for a coordinate turned here.
void negate(toml::node_view<toml::node> number) {
    if (number) number.ref<double>() *= -1;
}

void mirrorPoints(toml::node_view<toml::node> points) {
    if (!points) return;
    // A change of sign alone would leave the line running from right to left, which a ground may
    // not do, so the order turns too: (0, 0), (20, 10) becomes (-20, 10), (0, 0).
    toml::array reversed;
    for (const toml::node& point : *points.as_array()) {
        reversed.insert(reversed.begin(), *point.as_array());
        negate(toml::node_view(reversed[0])[0]);
    }
    *points.as_array() = reversed;
}

// Works on its own copy of the section. Only the keys named here are turned, so an example that
// holds an x under another key needs that key added, or its two runs would describe different
// slopes.
toml::table mirrored(toml::table section) {
    for (const char* line : {"ground", "water", "slip.points"}) mirrorPoints(section.at_path(line));
    for (toml::node& stratum : *section["stratum"].as_array()) mirrorPoints(stratum.at_path("polygon"));
    negate(section.at_path("slip.circle.x"));
    if (toml::array* rows = section.at_path("anchors.row").as_array()) {
        for (toml::node& row : *rows) negate(row.at_path("head[0]"));
    }
    // The range is first, last and step: [28, 40, 2] becomes [-40, -28, 2]. Without the swap it
    // would run downwards; the step keeps its sign.
    if (const auto x = section.at_path("search.x")) {
        std::swap(x[0].ref<double>(), x[1].ref<double>());
        negate(x[0]);
        negate(x[1]);
    }
    return section;
}

class ReferenceSection : public testing::TestWithParam<Reference> {};

TEST_P(ReferenceSection, MatchesTheLiteratureFacingEitherWay) {
    const Reference& row = GetParam();
    for (const toml::table& section : {example(row.section), mirrored(example(row.section))}) {
        const Outcome result = runHost(section, "--method " + row.method);
        ASSERT_EQ(result.status, 0) << result.errors;
        // Dividing makes the tolerance relative: 0.3 % of the converged value, or 0.0045 at 1.5. A
        // key missing from the output gives NaN, which fails too.
        EXPECT_NEAR(result[row.quantity] / parseNumber(row.converged).value(), 1, 0.003);
        // A published field that is no number drops only this check.
        if (const auto published = parseNumber(row.published)) {
            EXPECT_NEAR(result[row.quantity] / *published, 1, 0.01);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Expected, ReferenceSection, testing::ValuesIn(references()));

TEST(Search, ItsGoverningCircleGivesTheSameFactorOnItsOwnAndAValidDxfFile) {
    const TemporaryFolder folder;
    toml::table section = example("seismic-search.toml");
    section["search"].as_table()->insert_or_assign("radius", toml::array{14.2, 24.2, 2.0});
    const Outcome search = runHost(section, format("--dxf '%s'", folder.path("a.dxf")));
    ASSERT_EQ(search.status, 0) << search.errors;

    const Outcome audit =
        runCommand(format("'%s' '%s'", sourcePath("tests/host/audit_dxf.py"), folder.path("a.dxf")));
    ASSERT_EQ(audit.status, 0) << audit.output << audit.errors;
    EXPECT_GE(audit["SECTION"], 4) << "the ground and three strata";
    EXPECT_EQ(audit["SLIP_LINES"], 1);
    EXPECT_GE(audit["CENTRE_GRID"], 13 + 17);
    EXPECT_GT(audit["CONTOURS"], 0);

    // The printed centre and radius go back in as a given slip, so the output must carry enough
    // digits for exactly the same fs to come out.
    const toml::table circle{{"x", search["centre[0]"]}, {"y", search["centre[1]"]}, {"r", search["radius"]}};
    section.erase("search");
    section.insert("slip", toml::table{{"circle", circle}});
    const Outcome given = runHost(section);
    EXPECT_EQ(given["fs"], search["fs"]);
    EXPECT_NEAR(given["required_force"], search["required_force"], 0.02);
}

TEST(Search, RefusesAMethodWhoseDataTheSectionLacks) {
    const Outcome result = runHost(example("seismic-search.toml"), "--method 7");  // needs a crown crack
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.errors.find("method 7 needs a crack at the head of the slip"), CString::npos)
        << result.errors;
}

TEST(Calculations, ThatCannotGiveAMethodItsDataNameWhatItLacks) {
    const struct {
        const char* section;
        int method;
        const char* message;
    } refusals[] = {
        {"anchored.toml", 8, "method 8 needs a crack at the head of the slip"},
        {"staged-cut.toml", 4, "method 4 needs a slip surface of an arc and a straight part"},
        {"staged-cut.toml", 19, "method 19 needs the centre of its moments, which the anchor calculation"},
        {"homogeneous-search.toml", 4, "method 4 needs a slip surface of an arc and a straight part"},
        {"homogeneous-search.toml", 20, "method 20 needs the centre of its moments, which the search"},
        {"rainfall.toml", 19,
         "method 19 needs the centre of its moments, which the calculation of each hour"},
    };
    for (const auto& [section, method, message] : refusals) {
        SCOPED_TRACE(section);
        const Outcome result = runHost(examplePath(section), format("--method %d", method));
        EXPECT_EQ(result.status, 1);
        // The refusal must come before any result is printed.
        EXPECT_EQ(result.output, "");
        EXPECT_NE(result.errors.find(message), CString::npos) << result.errors;
    }
}

}  // namespace
}  // namespace oru::test
