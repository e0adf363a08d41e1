/*
 * Builds the slopes that the benchmarks search, one of a single soil and one parted into strata.
 * The strata come from a wavy ground line sampled at even steps in x and lowered by fractions
 * towards a flat bottom, so neighbours share their boundary point for point.
 */
#include "bench/sections.h"

#include <algorithm>
#include <cmath>

namespace oru::bench {
namespace {

// All in metres.
constexpr double kLeft = 20;
constexpr double kRight = 70;
constexpr double kBottom = 20;

constexpr test::Soil kSoil{.unitWeight = 20, .cohesion = 3, .frictionAngle = 19.6};

double wavyGroundAt(double x) {
    // Level at 25 up to x = 30, then 1:2 up to 35 at x = 50, with a ripple of at most 0.1 on top.
    return std::clamp(25 + (x - 30) / 2, 25.0, 35.0) + 0.1 * std::sin(x);
}

/// The line that lies this fraction of the way from the ground down to the bottom.
std::vector<CDPoint> lineAt(double fraction, int vertices) {
    std::vector<CDPoint> line;
    for (int i = 0; i < vertices; ++i) {
        // Dividing by one less than the count puts the last vertex on the right edge, so a line
        // needs at least two.
        const double x = std::lerp(kLeft, kRight, i / (vertices - 1.0));
        line.emplace_back(x, std::lerp(wavyGroundAt(x), kBottom, fraction));
    }
    return line;
}

}  // namespace

test::TestSection homogeneousSlope() {
    return {{{kLeft, 25}, {30, 25}, {50, 35}, {kRight, 35}}, kSoil, 25 - kBottom};
}

test::TestSection layeredSlope(int strata, int vertices) {
    test::TestSection section(lineAt(0, vertices));
    for (int i = 0; i < strata; ++i) {
        std::vector<CDPoint> outline = lineAt(1.0 * i / strata, vertices);
        const std::vector<CDPoint> underside = lineAt((i + 1.0) / strata, vertices);
        // The underside is appended from right to left, which makes the two lines one ring of
        // twice as many points.
        outline.insert(outline.end(), underside.rbegin(), underside.rend());

        test::Soil soil = kSoil;
        soil.cohesion += i;
        section.stratum(std::move(outline), soil);
    }
    return section;
}

}  // namespace oru::bench
