#include <gmock/gmock.h>

#include <filesystem>
#include <sstream>

#include "host/run_host.h"
#include "support/test_files.h"

namespace oru::test {
namespace {

using testing::HasSubstr;

// A wedge of area 50 on a plane at atan(1/2), 22.361 long, under a strip load of 200.
constexpr const char* kWedge = R"(
ground = [[-10, 0], [0, 0], [10, 10], [30, 10]]
stratum = [{ name = "a", polygon = [[-10, -5], [-10, 0], [0, 0], [10, 10], [30, 10], [30, -5]], unit_weight = 20, c = 10, phi = 30 }]
load = [{ from_x = 12, to_x = 16, intensity = 50 }]
case = { method = 0, kh = 0.1 }
slip = { points = [[0, 0], [20, 10]] }
)";

TEST(SectionFile, GivesTheWedgeFormulaAndAPicture) {
    const TemporaryFolder folder;
    const Outcome result =
        runHost(folder.write("a.toml", kWedge), format("--png '%s'", folder.path("a.png")));
    // S = 223.607 + 1073.313 tan 30° = 843.284 and T = 536.656; kh (W + Q) = 120.
    EXPECT_NEAR(result["fs"], 843.284 / 536.656, 0.001);
    EXPECT_NEAR(result["fs_seismic"], (843.284 - 30.984) / (536.656 + 107.331), 0.001);
    EXPECT_NEAR(result["required_force"], 1.2 * 536.656 - 843.284, 0.02);
    EXPECT_TRUE(readFile(folder.path("a.png")).starts_with("\x89PNG"));
}

TEST(SectionFile, WithoutADisplayOnlyARealFaultReachesStandardError) {
    // As in CI: no display, and so no login session that gives a runtime directory.
    const TemporaryFolder folder;
    const auto run = [&] {
        return runCommand(format(
            "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_RUNTIME_DIR "
            "TMPDIR='%s' '%s' '%s' --png '%s'",
            folder.path(), buildPath("bin/oruhost"), folder.write("a.toml", kWedge), folder.path("a.png")));
    };
    const Outcome quiet = run();
    EXPECT_EQ(quiet.status, 0);
    EXPECT_EQ(quiet.errors, "");

    // Qt has made the directory in the temporary folder, and still says when it is unfit for use.
    namespace fs = std::filesystem;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder.path())) {
        if (entry.path().filename().string().starts_with("runtime-"))
            fs::permissions(entry.path(), fs::perms::others_read, fs::perm_options::add);
    }
    const Outcome warned = run();
    EXPECT_EQ(warned.status, 0);
    EXPECT_THAT(warned.errors, HasSubstr("wrong permissions on runtime directory"));
}

TEST(SectionFile, WithoutRoundingEveryPrintedDigitCounts) {
    // The wedge is dry, so the impounded forms must give its formula too, with no seismic correction.
    const TemporaryFolder folder;
    const CString path = folder.write("a.toml", replaceAll(kWedge, "kh = 0.1", "kh = 0.1, rounding = false"));
    for (const char* method : {"--method 0", "--method 1"}) {
        const Outcome result = runHost(path, method);
        EXPECT_NEAR(result["fs"], 843.284 / 536.656, 1e-5) << method;
        EXPECT_NEAR(result["fs_seismic"], (843.284 - 30.984) / (536.656 + 107.331), 1e-5) << method;
    }
}

TEST(SectionFile, ALensInFrontOfTheToeIsNotTheSlidingMass) {
    const TemporaryFolder folder;
    const CString text =
        replaceAll(kWedge, "[[0, 0], [20, 10]]", "[[-6, 0], [-4, -1], [-1, 1], [0, 0], [20, 10]]");
    EXPECT_NEAR(runHost(folder.write("a.toml", text))["fs"], 843.284 / 536.656, 0.001);
}

