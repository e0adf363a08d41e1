#include <random>

#include "slice_fixture.h"

namespace oru::test {
namespace {

class Cutting : public SliceFixture {
protected:
    /// The area that a chord at a distance from the centre cuts off a circle.
    static double segment(double radius, double distance) {
        return radius * radius * std::acos(distance / radius) -
               distance * std::sqrt(radius * radius - distance * distance);
    }
    static std::vector<CDPoint> band(double top, double bottom) {
        return {{0, top}, {40, top}, {40, bottom}, {0, bottom}};
    }
    static TestSection bareGround() { return TestSection({{0, 10}, {40, 10}}); }
    static TestSection boxDownTo(TestSection given, double y) {
        return given.polyline({{10, 10}, {10, y}, {20, y}, {20, 10}});
    }
};

TEST_F(Cutting, SpacesBoundariesAlongArcsOnly) {
    CSliceList::m_regDist = 1;
    cut(wedge());
    EXPECT_THAT(sides(), near({20, 40, 50}));

    // The chord runs from 8 to 32, and the lowest point of the circle is a vertex of the slip face.
    const TestSection circle = plain().circle({20, 15}, 13);
    const std::pair<double, std::vector<double>> rows[] = {
        {5, {8, 13, 18, 20, 25, 30, 32}}, {6, {8, 14, 20, 26, 32}}, {0, {8, 20, 32}}, {-1, {8, 20, 32}}};
    for (const auto& [spacing, expected] : rows) {
        CSliceList::m_regDist = spacing;
        cut(circle);
        EXPECT_THAT(sides(), near(expected)) << spacing;
    }
    // 24 m of arc at 2 mm make 12,000 slices; at 1 mm, 24,000 are more than a cut makes. The count
    // against the limit is the 3 boundaries given and ceil(12 / spacing) for each half of the chord.
    CSliceList::m_regDist = 0.002;
    EXPECT_EQ(cut(circle), 12000);
    EXPECT_EQ(list.boundariesNeeded(), 3 + 2 * 6000);
    CSliceList::m_regDist = 0.001;
    EXPECT_EQ(cut(circle), 0);
    EXPECT_EQ(list.boundariesNeeded(), 3 + 2 * 12000);
    // A straight surface needs its own boundaries only, at any spacing.
    CSliceList::m_regDist = 1e-9;
    EXPECT_EQ(cut(wedge()), 2);
    EXPECT_EQ(list.boundariesNeeded(), 3);
    CSliceList::SetDefault();
    CSliceList::m_bEnRegDist = 2;
    EXPECT_EQ(cut(circle), 2);
}

TEST_F(Cutting, AnswersNoBoundaryOutsideItsList) {
    cut(wedge());
    for (const int i : {-1, 0}) EXPECT_EQ(list.GetX(i), kUndefined);  // A cut empties the list at its end.
    ASSERT_EQ(list.SetXArray(&section.list, &section.theCase, nullptr, nullptr, nullptr), 3);
    EXPECT_EQ(list.GetX(2), 50);
    for (const int i : {-1, 3}) EXPECT_EQ(list.GetX(i), kUndefined);
}

TEST_F(Cutting, PartsWhereWaterLoadsAndGivenShapesSay) {
    list.extraBoundaries = {{22, 0}, {22.0005, 0}, {60, 0}};
    CShapeArray shapes;
    shapes.Add(std::make_unique<CShape>(CShape{{35, 0}, {35, 20}}));
    list.SetUniqueShape(&shapes);
    // The water line leaves the ground at x = 26 and meets the base at x = 29.
    cut(wedge().water(level(3)).load(CSpOverLoad::distributed(42, 65, 7)));
    EXPECT_THAT(sides(), near({20, 22, 26, 29, 35, 40, 42, 50}));
    EXPECT_EQ(slice(5).loadIntensity, 0);
    EXPECT_EQ(slice(6).loadIntensity, 7);
}

TEST_F(Cutting, PartsAtImpoundedLevelsOutsideTheDrawing) {
    TestSection given = wedge().method(ImpoundingSubType::FillDam).impounded(2, 4);
    given.list.extent = {100, 200, 0, 100};
    const std::vector<double> further{6};
    list.SetTansui(&further);
    cut(given);
    EXPECT_THAT(sides(), near({20, 24, 26, 28, 32, 38, 40, 50}));
}

TEST_F(Cutting, WeighsALayeredWetCircleExactlyAtAnyWidth) {
    const TestSection given = bareGround()
                                  .stratum(band(7, -9), {.unitWeight = 19, .saturatedUnitWeight = 21})
                                  .stratum(band(10, 7), {.unitWeight = 16})
                                  .water(level(4))
                                  .circle({20, 15}, 13);
    const double expected = 16 * segment(13, 5) + (19 - 16) * segment(13, 8) + (21 - 19) * segment(13, 11);
    for (const double spacing : {50.0, 3.0, 0.1}) {
        CSliceList::m_regDist = spacing;
        cut(given);
        EXPECT_NEAR(weight(), expected, 1e-7);
        EXPECT_NEAR(total(&SliceStatics::length), 26 * std::acos(5.0 / 13), 1e-9);
        EXPECT_NEAR(list.GetTotalWwater(), 10 * segment(13, 11), 1e-7);
    }
}

TEST_F(Cutting, WetsASegmentWhoseChordIsTheWaterLevel) {
    CSliceList::m_bEnRegDist = 0;
    CSpSlideFace face{{8, 10}, {20 - 13 * 0.8, 15 - 13 * 0.6}, {32, 10}};
    face.setArc(0);
    cut(plain().water(level(4)).slip(face));
    EXPECT_NEAR(weight(), 18 * segment(13, 5) + 2 * segment(13, 11), 1e-7);
}

// With the base angle taken under the centroid, Σ W sin α is the weight's moment over R.
TEST_F(Cutting, GivesOneMomentForAnySpacingAndOrigin) {
    std::mt19937 random(7);
    std::uniform_real_distribution<double> between(0, 1);
    for (int trial = 0; trial < 40; ++trial) {
        const CDPoint centre(22 + 12 * between(random), 14 + 10 * between(random));
        const double radius = centre.y - 2 + 5 * between(random);
        const auto sectionAt = [&](double x) {
            return TestSection({{x, 0}, {x + 20, 0}, {x + 40, 10}, {x + 70, 10}})
                .stratum({{x + 30, 5}, {x + 40, 10}, {x + 70, 10}, {x + 70, 1}}, {.unitWeight = 15})
                .stratum({{x, 0}, {x, -20}, {x + 70, -20}, {x + 70, 1}, {x + 30, 5}, {x + 20, 0}}, kSoil)
                .water({{x, -1}, {x + 25, 1}, {x + 70, 8}})
                .circle({x + centre.x, centre.y}, radius);
        };
        const auto moment = [this](const TestSection& given, double spacing) {
            CSliceList::m_regDist = spacing;
            CSliceList::m_regMinimumDist = 1e-6;
            cut(given);
            double sum = 0;
            for (const CSlice& each : list.slices()) {
                sum += each.statics(*theCase()).weight * each.statics(*theCase()).sinAngle;
            }
            return sum;
        };
        const double fine = moment(sectionAt(0), 0.3);
        EXPECT_NEAR(moment(sectionAt(0), 20), fine, 1e-3) << trial;
        EXPECT_NEAR(moment(sectionAt(100'000), 5), fine, 1e-3) << trial;
    }
}

TEST_F(Cutting, CutsTheMirrorImageAlike) {
    cut(TestSection::slope().circle({25, 22}, 23));
    const double risingRight = weight();
    EXPECT_TRUE(list.IsRightUpper());
    cut(TestSection::slope().circle({25, 22}, 23).mirrored());
    EXPECT_FALSE(list.IsRightUpper());
    EXPECT_NEAR(weight(), risingRight, 1e-7);
}

TEST_F(Cutting, FindsTheSoilOfEveryLayer) {
    const Soil light{.unitWeight = 10, .cohesion = 1};
    const Soil heavy{.unitWeight = 20, .cohesion = 2};
    const Soil stray{.unitWeight = 99, .cohesion = 9};
    const auto upper = [&] { return bareGround().stratum(band(10, 6), light); };
    const struct {
        const char* name;
        TestSection section;
        double weight, cohesion;
    } rows[] = {
        {"slip along a boundary", boxDownTo(upper().stratum(band(6, -9), heavy), 6), 400, 1},
        {"gap", boxDownTo(upper().stratum(band(4, -9), heavy), 2), 800, 2},
        {"water in a gap", boxDownTo(upper().stratum(band(4, -9), heavy).water(level(5)), 2), 800, 2},
        {"pinched-out stratum", boxDownTo(upper().stratum(band(6, -9), heavy).stratum(band(6, 6), stray), 2),
         1200, 2},
        {"overlap of 1 mm", boxDownTo(upper().stratum(band(6.001, -9), heavy), 2), 1200.1, 2},
        {"lens", boxDownTo(bareGround().stratum(band(10, -9), light).stratum(band(6, 4), heavy), 2), 1000, 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_EQ(cut(row.section), 1);
        EXPECT_NEAR(weight(), row.weight, 1e-9);
        EXPECT_EQ(slice().ownC, row.cohesion);
    }
}

TEST_F(Cutting, TakesGivenShapesInPlaceOfTheCases) {
    section = wedge();
    const TestSection other = TestSection::slope({.unitWeight = 1, .saturatedUnitWeight = 2});
    const CSpWaterLevel water(level(20));
    const CSpSlideFace face{{20, 0}, {60, 10}};
    EXPECT_EQ(
        list.SetSliceArray(&section.list, &section.theCase, other.ground().GetPolyArray(), &water, &face), 2);
    EXPECT_NEAR(weight(), 2 * 100, 1e-9);
}

TEST_F(Cutting, AnswersNoSlicesForWhatCannotBeCut) {
    EXPECT_EQ(cut(plain()), 0);
    EXPECT_EQ(cut(plain().circle({20, 30}, 5)), 0);
    EXPECT_EQ(list.CheckFsCalculatable(&section.list, &section.theCase), CaseCheck::CannotSlice);
    EXPECT_EQ(cut(bareGround().circle({20, 15}, 13)), 0);
    EXPECT_EQ(list.CheckFsCalculatable(&section.list, &section.theCase), CaseCheck::NoStrata);

    section = wedge();
    EXPECT_EQ(list.CheckFsCalculatable(&section.list, &section.theCase), CaseCheck::Ok);
    section.load(CSpOverLoad::concentrated(30, kUndefined)).theCase.SetInActiveAll(ShapeKind::Load);
    EXPECT_EQ(list.CheckFsCalculatable(&section.list, &section.theCase), CaseCheck::InvalidLoad);
}

TEST_F(Cutting, RefusesASurfaceThroughTheAirUnderAnOverhang) {
    // A lip stands out over level ground from its foot at (20, 0) to its crest at (18, 6).
    const auto lip = [] { return TestSection({{0, 0}, {20, 0}, {18, 6}, {40, 6}}, {}, 10); };
    // A lip from (49.82, 0) to (51.62, 9.75), and a circle that reaches no nearer to its face than 0.14.
    const TestSection tall(
        {{0, 10.15}, {46.04, 10.27}, {48.83, 10.04}, {51.62, 9.75}, {50.5, 4.65}, {49.82, 0}, {88.85, 0.13}},
        {}, 10);
    // The same lip under a ground line drawn up a wall at its crest, which never turns back.
    const auto walled = [] {
        TestSection wall({{0, 0}, {18, 0}, {18, 6}, {40, 6}});
        wall.stratum({{0, 0}, {20, 0}, {18, 6}, {40, 6}, {40, -10}, {0, -10}}, Soil{});
        return wall;
    };
    // Two strata under level ground, `gap` apart at x = 20, and a circle across them.
    const auto acrossStrata = [](double gap) {
        TestSection level({{0, 0}, {40, 0}});
        level.stratum({{0, 0}, {20, 0}, {20, -10}, {0, -10}}, Soil{});
        level.stratum({{20 + gap, 0}, {40, 0}, {40, -10}, {20 + gap, -10}}, Soil{});
        return TestSection(level.circle({20, 4}, 6, StrengthType::CaseSet).strengthSet(10, 30));
    };
    const std::pair<TestSection, CaseCheck> rows[] = {
        {TestSection(tall).circle({52.7533, 3.3967}, 2.29), CaseCheck::NoStrength},
        // Across a gap of 5 mm between two strata, with a strength of the case's own that the data check
        // lets through; and the same circle where the strata meet.
        {acrossStrata(0.005), CaseCheck::NoStrength},
        {acrossStrata(0), CaseCheck::Ok},
        // Wholly in the air between the wall, at x = 18, and the lip's face, at x = 20 − y / 3.
        {walled().circle({18.6, 2}, 0.4), CaseCheck::NoStrength},
        {walled().polyline({{18.5, 6}, {20.5, 2}, {24, 6}}), CaseCheck::Ok},
        // Under the lip from x = 16 + √4.25 to its face.
        {lip().circle({16, 4}, 4.5), CaseCheck::NoStrength},
        {lip().polyline({{18.5, 6}, {20.5, 2}, {24, 6}}), CaseCheck::Ok},
    };
    for (int row = 0; const auto& [given, check] : rows) {
        SCOPED_TRACE(testing::Message() << "row " << row++);
        section = given;
        EXPECT_EQ(list.CheckFsCalculatable(&section.list, &section.theCase), check);
    }
}

TEST_F(Cutting, LinksTheBoringOnALeftSide) {
    section = wedge();
    auto boring = std::make_unique<CSpBoring>(CSpBoring{{40, 10}, {40, -5}});
    boring->SetName("B-1");
    section.list.addShape(std::move(boring));
    list.SetSliceArray(&section.list, &section.theCase);
    EXPECT_EQ(slice(0).GetBoringName(), "");
    EXPECT_EQ(slice(1).GetBoringName(), "B-1");
}

}  // namespace
}  // namespace oru::test
