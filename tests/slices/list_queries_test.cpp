/*
 * Checks what a slice list answers about a section once it is cut: its extent, the loads and
 * forces on it, the sections its slices form and the strength they share. Loads and arbitrary
 * forces take a calculation call of their own after the cut, before their sums are read. Two tests
 * also change the strengthType of a slice in place, and the next query goes by the new value
 * without another cut.
 */
#include "slice_fixture.h"

namespace oru::test {
namespace {

using SliceList = SliceFixture;

TEST_F(SliceList, MeasuresTheMass) {
    // With no slices there is no width to divide by, and the answer is 0.
    EXPECT_EQ(list.GetH(MassHeight::Mean), 0);
    cut(wedge());
    std::vector<double> box(4);
    list.GetRect(box[0], box[1], box[2], box[3]);
    EXPECT_THAT(box, near({20, 10, 50, 0}));
    EXPECT_NEAR(list.GetTotalHight(), 10, 1e-9);
    EXPECT_NEAR(list.GetH(MassHeight::Mean), 50.0 / 30, 1e-9);
    EXPECT_NEAR(list.GetH(MassHeight::Largest), 10.0 / 3, 1e-9);

    // The side at x = 40 belongs to both slices and counts for the right one, while x = 50 stays
    // with the last slice.
    for (const auto& [x, index] : {std::pair(19.9, -1), {20, 0}, {40, 1}, {50, 1}, {50.1, -1}}) {
        EXPECT_EQ(list.GetSliceIndexPosX(x, 5e-8), index) << x;
    }
}

TEST_F(SliceList, CountsEveryLoadOnce) {
    CSpOverLoad strip = CSpOverLoad::distributed(35, 60, 2);
    strip.actsInSeismic = false;
    strip.SetName("strip");
    cut(wedge()
            .load(strip)
            .load(CSpOverLoad::concentrated(40, 100))
            .load(CSpOverLoad::concentrated(50, 1000))
            .load(CSpOverLoad::concentrated(50 - 1e-8, 10'000)));
    list.CalcKaju(&section.list, theCase());
    // Slice 1 runs from 35 to 40 and takes 5 × 2 of the strip. The 100 at x = 40 goes to the next
    // slice, so that it is not counted on both sides.
    EXPECT_NEAR(slice(1).result.load.q2, 10, 1e-9);
    EXPECT_NEAR(list.GetTotalKajuQ(false).q2, 11'130, 1e-9);
    EXPECT_NEAR(list.GetTotalKajuQ(true).q2, 11'100, 1e-9);

    const CStringArray names{"strip"};
    // The sums start afresh with the named loads, which leaves (50 - 35) × 2 = 30 of the 11,130.
    list.CalcKaju2(&section.list, theCase(), &names);
    EXPECT_NEAR(list.GetTotalKajuQ(false).q2, 30, 1e-9);
    EXPECT_TRUE(list.IsKajuExist(LoadingMode::Both));
    EXPECT_FALSE(list.IsKajuExist(LoadingMode::Seismic));
}

TEST_F(SliceList, PlacesArbitraryForces) {
    CSpOverLoad force;
    force.kind = LoadKind::Arbitrary;
    force.startX = 90;
    force.normalResisting = 5;
    force.normalDriving = 3;
    force.seismicResisting = 7;
    CSpOverLoad atHead = force;
    // This places the copy on the crest's end slice although its startX is outside the mass. With
    // drives off, its normalDriving of 3 stays out of the sums.
    atHead.onEndSlice = true;
    atHead.drives = false;
    for (const bool mirrored : {false, true}) {
        const TestSection given = wedge().load(force).load(atHead);
        cut(mirrored ? given.mirrored() : given);
        list.CalcArbitrary(&section.list, theCase());
        ASSERT_EQ(list.arbitraryForces.GetSize(), 2);
        EXPECT_EQ(list.arbitraryForces.records()[0].errorCode, CArbitST::kOutsideSlices);
        EXPECT_EQ(list.arbitraryForces.records()[1].slice, mirrored ? 0 : 1);
        EXPECT_EQ(list.arbitraryForces.sums(), (ArbitraryForces{.resisting = 5, .seismicResisting = 7}));
    }
}

TEST_F(SliceList, GroupsSlicesIntoSections) {
    // An arc about (20, 15), two segments on one line, and a third that bends.
    CSpSlideFace face{{8, 10}, {15, 3}, {20, 2}, {24, 3}, {28, 4}, {30, 10}};
    face.setArc(0);
    cut(plain().slip(face));
    CUIntArray sections;
    EXPECT_EQ(list.GetKukanInfo(sections), 3);
    EXPECT_THAT(sections, testing::ElementsAre(0, 0, 0, 1, 1, 2));

    int first = 0, last = 0;
    CDPoint start, end;
    bool isArc = false;
    CArc arc;
    ASSERT_TRUE(list.GetKukanInfo(0, first, last, &start, &end, isArc, &arc));
    EXPECT_EQ(last, 2);
    EXPECT_TRUE(isArc);
    EXPECT_EQ(arc.GetStart(), CDPoint(8, 10));
    EXPECT_EQ(arc.GetEnd(), CDPoint(20, 2));
    EXPECT_FALSE(list.GetKukanInfo(3, first, last, &start, &end, isArc, &arc));

    list.secondArc = {.lever = 10, .radius = 13, .startX = 8, .endX = 20};
    EXPECT_DOUBLE_EQ(list.GetKukanRa(0), 1.3);
    EXPECT_EQ(list.GetKukanRa(1), kUndefined);

    Point3DArray arcs;
    Line2DArray chords, lines;
    // One arc and two lines: the segments from 20 to 24 and from 24 to 28 both rise 1 in 4 and are
    // joined.
    ASSERT_EQ(list.GetEnkoLineRange(arcs, chords, lines), 3);
    EXPECT_NEAR(arcs.at(0).z, 13, 1e-9);
    EXPECT_EQ(lines.at(0), (Line2D{{20, 2}, {28, 4}}));

    // A differing strength splits the arc's section into three, so that 3 sections become 5.
    slice(1).strengthType = StrengthType::StratumFriction;
    EXPECT_EQ(list.GetKukanSize(), 5);
    Point2DArray strengths;
    EXPECT_EQ(list.GetCFaiKindList(strengths), 2);
}

TEST_F(SliceList, NamesTheStrengthRecordThatAllSlicesShare) {
    StrengthType type{};
    cut(TestSection::slope().strengthSet(1, 11).polyline({{20, 0}, {50, 10}}, StrengthType::CaseFriction));
    EXPECT_EQ(list.GetInfoSameSlideStrength(type), &section.list.strengthSets.back());
    EXPECT_EQ(type, StrengthType::CaseFriction);
    // Both types read the same record, but slices of differing types still have no common answer.
    slice(1).strengthType = StrengthType::CaseSet;
    EXPECT_EQ(list.GetInfoSameSlideStrength(type), nullptr);
    EXPECT_EQ(type, StrengthType::None);
}

TEST_F(SliceList, DropsWhatLiesOutsideAnArc) {
    cut(wedge());
    const CArc aroundTheCrest{{45, 10}, 3};
    // Slices go or stay whole: the arc spans 42 to 48, and the slice from 40 to 50 is not trimmed
    // to it.
    list.DelDevlineOutwordArc(&aroundTheCrest);
    EXPECT_THAT(sides(), near({40, 50}));
}

}  // namespace
}  // namespace oru::test