TEST(SectionFile, AFaultIsOneLineThatNamesTheFileAndTheKey) {
    const struct {
        const char *from, *to, *message;
    } faults[] = {
        {"ground =", "grund =", "grund: unknown key"},
        {"c = 10, ", "", "stratum[1].c: missing"},
        {"phi = 30", "phi = \"30\"", "stratum[1].phi: must be"},
        {"phi = 30", "phi = 90", "stratum[1].phi: must be"},
        {"kh = 0.1", "kh = nan", "case.kh: must be"},
        {"[20, 10]]", "[inf, 10]]", "slip.points: point 2"},
        // Too large a number is refused as that, not as one that is no finite number.
        {"[20, 10]]", "[1e300, 10]]",
         "slip.points: point 2 must be [x, y], two numbers of magnitude at most 1e12"},
        {"c = 10, ", "c = 1e300, ", "stratum[1].c: must be a number from 0 to 1e12"},
        {"[[-10, 0], [0, 0]", "[[1, 0], [0, 0]", "ground: must run from left to right"},
        {"[20, 10]]", "[12, 6], [8, 7], [20, 10]]", "slip.points: must not turn back"},
        {"method = 0", "method = 21", "case.method: must be"},
        {"method = 0", "method = 19", "need a circle"},
        {"method = 0", "method = 4", "method 4 needs a slip surface of an arc and a straight part"},
        {"method = 0", "method = 7", "method 7 needs a crack at the head of the slip"},
        {"method = 0", "method = 10", "method 10 needs the wall of a collapse belt"},
        {"case = { method = 0, kh = 0.1 }\nslip = { points = [[0, 0], [20, 10]] }",
         "case = { method = 9 }\nsearch = { x = [0, 9, 1], y = [9, 9, 1], radius = [1, 9, 1] }",
         "method 9 needs the wall of a collapse belt"},
        {"method = 0", "method = ", "line 5"},
        {"[[0, 0], [20, 10]]", "[[0, 20], [20, 30]]", "slip:"},
        {"[[0, 0], [20, 10]]", "[[0, 0], [10, -9], [20, 10]]", "lies in no stratum"},
        {"[[-10, -5], [-10, 0], [0, 0]", "[[-10, -5], [-10, 10], [0, 10]",
         "stratum[1].polygon: \"a\" rises above the ground from x = -10"},
        {"[30, 10]]\n", "[40, 10]]\n", "ground: runs above every stratum from x = 30"},
        {"slip = { points = [[0, 0], [20, 10]] }", "", "either [slip] or [search]"},
        {"slip = { points = [[0, 0], [20, 10]] }",
         "search = { x = [0, 9, 0], y = [9, 9, 1], radius = [1, 9, 1] }", "search.x"},
        {"slip = { points = [[0, 0], [20, 10]] }",
         "search = { x = [0, 9, 1], y = [9, 9, 1], radius = [-1, 9, 1] }", "search.radius"},
        {"slip = { points = [[0, 0], [20, 10]] }",
         "search = { x = [0, 9, 0.01], y = [9, 20, 0.01], radius = [1, 9, 1e-5] }", "too many"},
        // 9,001 by 11,001 centres are more than a grid holds, whatever the memory.
        {"slip = { points = [[0, 0], [20, 10]] }",
         "search = { x = [0, 9, 0.001], y = [9, 20, 0.001], radius = [1, 9, 1] }",
         "search: 9.9e+07 centres are too many: a grid has at most 4000000"},
        // A trough under the level ground: its weights act on bases that tilt either way and cancel.
        {"case = { method = 0, kh = 0.1 }\nslip = { points = [[0, 0], [20, 10]] }",
         "case = { method = 6 }\nslip = { points = [[-9, 0], [-8, -1], [-2, -1], [-1, 0]] }",
         "no fs: nothing drives the mass downhill"},
        // A pitch that is positive but too fine is not refused as one that is not positive.
        {"slip = { points = [[0, 0], [20, 10]] }",
         "search = { x = [5, 5, 1], y = [9, 9, 1], radius = [1, 500, 0.0001] }", "at most 4,000,000 steps"},
    };
    const TemporaryFolder folder;
    for (const auto& [from, to, message] : faults) {
        SCOPED_TRACE(to);
        const CString path = folder.write("a.toml", replaceAll(kWedge, from, to));
        const Outcome result = runHost(path);
        EXPECT_EQ(result.status, 1);
        EXPECT_EQ(result.output, "");
        EXPECT_THAT(result.errors, testing::AllOf(testing::StartsWith(path), HasSubstr(message)));
        EXPECT_EQ(result.errors.find('\n'), result.errors.size() - 1);
    }
    EXPECT_THAT(runHost(folder.path("none.toml")).errors, HasSubstr("none.toml: cannot be read"));
}

