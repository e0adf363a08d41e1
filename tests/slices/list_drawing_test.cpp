#include "slice_fixture.h"
#include "support/recorders.h"

namespace oru::test {
namespace {

class SliceDrawing : public SliceFixture {
protected:
    CStringArray draw(const SHOWINFO& show) {
        dc.lines.clear();
        dc.texts.clear();
        list.Draw(&dc, &view, &show);
        CStringArray texts;
        for (const RecordingDC::Text& drawn : dc.texts) texts.push_back(drawn.text);
        return texts;
    }

    RecordingDC dc;
    ViewInf view{&dc, {0, 70, -10, 20}, {1400, 600}};
};

TEST_F(SliceDrawing, WritesTheLabelsThatAreSwitchedOn) {
    cut(block().water(level(20)));
    EXPECT_THAT(draw({0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}), testing::IsEmpty());
    EXPECT_THAT(dc.lines, testing::IsEmpty());

    EXPECT_THAT(draw({1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0}),
                testing::ElementsAre("A 30.00", "γ20.00", "W 600.00", "1", "Y 6.200", "Y 2.400", "Ｃ10.000",
                                     "φ30.000", "α-36.870", "L 5.000", "U875.000"));
    EXPECT_THAT(draw({.slices = 1, .coordinates = 1}), testing::IsSupersetOf({"X14.000", "Y4.000"}));
    EXPECT_EQ(dc.pen(), Pen());
    EXPECT_EQ(dc.font(), Font());

    CCase::SetNU0(true);
    EXPECT_THAT(draw({.slices = 1, .poreForce = 1}), testing::ElementsAre("U480.000"));
}

TEST_F(SliceDrawing, StacksLabelsDownThePageInOutputMode) {
    cut(block());
    view.outputMode = true;
    view.fontMultiple = 2;
    ASSERT_EQ(draw({.slices = 1, .cohesion = 1, .friction = 1}).size(), 2u);
    EXPECT_EQ(dc.texts[1].at.y - dc.texts[0].at.y, -20);
    EXPECT_EQ(dc.texts[0].font.height, 20);
}

TEST_F(SliceDrawing, ShowsTheCrackBlockAsOneSlice) {
    list.extraBoundaries = {{43, 0}};
    ASSERT_EQ(cut(wedge().method(ShinJanbuVariant::Together).collapseWall(42, 45)), 5);
    EXPECT_THAT(draw({.slices = 1, .number = 1}), testing::ElementsAre("1", "2", "3", "4"));
    EXPECT_EQ(dc.lines.size(), 5u + 1);  // the sides and the crack
    EXPECT_EQ(dc.lines.back().pen.colour, RGB(0, 0, 128));
    draw({.slices = 1, .area = 1});
    EXPECT_EQ(dc.lines.size(), 6u + 1);
}

}  // namespace
}  // namespace oru::test
