#include <gmock/gmock.h>

#include <filesystem>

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
    const CString sections[] = {kThroughNoStratum, CString(kThroughNoStratum) + kAnchors,
                                CString(kThroughNoStratum) + kAnchors + kCut,
                                CString(kStorm) + kThroughNoStratum};
    const TemporaryFolder folder;
    for (const CString& section : sections) {
        SCOPED_TRACE(section);
        expectRefusal(runHost(folder.write("a.toml", section)),
                      "slip: part of the surface lies in no stratum");
    }
}

}  // namespace
}  // namespace oru::test
