// Awkward sections through every method. For a longer run, set ORU_RANDOM_SECTIONS to their number.

#include <algorithm>
#include <cstdlib>
#include <random>

#include "calculation.h"
#include "model/values/text_values.h"

namespace oru::test {
namespace {

using Line = std::vector<CDPoint>;

/// Every coordinate is a whole number of metres, so that vertices, levels and faces often coincide.
class RandomSection {
public:
    explicit RandomSection(unsigned seed) : random_(seed), section(randomGround()) {
        addStrata();
        addWater();
        addSlip();
        addLoadsAndCracks();
        if (oneIn(2)) {
            section = section.mirrored();
            centre.x = -centre.x;
        }
    }

private:
    // The standard distributions differ between libraries, and a seed must mean the same everywhere.
    double between(int least, int most) { return least + static_cast<int>(random_() % (most - least + 1)); }
    bool oneIn(int chances) { return random_() % chances == 0; }
    CDPoint anyOf(const Line& points) { return points[random_() % points.size()]; }
    Soil randomSoil() { return {between(10, 22), 5 * between(0, 4), 10 * between(0, 4), between(9, 24)}; }

    // Mostly rising, with berms, dips and vertical faces.
    Line randomGround() {
        Line ground{{-40, 0}, {0, 0}};
        for (double count = between(1, 6); count > 0; --count) {
            const bool vertical = oneIn(4) && ground.back().x > ground[ground.size() - 2].x;
            ground.push_back(ground.back() + CDPoint{vertical ? 0 : between(1, 9), between(-2, 7)});
        }
        ground.push_back(ground.back() + CDPoint{40, 0});
        return ground;
    }

    // Each boundary has the ground's x; where it would rise above the one before, its stratum pinches out.
    void addStrata() {
        Line top = vertices_ = section.ground().points();
        for (double left = between(1, 4); left > 0; --left) {
            Line bottom = top;
            const double level = left == 1 ? -60 : between(-6, 12);
            for (CDPoint& point : bottom) point.y = std::min(point.y, level + between(0, 2));
            Line outline = std::exchange(top, bottom);
            outline.insert(outline.end(), bottom.rbegin(), bottom.rend());
            section.stratum(outline, randomSoil());
            if (left > 1) vertices_.insert(vertices_.end(), bottom.begin(), bottom.end());
        }
        std::erase_if(vertices_,
                      [&](const CDPoint& point) { return point.x < 0 || point.x == top.back().x; });
    }

    // Below the ground, on it and above it; some lines stop short of the section's end.
    void addWater() {
        const double level = anyOf(vertices_).y;
        section.impounded(level + between(-1, 1), oneIn(3) ? level + between(1, 5) : kUndefined);
        section.theCase.impounding.useStoredCorrection = oneIn(2);
        if (oneIn(4)) return;
        Line water = section.ground().points();
        const double highest = between(-3, 20);
        for (CDPoint& point : water) point.y = std::min(highest, point.y + between(-3, 2));
        if (oneIn(4)) water.pop_back();
        section.water(water);
    }

    void addSlip() {
        section.strengthSet(5 * between(0, 3), 10 * between(0, 3));
        const StrengthType strength = oneIn(4) ? StrengthType::CaseSet : StrengthType::Stratum;
        const CDPoint first = anyOf(vertices_);
        const CDPoint second = anyOf(vertices_);
        if (oneIn(3)) {
            const CDPoint head = section.ground().points().back() - CDPoint{between(20, 39), 0};
            CSpSlideFace face{{-between(1, 5), 0},
                              first - CDPoint{0, between(0, 3)},
                              {head.x - between(0, 3), first.y},
                              head};
            if (oneIn(2)) face.setArc(0);
            face.setStrengthTypes(strength);
            section.slip(face);
            centre = {first.x, head.y + 10};
            return;
        }
        // Through two vertices, or through one: which it only touches when that lies under the centre.
        const CDPoint chord = second - first;
        const CDPoint upwards = chord.x < 0 ? CDPoint{chord.y, -chord.x} : CDPoint{-chord.y, chord.x};
        centre = first != second && oneIn(2) ? (first + second) / 2 + upwards * between(0, 8) / 4
                                             : first + CDPoint{3 * between(-3, 3), between(1, 30)};
        section.circle(centre, std::hypot(centre.x - first.x, centre.y - first.y), strength);
    }

    void addLoadsAndCracks() {
        const auto anyX = [this] { return anyOf(vertices_).x + between(0, 1) * between(0, 9); };
        if (oneIn(2)) section.seismic(between(0, 4) / 10);
        if (const double from = anyX(); oneIn(3)) section.load(CSpOverLoad::distributed(from, anyX(), 20));
        if (oneIn(3)) section.load(CSpOverLoad::concentrated(anyX(), 100));
        if (const double x = anyX(); oneIn(2)) section.crownCrack(x, 15 * between(3, 6));
        const double x = anyX();
        section.collapseWall(x, 15 * between(3, 6));
    }

    std::mt19937 random_;
    Line vertices_;  // of the ground and the strata, where the slope is

public:
    TestSection section;
    CDPoint centre;
};

TEST(RandomSections, GiveAFiniteOrAnUndefinedResultInEveryMethod) {
    const char* wanted = std::getenv("ORU_RANDOM_SECTIONS");
    const int sections = wanted ? ConvInt(wanted) : 200;
    std::vector<int> factorsFound(methodTable().size());

    for (int seed = 0; seed < sections; ++seed) {
        const RandomSection random(seed);
        const ScopedRounding rounding(seed % 2 == 0);
        for (int method = 0; method < countOf(factorsFound); ++method) {
            Calculation calculation(random.section, method, random.centre);
            CCalcDriver& driver = calculation.driver;
            double fs = 0, fsSeismic = 0, force = 0, forceSeismic = 0;
            driver.KeisanFs(&fs, &fsSeismic, nullptr);
            driver.KeisanPr(&force, &forceSeismic, 1.2, 1, nullptr);
            for (const double value :
                 {fs, fsSeismic, force, forceSeismic, driver.KeisanKhReverse(nullptr, 1, false)})
                EXPECT_TRUE(std::isfinite(value)) << "seed " << seed << ", method " << method;
            factorsFound[method] += isOrdinary(fs);
        }
    }
    // The undefined value every time would prove nothing.
    for (int method = 0; method < countOf(factorsFound); ++method)
        EXPECT_GT(factorsFound[method], sections / 50) << "method " << method;
}

}  // namespace
}  // namespace oru::test