toml::array pointsOf(std::initializer_list<std::pair<double, double>> points) {
    toml::array line;
    for (const auto& [x, y] : points) line.push_back(toml::array{x, y});
    return line;
}

void expectRefusal(const Outcome& result, std::string_view message) {
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.output, "");
    EXPECT_THAT(result.errors, HasSubstr(message));
    EXPECT_EQ(result.errors.find('\n'), result.errors.size() - 1);
}

TEST(SectionFile, AGroundThatIsNotTheTopOfItsStrataIsRefusedWhereTheyPart) {
    // Soil above the slope would count (4.286 in place of 2.076), and strata above the ground unseen.
    toml::table above = example("dry-circle.toml");
    above.at_path("stratum[0].polygon")
        .as_array()
        ->
        operator=(pointsOf({{0, 0}, {180, 0}, {180, 60}, {0, 60}}));
    expectRefusal(runHost(above), "stratum[1].polygon: \"soil 1\" rises above the ground from x = 60");
    toml::table below = example("dry-circle.toml");
    below.at_path("ground").as_array()->operator=(pointsOf({{0, -50}, {180, -50}}));
    expectRefusal(runHost(below), "stratum[1].polygon: \"soil 1\" rises above the ground from x = 0");
    // Raised by 0.02 at x = 60, the ground lies 0.01 above the soil's top at x = 30.
    toml::table raised = example("dry-circle.toml");
    raised.at_path("ground").as_array()->operator=(pointsOf({{0, 60}, {60, 60.02}, {140, 20}, {180, 20}}));
    expectRefusal(runHost(raised), "ground: runs above every stratum from x = 30\n");

    // The grounds that a cut starts from, the first of which has a crest at y = 10 from x = 10 on.
    toml::table higher = example("staged-cut.toml");
    higher.at_path("cut.from[0].ground")
        .as_array()
        ->
        operator=(pointsOf({{-10, 0}, {0, 0}, {10, 10}, {20, 10}, {30, 11}}));
    expectRefusal(runHost(higher), "cut.from[1].ground: runs above every stratum from x = 20");
    toml::table soilAbove = example("staged-cut.toml");
    soilAbove.at_path("cut.from[0].stratum[0].polygon")
        .as_array()
        ->
        operator=(pointsOf({{-10, -5}, {-10, 0}, {0, 0}, {10, 10}, {20, 10}, {30, 11}, {30, -5}}));
    expectRefusal(runHost(soilAbove),
                  "cut.from[1].stratum[1].polygon: \"colluvium\" rises above the ground from x = 20");
}

// A weak layer under a slope, which the least circle of the search cuts, with the polygons of its two
// strata to be filled in.
constexpr const char* kWeakLayer = R"(
ground = [[20.0, 25.0], [30.0, 25.0], [50.0, 35.0], [70.0, 35.0]]
[[stratum]]
name = "upper"
polygon = UPPER
unit_weight = 20.0
c = 3.0
phi = 19.6
[[stratum]]
name = "lower"
polygon = LOWER
unit_weight = 20.0
c = 0.5
phi = 5.0
[case]
method = 5
slice_width = 1.0
)";

CString weakLayer(std::string_view upper, std::string_view lower, std::string_view surface) {
    CString section = kWeakLayer;
    section.replace(section.find("UPPER"), 5, upper);
    section.replace(section.find("LOWER"), 5, lower);
    return section.append(surface);
}

