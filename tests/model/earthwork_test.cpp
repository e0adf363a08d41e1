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
const Line kCutBack{{-10, 0}, {5, 0}, {15, 10}, {30, 10}};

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
    return TestSection(ground, {}, CShape(ground).Bottom().y + 10);
}

TEST(Earthwork, TheGroundIsTheLevelHeldBetweenBothGrounds) {
    const Line cliff{{-10, 0}, {0, 0}, {0, 10}, {30, 10}};
    const Line wall{{-10, 0}, {5, 0}, {5, 10}, {30, 10}};
    const Line berm{{-10, 0}, {5, 0}, {10, 5}, {12, 5}, {17, 10}, {30, 10}};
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
    EXPECT_THAT(areasById(*stage), ElementsAre(hasArea(2, 60), hasArea(3, 210 - 8 - 20), hasArea(4, 8)));
    const CShapeArray& strata = *stage->GetPolyArray();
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

    EXPECT_THAT(areasById(*base.ground().CreateLevelLine(plan.ground(), 2)),
                ElementsAre(hasArea(1, 650 - 40)));
    const auto later = base.ground().CreateLevelLine(plan.ground(), 1);
    EXPECT_THAT(areasById(*later), ElementsAre(hasArea(1, 650 - 40), hasArea(2, 8)));
    EXPECT_EQ(later->GetY(-2), 2);
    EXPECT_EQ(&later->GetPolyArray()->findStratum({-1, 1})->prop(), &plan.soil(1));

    EXPECT_EQ(base.ground().CreateLevelLine(TestSection(withBerm).ground(), 1), nullptr)
        << "a weightless fill";
    EXPECT_EQ(TestSection(kSlope).ground().CreateLevelLine(plan.ground(), 6), nullptr);
}

TEST(Earthwork, TheStrataFillWhatIsUnderTheGroundOnRaggedSlopesFarFromTheOrigin) {
    std::mt19937 random(7);
    const auto ragged = [&] {
        Line line;
        for (int x = 0; x <= 40; x += 4) {
            line.emplace_back(100000 + x, random() % 8);
            if (random() % 4 == 0 && x > 0 && x < 40) line.emplace_back(100000 + x, random() % 8);
        }
        return line;
    };
    for (int i = 0; i < 300; ++i) {
        const double level = static_cast<double>(random() % 16) / 2;
        const auto stage = over(ragged()).ground().CreateLevelLine(over(ragged()).ground(), level);
        ASSERT_NE(stage, nullptr) << i;
        ASSERT_NEAR(areasById(*stage).at(1), areasById(over(stage->points()).ground()).at(1), 1e-5) << i;
    }
}

}  // namespace
}  // namespace oru::test
