#include <gmock/gmock.h>

#include <cmath>

#include "host/run_host.h"
#include "support/test_files.h"

namespace oru::test {
namespace {

// A wedge of weight 1000 on a plane at atan(1/2), with the water along that plane. Two hours of rain that
// does not drain raise it by 2.5 an hour; the third is dry.
constexpr const char* kStorm = R"(
ground = [[-10, 0], [0, 0], [10, 10], [30, 10]]
water = [[-10, 0], [0, 0], [20, 10], [30, 10]]
water_unit_weight = 10
stratum = [{ name = "a", polygon = [[-10, -5], [-10, 0], [0, 0], [10, 10], [30, 10], [30, -5]], unit_weight = 20, c = 10, phi = 30 }]
case = { method = 0 }
slip = { points = [[0, 0], [20, 10]] }
rainfall = { wave = [[2, 250]], hours = 3, porosity = 0.1, drain_hours = 1e9 }
)";

/// Fellenius, for an area under water: U = γw · area / cos α.
double wedgeFactor(double submerged) {
    const double cosine = 2 / std::sqrt(5.0);
    return (10 * 20 / cosine + (1000 * cosine - 10 * submerged / cosine) / std::sqrt(3.0)) / (500 * cosine);
}

TEST(Rainfall, GivesTheWedgeFormulaForTheWaterOfEachHour) {
    const TemporaryFolder folder;
    const Outcome result =
        runHost(folder.write("a.toml", kStorm), format("--png '%s'", folder.path("a.png")));
    ASSERT_EQ(result.status, 0) << result.errors;
    EXPECT_NEAR(result["fs"], wedgeFactor(0), 0.001);
    EXPECT_NEAR(result["fs_hourly[0]"], wedgeFactor(37.5), 0.002) << "all but the top quarter";
    EXPECT_NEAR(result["fs_hourly[1]"], wedgeFactor(50), 0.001);
    EXPECT_NEAR(result["fs_hourly[2]"], wedgeFactor(50), 0.001);
    EXPECT_EQ(result["worst_hour"], 2);
    EXPECT_TRUE(readFile(folder.path("a.png")).starts_with("\x89PNG"));
}

TEST(Rainfall, TheExampleSlopeIsWeakestWhenTheHeavyRainEndsAndThenRecovers) {
    const Outcome result = runHost(examplePath("rainfall.toml"));
    ASSERT_EQ(result.status, 0) << result.errors;
    // From hour 12, 6 mm/h would hold the water 1.44 up, less than it has risen by then.
    EXPECT_EQ(result["worst_hour"], 12);
    EXPECT_EQ(result["fs_worst"], result["fs_hourly[11]"]);
    EXPECT_LT(result["fs_worst"], result["fs_hourly[23]"]);
    EXPECT_LT(result["fs_hourly[23]"], result["fs"]);
}

TEST(Rainfall, RefusesAStormThatItCannotRun) {
    const struct {
        const char *from, *to, *message;
    } faults[] = {
        {"[[2, 250]]", "[[2, 250], [1, 5]]", "rainfall.wave"},
        {"porosity = 0.1", "porosity = 0", "rainfall.porosity"},
        {"water = [[-10, 0], ", "water = [", "water: must reach both ends"},
        {"slip = { points = [[0, 0], [20, 10]] }",
         "search = { x = [0, 9, 1], y = [9, 9, 1], radius = [1, 9, 1] }", "needs a [slip]"},
    };
    const TemporaryFolder folder;
    for (const auto& [from, to, message] : faults) {
        EXPECT_THAT(runHost(folder.write("a.toml", replaceAll(kStorm, from, to))).errors,
                    testing::HasSubstr(message));
    }
}

}  // namespace
}  // namespace oru::test