// The search's figures, without the time it took.
CString figuresOf(const Outcome& result) {
    std::istringstream lines(result.output);
    CString figures;
    for (CString line; std::getline(lines, line);) {
        if (!line.starts_with("seconds")) figures += line + "\n";
    }
    return figures;
}

TEST(SectionFile, StrataThatMissOrCrossEachOtherByAHairlineAreCalculatedAsStrataThatMeet) {
    // The two meet at y = 24, or on an upright edge at x = 45 from y = 24 up to the ground. The lower
    // stratum misses the upper or reaches into it, and its edge is moved onto the upper one's.
    const auto upperOver = [](const char* y) {
        return CString("[[20.0, 25.0], [30.0, 25.0], [50.0, 35.0], [70.0, 35.0], [70.0, ") + y +
               "], [20.0, " + y + "]]";
    };
    const auto lowerUnder = [](const char* y) {
        return CString("[[20.0, ") + y + "], [70.0, " + y + "], [70.0, 15.0], [20.0, 15.0]]";
    };
    const auto leftOf = [](const char* x, const char* y) {
        return CString("[[20.0, 25.0], [30.0, 25.0], [") + x + ", " + y + "], [" + x +
               ", 24.0], [20.0, 24.0]]";
    };
    const auto rightOf = [](const char* x, const char* y) {
        return CString("[[20.0, 24.0], [") + x + ", 24.0], [" + x + ", " + y +
               "], [50.0, 35.0], [70.0, 35.0], [70.0, 15.0], [20.0, 15.0]]";
    };
    struct Row {
        CString meeting;
        std::vector<CString> hairlines;
    };
    const Row rows[] = {
        {weakLayer(upperOver("24.0"), lowerUnder("24.0"), ""),
         {weakLayer(upperOver("24.0"), lowerUnder("23.995"), ""),
          weakLayer(upperOver("24.0"), lowerUnder("23.99"), ""),
          weakLayer(upperOver("24.0"), lowerUnder("24.005"), "")}},
        // On the ground, y = 25 + (x - 30) / 2.
        {weakLayer(leftOf("45.0", "32.5"), rightOf("45.0", "32.5"), ""),
         {weakLayer(leftOf("45.0", "32.5"), rightOf("45.005", "32.5025"), ""),
          weakLayer(leftOf("45.0", "32.5"), rightOf("44.996", "32.498"), "")}},
    };
    constexpr const char* kCircle = "slip = { circle = { x = 36.0, y = 42.0, r = 23.05 } }\n";
    constexpr const char* kSearch =
        "search = { x = [35.0, 37.0, 1.0], y = [41.0, 43.0, 1.0], radius = [22.05, 24.05, 0.5] }\n";
    const TemporaryFolder folder;
    for (const char* surface : {kCircle, kSearch}) {
        for (const Row& row : rows) {
            const Outcome meeting = runHost(folder.write("meet.toml", surface + row.meeting));
            ASSERT_EQ(meeting.status, 0) << meeting.errors;
            for (const CString& hairline : row.hairlines) {
                SCOPED_TRACE(surface + hairline);
                const Outcome result = runHost(folder.write("a.toml", surface + hairline));
                EXPECT_EQ(result.errors, "");
                EXPECT_EQ(figuresOf(result), figuresOf(meeting));
            }
        }
    }
}

