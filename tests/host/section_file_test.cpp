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
        {"slip = { points = [[0, 0], [20, 10]] }", "", "either [slip] or [search]"},
        {"slip = { points = [[0, 0], [20, 10]] }",
         "search = { x = [0, 9, 0], y = [9, 9, 1], radius = [1, 9, 1] }", "search.x"},
        {"slip = { points = [[0, 0], [20, 10]] }",
         "search = { x = [0, 9, 1], y = [9, 9, 1], radius = [-1, 9, 1] }", "search.radius"},
        {"slip = { points = [[0, 0], [20, 10]] }",
         "search = { x = [0, 9, 0.01], y = [9, 20, 0.01], radius = [1, 9, 1e-5] }", "too many"},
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

}  // namespace
}  // namespace oru::test
