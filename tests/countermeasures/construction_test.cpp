/*
 * Checks the stages of a cut: the ground, water and areas derived for a level, the levels proposed
 * from the anchor heads, the check before a calculation, storage and drawing. The fixture starts
 * from a wedge whose face is to be cut back by 5, with the old ground as the base case and two
 * anchors in the new face. Most stage tests add a level and have CreateTikeiRepeat derive its
 * ground; the drawing tests calculate first and then inspect what a recording device context
 * received.
 */
#include "countermeasures/driven_design.h"
#include "support/recorders.h"

namespace oru::test {
namespace {

using testing::ElementsAre;

class Construction : public testing::Test {
protected:
    CConstructionHeight& built(double level) {
        CConstructionHeight& stage = cut.addStage(level, 0);
        // Derives only the stage just added, which is the last one; its anchor count stays 0.
        cut.CreateTikeiRepeat(countOf(cut.m_heights) - 1);
        return stage;
    }

    RecordingDC& draw(bool outputMode = false) {
        // Every drawing gets a new context, so figures do not add up between calls. A test may go
        // on reading dc afterwards, but it then sees the latest drawing only.
        dc.emplace();
        ViewInf view(&*dc, design.section.list.extent, {800, 600});
        view.outputMode = outputMode;
        design.driver.Draw(&*dc, &view);
        // Draw has to put back the pen, brush and font it selected.
        EXPECT_EQ(dc->pen(), Pen());
        EXPECT_EQ(dc->brush(), Brush());
        EXPECT_EQ(dc->font(), Font());
        return *dc;
    }

    static long count(const std::vector<RecordingDC::Figure>& figures, COLORREF colour) {
        return std::ranges::count(figures, colour, [](const auto& figure) { return figure.pen.colour; });
    }