TEST(SectionFile, StrataThatAreNotOneSoilBodyAreRefusedInOneLineThatNamesThemAndAPoint) {
    const auto withStrata = [](std::vector<toml::array> polygons) {
        toml::table section = example("dry-circle.toml");
        toml::array& strata = *section.at_path("stratum").as_array();
        for (int i = 1; i < std::ssize(polygons); ++i) {
            toml::table copy = *strata[0].as_table();
            copy.insert_or_assign("name", "copy");
            strata.push_back(std::move(copy));
        }
        for (int i = 0; i < std::ssize(polygons); ++i)
            strata[i].as_table()->insert_or_assign("polygon", polygons[i]);
        return section;
    };
    const toml::array block = pointsOf({{0, 60}, {60, 60}, {140, 20}, {180, 20}, {180, 0}, {0, 0}});
    const std::pair<toml::table, const char*> rows[] = {
        // (180, 20)-(0, 0), on y = x / 9, crosses (180, 0)-(0, 60), on y = 60 - x / 3, at x = 135.
        {withStrata({pointsOf({{0, 60}, {60, 60}, {140, 20}, {180, 20}, {0, 0}, {180, 0}})}),
         "stratum[1].polygon: \"soil 1\" crosses itself at (135, 15)\n"},
        // A slot up from the bottom: its side x = 88 crosses the slope, y = 60 - (x - 60) / 2, at y = 46.
        {withStrata({pointsOf({{0, 60},
                               {60, 60},
                               {140, 20},
                               {180, 20},
                               {180, 0},
                               {92, 0},
                               {92, 70},
                               {88, 70},
                               {88, 0},
                               {0, 0}})}),
         "stratum[1].polygon: \"soil 1\" crosses itself at (88, 46)\n"},
        {withStrata({pointsOf({{0, 60}, {60, 60}, {140, 20}, {180, 20}, {180, 10}, {0, 10}}),
                     pointsOf({{0, 9}, {180, 9}, {180, 0}, {0, 0}})}),
         "stratum[2].polygon: a gap between \"soil 1\" and \"copy\" at ("},
        {withStrata({block, pointsOf({{80, 50}, {120, 30}, {120, 20}, {80, 20}})}),
         "stratum[2].polygon: \"copy\" lies within \"soil 1\" and runs along its top at ("},
        {withStrata({block, block}), "stratum[2].polygon: \"copy\" covers the same ground as \"soil 1\""},
        // A seam 8 mm thick, which closing the 5 mm gap under the stratum below it would flatten.
        {withStrata({pointsOf({{0, 60}, {60, 60}, {140, 20}, {180, 20}, {180, 10}, {0, 10}}),
                     pointsOf({{0, 10}, {180, 10}, {180, 9.992}, {0, 9.992}}),
                     pointsOf({{0, 9.992}, {180, 9.992}, {180, 5}, {0, 5}}),
                     pointsOf({{0, 4.995}, {180, 4.995}, {180, 0}, {0, 0}})}),
         "stratum[2].polygon: \"copy\" is nowhere wider than 0.01, as at ("},
        // Strata 4 cm apart at x = 90, which a hairline closing would have folded: the lower one's vertex
        // (179.7, 10.017387) lies 0.0103 from the upper one's (179.698492, 10.007155), but within 0.01 of
        // both its edges. The fault is told as drawn: a gap, not a stratum that crosses itself.
        {withStrata({pointsOf({{0, 60},
                               {60, 60},
                               {140, 20},
                               {180, 20},
                               {180, 9.902296},
                               {179.748744, 10.05113},
                               {179.698492, 10.007155},
                               {179.59799, 10.097347},
                               {0, 6.905002}}),
                     pointsOf({{0, 6.905002}, {179.7, 10.017387}, {180, 9.902296}, {180, 0}, {0, 0}})}),
         "stratum[2].polygon: a gap between \"soil 1\" and \"copy\" at ("},
        {withStrata({block, pointsOf({{100, 50}, {190, 50}, {190, 10}, {100, 10}})}),
         "stratum[2].polygon: \"copy\" overlaps \"soil 1\" at ("},
    };
    for (const auto& [section, message] : rows) expectRefusal(runHost(section), message);
}

// The circle reaches y = -24.5, far below the strata, which end at y = 0.
constexpr const char* kThroughNoStratum = R"(
ground = [[0.0, 10.0], [15.0, 10.0], [25.0, 30.0], [57.0, 30.0]]
stratum = [{ name = "clay", polygon = [[0.0, 0.0], [0.0, 10.0], [15.0, 10.0], [25.0, 30.0], [57.0, 30.0], [57.0, 0.0]], unit_weight = 98.0, c = 350.0, phi = 0.0 }]
case = { method = 0, slice_width = 1.0 }
slip = { circle = { x = 17.169, y = 0.0, r = 24.465 } }
)";

