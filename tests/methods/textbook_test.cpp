// A layered, wet, loaded and shaken slope against the textbook sums, which are integrated here over
// thin strips without any of the library's geometry.

#include <algorithm>

#include "methods/calculation.h"

namespace oru::test {
namespace {

// The circle, the stratum boundary at y = 3 and the water's unit weight enter both the strips and
// the section built in the test, so a change here has to suit both.
constexpr double kCentreX = 25, kCentreY = 22, kRadius = 24, kBoundary = 3, kWater = 10;
constexpr Soil kUpper{17, 8, 32, 19}, kLower{19, 15, 22, 21};

struct Strip {
    double width, sin, cos, weight, porePressure, c, tanPhi;
    double inertiaLever;  ///< of the soil's centroid below the centre, over the radius
};

// Has to trace the same ground line as the section in the test: 0 up to x = 20, rising 1 in 2 from
// there, and 10 from x = 40 on.
double groundAt(double x) {
    return std::clamp((x - 20) / 2, 0.0, 10.0);
}

// At x = 30 the base lies at 22 − 24 × 0.978 = −1.47, the water at 4 and the ground at 5, so the
// column is cut into 400 cells from −1.47 to 5.
Strip stripAt(double x, double width) {
    const double cos = std::sqrt(1 - std::pow((x - kCentreX) / kRadius, 2));
    const double base = kCentreY - kRadius * cos;
    const double water = std::clamp((x - 20) * 0.4, 0.0, 8.0);
    double weight = 0, moment = 0;
    constexpr int kCells = 400;
    const double cell = (groundAt(x) - base) / kCells;
    // Each cell takes its soil and its wet or dry unit weight from its midpoint, so a boundary
    // inside a cell shifts the weight by half a cell at most.
    for (int i = 0; i < kCells; ++i) {
        const double y = base + (i + 0.5) * cell;
        const Soil& soil = y > kBoundary ? kUpper : kLower;
        const double part = (y > water ? soil.unitWeight : soil.saturatedUnitWeight) * cell * width;
        weight += part;
        moment += part * (kCentreY - y);
    }
    // Strength comes from the soil at the base alone, whatever lies higher in the strip.
    const Soil& soil = base > kBoundary ? kUpper : kLower;
    // The load joins the weight after the moment is summed. It therefore takes part in the seismic
    // force, but at the lever of the soil's own centroid.
    const double load = x > 41 && x < 44 ? 30 * width : 0;
    return {width,
            (x - kCentreX) / kRadius,
            cos,
            weight + load,
            kWater * std::max(0.0, water - base),
            soil.cohesion,
            tanOf(soil.frictionAngle),
            moment / weight / kRadius};
}

// The arc meets the ground 22 below the centre at the toe and 12 below it at the head, which gives
// x = 15.41 and x = 45.78.
const double kToe = kCentreX - std::sqrt(kRadius * kRadius - 22 * 22);
const double kHead = kCentreX + std::sqrt(kRadius * kRadius - 12 * 12);

template <class Term>
double sum(Term term) {
    // Each lambda type instantiates its own copy of this static, so the 3000 strips are built once
    // per kind of term and not once per call.
    static const std::vector<Strip> strips = [] {
        constexpr int kCount = 3000;
        const double width = (kHead - kToe) / kCount;
        std::vector<Strip> all;
        for (int i = 0; i < kCount; ++i) all.push_back(stripAt(kToe + (i + 0.5) * width, width));
        return all;
    }();
    double total = 0;
    for (const Strip& strip : strips) total += term(strip);
    return total;
}

double drivingMoment(double kh) {
    return sum([&](const Strip& s) { return s.weight * (s.sin + kh * s.inertiaLever); });
}

/// `uplift` gives the pore-water force per unit pressure.
template <class Uplift>
double fellenius(double kh, Uplift uplift) {
    // The uplift may exceed the weight's share: the normal force is not held at zero.
    return sum([&](const Strip& s) {
               const double normal = s.weight * (s.cos - kh * s.sin) - s.porePressure * uplift(s);
               return s.c * s.width / s.cos + normal * s.tanPhi;
           }) /
           drivingMoment(kh);
}

double bishopResistance(const Strip& s, double fs) {
    return (s.c * s.width + (s.weight - s.porePressure * s.width) * s.tanPhi) /
           (s.cos + s.sin * s.tanPhi / fs);
}

double bishop(double kh) {
    double fs = 1;
    // The factor stands on both sides of the equation, so it is fed back 50 times from 1, without
    // a convergence test.
    for (int i = 0; i < 50; ++i) {
        fs = sum([&](const Strip& s) { return bishopResistance(s, fs); }) / drivingMoment(kh);
    }
    return fs;
}

double janbu(double kh) {
    const double chord = std::hypot(kHead - kToe, 10);
    const double depth = kRadius - std::sqrt(kRadius * kRadius - chord * chord / 4);
    // With a chord of 31.98 and a depth of 6.10 below it, f0 is 9.54 to the power 1 / 33.6, or
    // about 1.069.
    const double f0 = std::pow(50 * depth / chord, 1 / 33.6);
    const double driving = sum([&](const Strip& s) { return s.weight * (s.sin / s.cos + kh); });
    double fs = 1;
    for (int i = 0; i < 50; ++i) {
        fs = f0 * sum([&](const Strip& s) { return bishopResistance(s, fs) / s.cos; }) / driving;
    }
    return fs;
}

using Textbook = ExactMethods;

TEST_F(Textbook, ALayeredWetLoadedSlopeConvergesToTheFormulas) {
    auto section = TestSection({{0, 0}, {20, 0}, {40, 10}, {70, 10}})
                       .stratum({{26, 3}, {40, 10}, {70, 10}, {70, 3}}, kUpper)
                       .stratum({{0, 0}, {20, 0}, {26, 3}, {70, 3}, {70, -20}, {0, -20}}, kLower)
                       .water(waterTable())
                       .load(CSpOverLoad::distributed(41, 44, 30))
                       .circle({kCentreX, kCentreY}, kRadius);
    CSliceList::m_regDist = 0.25;

    for (const double kh : {0.0, 0.15}) {
        // The section keeps its seismic coefficient once set, so the case without an earthquake
        // has to run first.
        if (kh > 0) section.seismic(kh);
        const double modified = fellenius(kh, [](const Strip& s) { return s.width * s.cos; });
        const std::pair<int, double> expected[] = {
            {0, fellenius(kh, [](const Strip& s) { return s.width / s.cos; })},
            {3, modified},
            {12, modified},
            {5, bishop(kh)},
            {6, janbu(kh)}};
        for (const bool rounding : {false, true}) {
            const ScopedRounding switched(rounding);
            for (const auto& [method, fs] : expected)
                expectFs(section, method, fs, fs * (rounding ? 0.002 : 0.0005));
        }
    }
}

}  // namespace
}  // namespace oru::test