    DrivenDesign design{wedge(), ANC_FLOW_CONSTRUCTION};
    // Initialised through cutBack, so the base case, the planned ground and both anchors are in
    // place before a test body runs. It refers into design and has to be declared after it.
    CConstructionData& cut = design.cutBack().cut;
    std::optional<RecordingDC> dc;
};

TEST_F(Construction, ALevelSnapsToTheLandmarksOfTheCut) {
    EXPECT_EQ(built(10.0005).m_dCutLevel, 10);
    EXPECT_EQ(built(0.0005).m_dCutLevel, 0);
    EXPECT_EQ(built(-3).m_ground.points(), design.section.ground().points());

    // At 0.000502 above the top this level is just too far off to snap, while 0.0005 was still
    // near enough. Nothing is cut, so the ground remains that of the base case and the area stays
    // undefined.
    const CConstructionHeight& uncut = built(10.000502);
    EXPECT_TRUE(uncut.m_bValid);
    EXPECT_EQ(uncut.m_dCutLevel, 10.000502);
    EXPECT_EQ(uncut.m_ground.GetY(10), 10);
    EXPECT_EQ(uncut.m_dCutArea, kUndefined);

    design.section.ground().CopyPoints({{-10, 0}, {5, 0}, {9, 4}, {15, 10}, {20, 10}, {30, 7}});
    EXPECT_EQ(built(4.00005).m_dCutLevel, 4);
    EXPECT_EQ(built(7.00005).m_dCutLevel, 7.00005) << "that vertex lies outside the cut";
}

TEST_F(Construction, AStageWithoutStrataOrABaseCaseIsInvalid) {
    design.section.ground().SetPolyArray(nullptr);
    // A cut part of the way down remains valid without the strata of the planned ground; one right
    // down to its end at 0 does not.
    EXPECT_TRUE(built(6).m_bValid);
    EXPECT_FALSE(built(0).m_bValid);
    cut.m_pBaseCase.reset();
    EXPECT_FALSE(built(6).m_bValid);
    // Only three stages exist, so this index is out of range and must simply be survived.
    cut.CreateTikeiRepeat(7);
}

TEST_F(Construction, TheWaterIsLoweredToTheStageGroundOnRequest) {
    // Set after cutBack has copied the case, so only the present case has water.
    design.section.water({{-10, 0}, {0, 0}, {8, 8}, {30, 8}});
    EXPECT_EQ(built(6).m_water.GetSize(), 0) << "the base case is dry";
    cut.m_nWaterSource = cut.m_nLoadSource = StageSource::AnchorCase;
    EXPECT_EQ(built(6).m_water.GetY(10), 8);

    CConditionList::SetFitWtoG(true);
    const CConstructionHeight& fitted = built(6);
    // The setting is shared by all condition lists, so it is reset before anything is checked and
    // cannot leak into other tests.
    CConditionList::SetFitWtoG(false);
    EXPECT_EQ(fitted.m_water.GetY(10), 6);
    EXPECT_TRUE(fitted.m_bOwnWater);
}

TEST(CutAndFill, VerticalFacesAndAStripThatChangesSide) {
    const CShape flat{{-20, 0}, {20, 0}};
    const auto areasOf = [&](CSpTopograph ground) {
        CConstructionHeight stage;
        stage.m_ground = std::move(ground);
        CConstructionData::GetCutPutW(&stage, &flat);
        return std::pair(stage.m_dCutArea, stage.m_dFillArea);
    };
    EXPECT_EQ(areasOf({{-20, 0}, {0, 0}, {0, -2}, {10, -2}, {10, 0}, {20, 0}}), std::pair(20.0, kUndefined));
    // Given from right to left. The strip from 0 to 10 runs from -1 to 3 and counts by its net
    // area, 10 × (3 - 1) / 2 = 10 of fill; the cut of 2 is the triangle 4 wide and 1 deep beside
    // it.
    EXPECT_EQ(areasOf({{30, 0}, {10, 0}, {10, 3}, {0, -1}, {-4, 0}}), std::pair(2.0, 10.0));
    EXPECT_EQ(areasOf({{-20, 0.0009}, {20, 0}}), std::pair(kUndefined, kUndefined));
}

TEST_F(Construction, CutLevelsFollowFromTheAnchorHeads) {
    const CShape heads{{13, 8}, {8, 3}};
    const CShape tips{{18, 5}, {13, 0}};
    CShape levels;
    cut.m_dCutDepthVertical = 0.55;
    cut.GetCutPointAll(&heads, &tips, &levels);
    // 8 - 0.55 = 7.45 and 3 - 0.55 = 2.45 both go down to the tenth below.
    EXPECT_THAT(levels.points(), ElementsAre(CDPoint(13, 7.4), CDPoint(8, 2.4)));

    cut.m_bCutAlongSlope = true;
    // The depth along the slope has not been entered yet, so there is no level.
    EXPECT_EQ(cut.GetHyoukou({8, 3}, {8, 3}, {13, 0}), kUndefined);
    cut.m_dCutDepthSlope = 4.2426;  // 3 √2, to the toe
    EXPECT_NEAR(cut.GetHyoukou({13, 8}, {13, 8}, {18, 5}), 5, 1e-4);
    EXPECT_EQ(cut.GetHyoukou({8, 3}, {8, 3}, {13, 0}), 0);
}

TEST_F(Construction, TheToeIsTheInnermostPointAtTheLevel) {
    const CShape& ground = built(6).m_ground;
    // At level 6 the ground is flat from x = 6 on the old face to x = 11 on the new one, and the
    // inner end is wanted. The two x limits may come in either order, and an undefined one leaves
    // its side open; between 12 and 15 the ground has no point at this level.
    EXPECT_EQ(design.driver.GetKatanPt(&ground, 6, 15, 0), CDPoint(11, 6));
    EXPECT_EQ(design.driver.GetKatanPt(&ground, 6, kUndefined, 8), CDPoint(6, 6));
    EXPECT_EQ(design.driver.GetKatanPt(&ground, 6, 8, kUndefined), CDPoint(11, 6));
    EXPECT_EQ(design.driver.GetKatanPt(&ground, 6, 12, 15).x, kUndefined);
}

TEST_F(Construction, TheCheckNamesTheFirstStageThatCannotBeBuilt) {
    const struct {
        double level;
        int anchors;
        const char* message;
    } stages[] = {
        {3.001, 2, ""},
        {kUndefined, 0, ""},
        {3.002, 2, "切土標高が配置位置(3.000m)より上にあります - No.2"},
        {kUndefined, 2, "切土標高が未入力です - No.2"},
        {kUndefined, -1, "切土標高・配置本数が未定義です - No.2"},
        {0, 3, "配置本数がアンカーの総数を超えています - No.2"},
    };
    for (const auto& [level, anchors, expected] : stages) {
        cut.ClearData_Height();
        cut.addStage(7, 1);
        cut.addStage(level, anchors);
        // Starts filled, so that a passing check is seen to clear it.
        CString message = "stale";
        EXPECT_EQ(design.driver.IsCheckCalcFlow_CutAnc(message), CString(expected).empty());
        EXPECT_EQ(message, expected);
    }
}

TEST_F(Construction, RepeatedStagesAndAnchorsLeftOut) {
    for (const int id : {1, 2, 3}) cut.addStage(5, 2).m_nHostId = id;
    // Same level as the others but a different anchor count and exceptions, so it is no duplicate.
    // Of anchors 0 to 4 it keeps 1, 2 and 4: three in number, though the range 1 to 4 spans four.
    cut.addStage(5, 5).m_except = {0, 3};
    cut.DeleteSameHeight();
    ASSERT_EQ(cut.m_heights.size(), 2U);
    EXPECT_EQ(cut.stageAt(0)->m_nHostId, 1);

    int first = 0;
    int last = 0;
    EXPECT_EQ(cut.stageAt(1)->GetAnchorRangeID(first, last), 3);
    EXPECT_EQ(std::pair(first, last), std::pair(1, 4));
}

TEST(ConstructionStorage, TheLayoutAndWhatOlderDocumentsLack) {
    CConstructionData model;
    model.m_ptCutStart = {1, 2};
    model.m_ptCutEnd = {3, 4};
    model.m_nFlow = ANC_FLOW_CONSTRUCTION;
    model.m_nSlipChoice = SlipChoice::Lower;
    model.m_nSlipSource = StageSource::AnchorCase;
    CConstructionHeight& stage = model.addStage(6, 2);
    stage.m_except = {7};
    stage.m_bOwnWater = true;

    const std::string head = bytesOf(0, 1.0, 2.0, 3.0, 4.0, 0, kUndefined, 21, 1, 2, 6.0, 0, 1, 0);
    const std::string shapes =
        storedBytes(stage.m_ground) + storedBytes(stage.m_water) + storedBytes(stage.m_slip);
    EXPECT_EQ(storedBytes(model, 420), head + shapes);
    EXPECT_EQ(storedBytes(model, 457), head + bytesOf(kUndefined, kUndefined, -1, 1, 7, 0, kUndefined) +
                                           shapes + bytesOf(kUndefined, kUndefined, 0, 0.1, 1, 2, 1, 0));

    // No such source exists; loading must refuse the value instead of keeping it.
    model.m_nLoadSource = static_cast<StageSource>(2);
    CConstructionData loaded;
    EXPECT_THROW(loadFrom(storedBytes(model, 464), loaded, 464), CArchiveException);
}

TEST_F(Construction, TheDrawingMarksEveryLevelAndOnScreenTheCurrentOne) {
    constexpr COLORREF kMark = RGB(192, 112, 112);
    constexpr COLORREF kCurrent = RGB(0, 0, 192);
    // Only 7 and 2 get a mark: one level is undefined, and 50 lies far above the ground.
    for (const double level : {kUndefined, 50.0, 7.0, 2.0}) cut.addStage(level, 1);
    design.calculate();
    EXPECT_EQ(count(draw().ellipses, kMark), 2);
    EXPECT_EQ(count(dc->ellipses, kCurrent), 1);
    EXPECT_TRUE(dc->wrote("切土開始位置") && dc->wrote("10.000m") && dc->wrote("切土終了位置"));
    EXPECT_EQ(count(draw(true).ellipses, kCurrent), 0);
    // The stages are numbered 0 to 3, so with 4 none is current.
    cut.SetActiveNum(4);
    EXPECT_EQ(count(draw().ellipses, kCurrent), 0);

    CShape rows{{2, 5}};
    cut.m_bEditMode = cut.m_bEditExcept = true;
    cut.m_pEditRows = &rows;
    // Points into rows, which must therefore stay unchanged while the drawings below use it. In
    // edit mode the marks come from these rows instead of the stages, and the current one appears
    // in output mode too.
    cut.m_pEditCurrent = &rows.GetAt(0);
    cut.m_editExcept = {0};
    EXPECT_EQ(count(draw(true).ellipses, kMark), 1);
    EXPECT_EQ(count(dc->ellipses, kCurrent), 1);
    EXPECT_EQ(count(dc->lines, RGB(208, 208, 208)), 2) << "the free length and the body of the one left out";
    EXPECT_EQ(design.anchors.m_activeNum, 2);
}

TEST_F(Construction, TheDrawingOfASearchShowsTheStepsCirclesUnlessTheyAreHidden) {
    design.searchThrough({0, 0});
    cut.addStage(kUndefined, 0);
    cut.addStage(6, 1);
    design.calculate();
    // Counted before any circle is marked as shown, so the next drawing must have exactly one line
    // more.
    const std::size_t withoutCircles = draw().lines.size();
    CRepMeshPoint& worst = *design.step(1).m_serial.at(0);
    worst.shown = true;
    EXPECT_EQ(draw().lines.size(), withoutCircles + 1);
    const CString label = format("%.3f", worst.GetAncFs(false));
    EXPECT_TRUE(dc->wrote(label));

    design.driver.m_bHideSearchResult = true;
    EXPECT_FALSE(draw().wrote(label));
    design.driver.m_bHideSearchResult = false;
    // The label belongs to a circle of step 1, so it disappears when step 0 is the current one.
    design.driver.m_nCurStep = 0;
    EXPECT_FALSE(draw().wrote(label));
}

}  // namespace
}  // namespace oru::test