constexpr const char* kAnchors = R"(
[anchors]
formula = 200
slip_angle_mode = 3
[[anchors.row]]
head = [20.0, 20.0]
inclination = 0.0
free_length = 22.0
bond_length = 10.0
force = 9000.0
spacing = 1.0
)";

// The clay before a cut, 2 m further left.
constexpr const char* kCut = R"(
[cut]
levels = [20.0, 10.0]
[[cut.from]]
name = "before"
ground = [[0.0, 10.0], [13.0, 10.0], [23.0, 30.0], [57.0, 30.0]]
stratum = [{ name = "clay", polygon = [[0.0, 0.0], [0.0, 10.0], [13.0, 10.0], [23.0, 30.0], [57.0, 30.0], [57.0, 0.0]] }]
)";

constexpr const char* kStorm = R"(
water = [[0.0, 5.0], [57.0, 5.0]]
rainfall = { wave = [[2, 30]], hours = 2, porosity = 0.3, drain_hours = 10 }
)";

TEST(SectionFile, EveryCalculationOfAGivenSurfaceRefusesOneThroughNoStratum) {
    const struct {
        CString section;
        const char* stage;
    } sections[] = {{kThroughNoStratum, ""},
                    {CString(kThroughNoStratum) + kAnchors, ""},
                    {CString(kThroughNoStratum) + kAnchors + kCut, " in stage 1 of the cut"},
                    {CString(kStorm) + kThroughNoStratum, ""}};
    const TemporaryFolder folder;
    for (const auto& [section, stage] : sections) {
        SCOPED_TRACE(section);
        expectRefusal(runHost(folder.write("a.toml", section)),
                      CString("slip: part of the surface lies in no stratum") + stage);
    }
}

TEST(SectionFile, TheCommandLineStandsInForTheFileOrSaysWhatItCannotDo) {
    const struct {
        const char *from, *to, *options, *refusal;
    } runs[] = {
        // --method takes the place of the file's method, which may then be missing or unknown.
        {"method = 0, ", "", "--method 0", nullptr},
        {"method = 0", "method = 21", "--method 0", nullptr},
        {"method = 0, ", "", "", "case.method: missing"},
        // An impounded level belongs to the file's own method.
        {"method = 0", "method = 1, impounded_level = -5", "--method 0",
         "case.impounded_level: counts only in methods 1, 2, 11 and 14 to 17, not in --method 0"},
        {"method = 0", "method = 0, impounded_level = -5", "",
         "case.impounded_level: counts only in methods 1, 2, 11 and 14 to 17, not in method 0"},
        // The picture is PNG whatever the name, so a name must say so.
        {"", "", "--png '%s/a.jpg'", "--png: the file's name must end in .png"},
        {"", "", "--png '%s/a.PNG'", nullptr},
        {"", "", "--window", "--window: there is no display; leave --window out to print the results"},
    };
    const TemporaryFolder folder;
    for (const auto& [from, to, options, refusal] : runs) {
        SCOPED_TRACE(format("%s -> %s, %s", from, to, options));
        const CString path = folder.write("a.toml", *from ? replaceAll(kWedge, from, to) : CString(kWedge));
        const Outcome result =
            runCommand(format("env QT_QPA_PLATFORM=offscreen '%s' '%s' %s", buildPath("bin/oruhost"), path,
                              format(options, folder.path())));
        if (refusal) {
            expectRefusal(result, refusal);
            EXPECT_FALSE(std::filesystem::exists(folder.path("a.jpg")));
        } else {
            ASSERT_EQ(result.status, 0) << result.errors;
            EXPECT_NEAR(result["fs"], 843.284 / 536.656, 0.001);
        }
    }
}

}  // namespace
}  // namespace oru::test
