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

// The view maps (x, y) to the device point (20 x, 400 - 20 y), or (20 x, 200 + 20 y) in output mode. The
// base of each slice below runs from (10, 1) to (14, 4), so that its label anchor, a quarter of the way
// along, is (11, 1.75). The strength labels stand there, one line lower and half a line aside when the
// labels of the slice's last layer skip their first line, that is when that layer's centroid is level
// with the slice's; only then does a leader run to the line under them.
TEST_F(SliceDrawing, PutsTheStrengthLabelsAtTheBaseAndLeadsToThemOnlyWhenMovedDown) {
    const std::vector<CDPoint> base{{10, 10}, {10, 1}, {14, 4}, {14, 10}};
    const auto band = [](double top, double bottom) {
        return std::vector<CDPoint>{{0, top}, {40, top}, {40, bottom}, {0, bottom}};
    };
    // Layers from 10 to 5 (centroid at 7.5) and from 5 to the base (3.6): the slice's centroid is at 6.2.
    const TestSection twoLayers = TestSection({{0, 10}, {40, 10}})
                                      .stratum(band(10, 5), kSoil)
                                      .stratum(band(5, -20), kSoil)
                                      .polyline(base);
    // Level over the slice, but rising to the right as a whole, and that decides.
    TestSection risingRight = TestSection({{0, 10}, {30, 10}, {40, 11}}, kSoil).polyline(base);
    risingRight.list.SetNorimenProperty(1);
    const struct {
        const char* name;
        TestSection section;
        bool outputMode;
        CPoint first;  // of the c label, the φ label one line further
        std::vector<std::vector<CPoint>> leaders;
    } rows[] = {
        // One layer, so D = s = 10: x = 220 - 10 / 2 - 50, y = 365 + 10, and the line under the labels
        // is at 365 + 10 + 2 × 10.
        {"one layer", block(), false, {165, 375}, {{{220, 365}, {215, 395}, {165, 395}}}},
        // D = 0: the last layer's centroid is (6.2 - 3.6) × 20 = 52 below the slice's, so x = 220 - 50.
        {"two layers", twoLayers, false, {220 - 50, 365}, {}},
        // Font multiple 2, s = D = -20: x = 220 + 20 / 2, y = 235 - 20, the line under at 235 - 20 - 40.
        {"one layer, rising to the right, output mode",
         risingRight,
         true,
         {230, 215},
         {{{220, 235}, {230, 175}, {330, 175}}}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_EQ(cut(row.section), 1);
        ASSERT_NEAR(area(), 30, 1e-9);
        view.outputMode = row.outputMode;
        view.fontMultiple = row.outputMode ? 2 : 1;
        const int s = row.outputMode ? -20 : 10;
        const CStringArray texts =
            draw({.slices = 1, .area = 1, .unitWeight = 1, .cohesion = 1, .friction = 1});
        ASSERT_THAT(texts, testing::Contains("Ｃ10.000"));
        const auto c = std::ranges::find(texts, CString("Ｃ10.000")) - texts.begin();
        EXPECT_EQ(dc.texts[c].at, row.first);
        EXPECT_EQ(dc.texts[c + 1].at, row.first + CPoint(0, s));
        std::vector<std::vector<CPoint>> leaders;
        for (const RecordingDC::Figure& line : dc.lines) {
            if (line.pen.colour == kRed) leaders.push_back(line.points);
        }
        EXPECT_EQ(leaders, row.leaders);
    }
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
