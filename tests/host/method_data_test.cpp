// What the host says that a method lacks once it has what a section file cannot give, as in a window.

#include <gmock/gmock.h>

#include "examples/host/method_data.h"
#include "examples/host/section.h"
#include "host/run_host.h"
#include "support/test_files.h"

namespace oru::test {
namespace {

// A plane slip under a crest at y = 10 from x = 10: a vertical crack at x = 15 meets it at y = 7.5.
constexpr const char* kWedge = R"(
ground = [[-10, 0], [0, 0], [10, 10], [30, 10]]
stratum = [{ name = "a", polygon = [[-10, -5], [-10, 0], [0, 0], [10, 10], [30, 10], [30, -5]], unit_weight = 20, c = 10, phi = 30 }]
case = { method = 0 }
slip = { points = [[0, 0], [20, 10]] }
)";

constexpr int kRa = 4;
constexpr int kIrregular = 8;
constexpr int kSingle = 9;

CString failureOf(host::Section& section) {
    try {
        host::requireMethodData(section.analysisCase, section.conditions);
    } catch (const host::Failure& failure) {
        return failure.what();
    }
    return {};
}

TEST(MethodData, AShinJanbuFormWithItsCrackNamesWhatElseItLacks) {
    const KeptSectionSettings kept;
    const TemporaryFolder folder;
    const CString path = folder.write("a.toml", kWedge);
    const Crack vertical{.considered = true, .x = 15, .angle = 90};

    host::Section irregular = host::readSection(path, kIrregular);
    static_cast<Crack&>(irregular.analysisCase.crownCrack) = vertical;
    EXPECT_EQ(failureOf(irregular), "");
    irregular.analysisCase.crownCrack.faceStrength = StrengthType::Specified2;
    EXPECT_EQ(failureOf(irregular),
              "case.method: method 8 needs the c and φ of specified strength 2, for the crack face");

    host::Section single = host::readSection(path, kSingle);
    static_cast<Crack&>(single.analysisCase.collapseWall) = vertical;
    EXPECT_THAT(failureOf(single),
                testing::StartsWith(
                    "case.method: method 9 needs the φ and unit weights of the collapse belt's soil"));
    CollapseWall& wall = single.analysisCase.collapseWall;
    wall.frictionAngle = 30;
    wall.wetUnitWeight = wall.saturatedUnitWeight = 18;
    EXPECT_EQ(failureOf(single), "");
}

TEST(MethodData, WithoutKhUnderSeismicLoadingNoOtherLackIsNamed) {
    const KeptSectionSettings kept;
    const TemporaryFolder folder;
    host::Section ra = host::readSection(folder.write("a.toml", kWedge), kRa);
    CSpSlideFace arcThenPlane{{0, 0}, {5, -1}, {10, 0}, {20, 10}};
    arcThenPlane.setArc(0);
    arcThenPlane.setStrengthTypes(StrengthType::Stratum);
    *ra.analysisCase.slipFace(&ra.conditions) = arcThenPlane;
    EXPECT_EQ(failureOf(ra), "");

    // The library asks for kh before it looks at the surface, which is the one that the method needs.
    ra.analysisCase.SetQuake(LoadingMode::Both);
    ra.analysisCase.kh = kUndefined;
    EXPECT_EQ(failureOf(ra), "case.method: needs data that this section lacks");
}

}  // namespace
}  // namespace oru::test
