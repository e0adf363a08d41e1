/*
 * Checks the ground CreateLevelLine makes when work from a base ground towards a planned one has
 * come down to a given level. Each test builds sections from lines and strata, creates the stage
 * and compares its surface, the area under each id or the soil at sample points with worked
 * figures or a second construction. The last two use random lines with a fixed seed, so a failing
 * index comes up again on the next run.
 */
#include <gmock/gmock.h>

#include <map>
#include <random>

#include "support/test_section.h"

namespace oru::test {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::Pair;
using Line = std::vector<CDPoint>;

const Line kSlope{{-10, 0}, {0, 0}, {10, 10}, {30, 10}};
// The slope moved 5 to the right: what is cut above a level h between 0 and 10 is 5 × (10 − h).
const Line kCutBack{{-10, 0}, {5, 0}, {15, 10}, {30, 10}};

// Pieces of a divided stratum share an id and are added up, and the absolute value lets outlines
// run either way round. ElementsAre relies on the map's order by id.
std::map<unsigned, double> areasById(const CSpTopograph& ground) {
    std::map<unsigned, double> areas;
    for (const CShape* shape : *ground.GetPolyArray())
        areas[asStratum(shape)->id] += std::abs(shape->GetArea());
    return areas;
}

auto hasArea(unsigned id, double area) {
    return Pair(id, DoubleNear(area, 1e-6));
}

/// A ground over one soil down to −10.
TestSection over(const Line& ground) {
    // The third argument rises with the lowest point, which keeps the base at −10: a line whose
    // lowest height is 3 passes 13.
    return TestSection(ground, {}, CShape(ground).Bottom().y + 10);
}

/// A line 40 long through whole-numbered heights, with a vertical face here and there.
Line raggedLine(std::mt19937& random, int lowest, int heights, int left = 0) {
    Line line;
    for (int x = 0; x <= 40; x += 4) {
        // Heights run from lowest to lowest + heights − 1. The sum is unsigned, so lowest must not
        // be negative.
        const auto addVertex = [&] { line.emplace_back(left + x, lowest + random() % heights); };
        addVertex();
        // A second vertex at the same x makes the vertical face. The ends are left out, so the
        // line starts and stops with a single vertex.
        if (random() % 4 == 0 && x > 0 && x < 40) addVertex();
    }
    return line;
}

TEST(Earthwork, TheGroundIsTheLevelHeldBetweenBothGrounds) {
    const Line cliff{{-10, 0}, {0, 0}, {0, 10}, {30, 10}};
    const Line wall{{-10, 0}, {5, 0}, {5, 10}, {30, 10}};
    const Line berm{{-10, 0}, {5, 0}, {10, 5}, {12, 5}, {17, 10}, {30, 10}};
    // In the first case the stage follows the base to (6, 6), runs level to the plan at (11, 6)
    // and goes on along the plan, which cuts 5 × (10 − 6) = 20. Above the berm the lines are 7
    // apart, hence 7 × 5 = 35. The last plan is shorter than the base, whose ends then stay as
    // they are.
    const struct {
        Line base, plan;
        double level;
        Line expected;
        double cut;
    } cuts[] = {
        {kSlope, kCutBack, 6, {{-10, 0}, {0, 0}, {6, 6}, {11, 6}, {15, 10}, {30, 10}}, 20},
        {cliff, wall, 6, {{-10, 0}, {0, 0}, {0, 6}, {5, 6}, {5, 10}, {30, 10}}, 20},
        {kSlope, berm, 5, {{-10, 0}, {0, 0}, {5, 5}, {10, 5}, {12, 5}, {17, 10}, {30, 10}}, 35},
        {kSlope, {{5, 0}, {15, 10}}, 6, {{-10, 0}, {0, 0}, {6, 6}, {11, 6}, {15, 10}, {30, 10}}, 20},
    };
    for (const auto& [base, plan, level, expected, cut] : cuts) {
        const TestSection before = over(base);
        const auto stage = before.ground().CreateLevelLine(over(plan).ground(), level);
        ASSERT_NE(stage, nullptr);
        EXPECT_EQ(stage->points(), expected);
        EXPECT_THAT(areasById(*stage), ElementsAre(hasArea(1, areasById(before.ground()).at(1) - cut)));
    }
}

TEST(Earthwork, ADividedStratumKeepsItsSoilAndItsIdAndOneCutAwayIsGone) {
    TestSection base({{0, 10}, {30, 10}});
    base.stratum({{12, 10}, {12, 9}, {18, 9}, {18, 10}}, {})
        .stratum({{0, 10}, {0, 7}, {30, 7}, {30, 10}, {18, 10}, {18, 9}, {12, 9}, {12, 10}}, {})
        // It goes round a lens, by way of a slit.
        .stratum({{0, 7}, {0, 0}, {30, 0}, {30, 7}, {0, 7}, {2, 4}, {6, 4}, {6, 2}, {2, 2}, {2, 4}}, {})
        .stratum({{2, 2}, {6, 2}, {6, 4}, {2, 4}}, {});
    const TestSection trench({{0, 10}, {10, 10}, {10, 2}, {20, 2}, {20, 10}, {30, 10}});

    const auto stage = base.ground().CreateLevelLine(trench.ground(), 5);
    ASSERT_NE(stage, nullptr);
    // Id 1 lies wholly inside the trench and vanishes. Id 2 keeps 10 × 3 on either side, and id 3
    // loses the lens and the 10 × 2 between heights 7 and 5.
    EXPECT_THAT(areasById(*stage), ElementsAre(hasArea(2, 60), hasArea(3, 210 - 8 - 20), hasArea(4, 8)));
    const CShapeArray& strata = *stage->GetPolyArray();
    // One id, but two separate polygons; comparing addresses below shows that the soil is shared
    // and not copied.
    EXPECT_NE(strata.findStratum({5, 8}), strata.findStratum({25, 8}));
    EXPECT_EQ(&strata.findStratum({25, 8})->prop(), &base.soil(1));
    EXPECT_EQ(strata.findStratum({4, 3})->id, 4U);
}

TEST(Earthwork, AFillIsPlacedWholeOnceItStandsAboveTheLevel) {
    const Line withBerm{{-10, 0}, {-4, 0}, {-2, 2}, {2, 2}, {7, 2}, {15, 10}, {30, 10}};
    TestSection plan(withBerm);
    plan.stratum({{-10, 0}, {0, 0}, {2, 2}, {7, 2}, {15, 10}, {30, 10}, {30, -10}, {-10, -10}}, {})
        .stratum({{-4, 0}, {0, 0}, {2, 2}, {-2, 2}}, {});
    const TestSection base = over(kSlope);

    // At level 2 the top of the fill is only level with the work, so just the cut of 5 × 8 = 40
    // shows. At level 1 the whole fill of 4 × 2 = 8 is there, not only its upper half.
    EXPECT_THAT(areasById(*base.ground().CreateLevelLine(plan.ground(), 2)),
                ElementsAre(hasArea(1, 650 - 40)));
    const auto later = base.ground().CreateLevelLine(plan.ground(), 1);
    EXPECT_THAT(areasById(*later), ElementsAre(hasArea(1, 650 - 40), hasArea(2, 8)));
    EXPECT_EQ(later->GetY(-2), 2);
    EXPECT_EQ(&later->GetPolyArray()->findStratum({-1, 1})->prop(), &plan.soil(1));

    EXPECT_EQ(base.ground().CreateLevelLine(TestSection(withBerm).ground(), 1), nullptr)
        << "a weightless fill";
    // A base without strata gives no stage either.
    EXPECT_EQ(TestSection(kSlope).ground().CreateLevelLine(plan.ground(), 6), nullptr);
}

TEST(Earthwork, EveryPointLeftKeepsItsSoilAndAFillHasThePlannedOne) {
    std::mt19937 random(3);
    for (int i = 0; i < 40; ++i) {
        const Line surface = raggedLine(random, 6, 6);
        // Boundary heights are 1 to 5 and surface heights 6 to 11, so the two lines never meet and
        // both strata stay simple polygons.
        const Line boundary = raggedLine(random, 1, 5);
        Line upper = surface;
        upper.insert(upper.end(), boundary.rbegin(), boundary.rend());
        Line lower = boundary;
        lower.insert(lower.end(), {{40, -5}, {0, -5}});
        // Every other base runs from right to left, which must not change the result.
        TestSection base(i % 2 == 0 ? surface : Line(surface.rbegin(), surface.rend()));
        base.stratum(upper, {}).stratum(lower, {});
        const TestSection plan = over(raggedLine(random, 0, 13));

        const auto stage = base.ground().CreateLevelLine(plan.ground(), i % 12);
        ASSERT_NE(stage, nullptr) << i;
        // The odd fractions keep the samples off the vertical faces and the whole-numbered levels,
        // where the answer would be ambiguous.
        for (double x = 0.37; x < 40; x += 1) {
            for (double y = 0.53; y < 13; y += 1) {
                const CSpStratum* found = stage->GetPolyArray()->findStratum({x, y});
                const CStratumProp& soil =
                    y > base.ground().GetY(x) ? plan.soil() : base.soil(y > CShape(boundary).GetY(x) ? 0 : 1);
                ASSERT_EQ(found ? &found->prop() : nullptr, y < stage->GetY(x) ? &soil : nullptr) << i;
            }
        }
    }
}

TEST(Earthwork, TheStrataFillWhatIsUnderTheGroundOnRaggedSlopesFarFromTheOrigin) {
    std::mt19937 random(7);
    const auto ragged = [&] { return raggedLine(random, 0, 8, 100000); };
    for (int i = 0; i < 300; ++i) {
        const double level = static_cast<double>(random() % 16) / 2;
        const auto stage = over(ragged()).ground().CreateLevelLine(over(ragged()).ground(), level);
        ASSERT_NE(stage, nullptr) << i;
        // Both sections number their only soil 1, so fills and uncut ground add up under one id. A
        // section built afresh from the stage's own surface must have the same area; a gap or an
        // overlap would show as a difference.
        ASSERT_NEAR(areasById(*stage).at(1), areasById(over(stage->points()).ground()).at(1), 1e-5) << i;
    }
}

}  // namespace
}  // namespace oru::test
