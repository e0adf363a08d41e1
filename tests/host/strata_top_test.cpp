// Whether a ground line is the top of its strata, worked out by hand on small sections.

#include <gmock/gmock.h>

#include <cmath>

#include "examples/host/strata_top.h"
#include "model/shapes/stratum.h"

namespace oru::test {
namespace {

using Points = std::vector<CDPoint>;

struct Section {
    const char* name;
    Points ground;
    std::vector<Points> strata;
    std::optional<host::Parting> parting;
};

std::optional<host::Parting> partingOf(const Section& section) {
    CSpTopograph ground(section.ground);
    for (const Points& polygon : section.strata) ground.addStratum(CSpStratum(polygon));
    return host::whereStrataLeaveTheGround(ground);
}

const Points kFlat = {{0, 10}, {20, 10}};
const Points kBelowFlat = {{0, 10}, {20, 10}, {20, 0}, {0, 0}};

TEST(StrataTop, IsTheUpperOutlineOfTheUnionOfTheStrataOverTheGround) {
    const Section sections[] = {
        {"one stratum", kFlat, {kBelowFlat}, {}},
        {"either winding", kFlat, {{{0, 0}, {20, 0}, {20, 10}, {0, 10}}}, {}},
        {"strata beyond the ground", kFlat, {{{-5, 10}, {25, 10}, {25, 0}, {-5, 0}}}, {}},
        {"a lower stratum that touches the ground at a point",
         kFlat,
         {{{0, 10}, {10, 10}, {0, 6}},
          {{10, 10}, {20, 10}, {20, 6}},
          {{0, 6}, {10, 10}, {20, 6}, {20, 0}, {0, 0}}},
         {}},
        {"drawn by hand 5 mm short", kFlat, {{{0, 9.995}, {20, 9.995}, {20, 0}, {0, 0}}}, {}},
        {"a cliff drawn 2 mm aside",
         {{0, 0}, {10, 0}, {10, 10}, {20, 10}},
         {{{0, 0}, {10.002, 0}, {10.002, 10}, {20, 10}, {20, -5}, {0, -5}}},
         {}},

        // The soil's top, y = 10, lies 0.01 from the slope x + y = 15 at x = 5 + 0.01√2.
        {"soil above the slope",
         {{0, 10}, {5, 10}, {15, 0}, {20, 0}},
         {{{0, 10}, {20, 10}, {20, -5}, {0, -5}}},
         host::Parting{0, 5 + 0.01 * std::sqrt(2.0)}},
        // Near the ground only at the top of its step, the slope of the soil rises 1 m above it at x = 5,
        // and 0.01 at x = 0.05.
        {"soil that slopes up to a step in the ground",
         {{0, 10}, {10, 10}, {10, 12}, {20, 12}},
         {{{0, 10}, {10, 12}, {20, 12}, {20, 0}, {0, 0}}},
         host::Parting{0, 0.05}},
        {"a ground below the strata", {{0, -1}, {20, -1}}, {kBelowFlat}, host::Parting{0, 0}},
        // Rising 1 in 2 from x = 12.
        {"a second stratum above the ground",
         kFlat,
         {kBelowFlat, {{12, 10}, {16, 10}, {14, 11}}},
         host::Parting{1, 12.02}},
        {"2 cm short", kFlat, {{{0, 9.98}, {20, 9.98}, {20, 0}, {0, 0}}}, host::Parting{-1, 0}},
        {"strata that end short of the ground",
         kFlat,
         {{{0, 10}, {17, 10}, {17, 0}, {0, 0}}},
         host::Parting{-1, 17}},
        {"a gap between two strata",
         kFlat,
         {{{0, 10}, {9, 10}, {9, 0}, {0, 0}}, {{11, 10}, {20, 10}, {20, 0}, {11, 0}}},
         host::Parting{-1, 9}},
        {"a ground that meets the strata at a point only",
         kFlat,
         {{{0, 6}, {10, 10}, {20, 6}, {20, 0}, {0, 0}}},
         host::Parting{-1, 0}},
        // Without a vertex between x = 0 and 20, it rises through the ground at x = 200 / 11, and lies 0.01
        // above it at x = 200.2 / 11.
        {"a second stratum that crosses the ground between vertices",
         kFlat,
         {kBelowFlat, {{0, 0}, {20, 11}, {20, 0}}},
         host::Parting{1, 200.2 / 11}},
        // Raised by 0.02 at x = 20, it runs 0.01 above the strata from x = 10.
        {"a ground raised at one end", {{0, 10}, {20, 10.02}}, {kBelowFlat}, host::Parting{-1, 10}},
        {"no strata", kFlat, {}, host::Parting{-1, 0}},
    };
    for (const Section& section : sections) {
        SCOPED_TRACE(section.name);
        const auto parting = partingOf(section);
        ASSERT_EQ(parting.has_value(), section.parting.has_value());
        if (!parting) continue;
        EXPECT_EQ(parting->stratum, section.parting->stratum);
        EXPECT_NEAR(parting->x, section.parting->x, 1e-9);
    }
}

}  // namespace
}  // namespace oru::test
