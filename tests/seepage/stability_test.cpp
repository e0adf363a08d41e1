/*
 * Runs the stability calculation of a seepage driver over several water lines and checks the
 * factor found for each time. The wedge tests compare with a hand calculation, so very different
 * heads must end in the same two factors, dry and saturated. The slope tests search circles and
 * compare with an ordinary search under the same water line. In both, the heads must be solved and
 * turned into water lines before CalcFsRepeat, which fills m_Results in the order of the times.
 */
#include "platform/windows/lists.h"
#include "res/dialogs/progress.h"
#include "seepage/seepage_run.h"
#include "support/archives.h"
#include "support/dialog_driver.h"

namespace oru::test {
namespace {

using testing::Each;
using testing::ElementsAre;
using Result = CPercoResultSuii;

// W = 1000 on a plane at tan α = 0.5: T = 447.2 and S = 223.6 + (894.4 − U) tan 30°. With the water along
// the ground, U = 10 × 50 / cos α = 559.0.
TestSection wedge() {
    // The wedge is 10 wide along the crest and 10 high, so its 50 m² at a unit weight of 20 give W
    // = 1000.
    return TestSection({{-10, 0}, {0, 0}, {10, 10}, {20, 10}, {30, 10}}, {20, 10, 30}, 10)
        .polyline({{0, 0}, {20, 10}})
        .method(FormulaType::Fellenius);
}

class SeepageOnAWedge : public testing::Test {
protected:
    // The unit weight of water is static in CCase, so it is reset here lest it reach the tests
    // that follow.
    ~SeepageOnAWedge() override { CCase::SetGanmaW(kUndefined); }
    SeepageOnAWedge() { CCase::SetGanmaW(10); }

    static void expectDryThenSaturated(const CPercoDriver& driver) {
        ASSERT_EQ(driver.m_Results.size(), 2U);
        // Dry, S = 740.0 and 740.0 / 447.2 = 1.655. Saturated, S falls to 223.6 + (894.4 − 559.0)
        // tan 30° = 417.3, and 417.3 / 447.2 = 0.933.
        EXPECT_NEAR(driver.m_Results[0].m_dValue[Result::kMinFs], 1.655, 1e-3);
        EXPECT_NEAR(driver.m_Results[1].m_dValue[Result::kMinFs], 0.933, 1e-3);
        // The force that is missing to reach a factor of 1.2: 536.6 − 417.3 = 119.3.
        EXPECT_NEAR(driver.m_Results[1].m_dValue[Result::kMaxPr], 1.2 * 447.2 - 417.3, 0.2);
    }
};

TEST_F(SeepageOnAWedge, GivesTheFactorOfEachTimeAndLeavesTheModelAsItWas) {
    // Water lines of the model's own must neither enter the factors nor be changed, whether there
    // are none, one switched off, or two.
    TestSection inactive = wedge().water({{-10, 0}, {30, 5}});
    inactive.theCase.SetInActiveAll(ShapeKind::WaterLevel);
    const TestSection second = wedge().water({{-10, -1}, {30, 2}}).water({{-10, 0}, {30, 5}});
    for (const TestSection& section : {wedge(), inactive, second}) {
        SeepageRun run(section);
        const std::string list = storedBytes(run.section.list);
        run.solveStillWater({-2, 10});
        run.driver.CalcFsRepeat(nullptr);
        expectDryThenSaturated(run.driver);

        // The lines now come from the file instead of from the heads, and must give the same
        // factors.
        ASSERT_TRUE(run.driver.Load_nwl(run.files.waterLines));
        run.driver.CalcFsRepeat(nullptr);
        expectDryThenSaturated(run.driver);
        EXPECT_EQ(storedBytes(run.section.list), list);
        EXPECT_EQ(run.section.theCase.GetActive(ShapeKind::WaterLevel),
                  section.theCase.GetActive(ShapeKind::WaterLevel));
    }
}

TEST_F(SeepageOnAWedge, TellsADrySlopeFromASaturatedOneWithoutAZeroLevel) {
    SeepageRun run(wedge());
    // Both levels lie outside the section, which reaches from y = −10 to 10. The pressure head is
    // nowhere zero, so just its sign tells the two times apart.
    run.solveStillWater({-50, 50});
    run.driver.CalcFsRepeat(nullptr);
    expectDryThenSaturated(run.driver);
}

TEST_F(SeepageOnAWedge, IsDryBeyondAWaterLineThatEndsOnTheModelsBottom) {
    SeepageRun run(wedge());
    // At first the water sinks out of the model at x = −2.5, in front of the slip surface.
    run.solve({0, 1}, [](const CDPoint& point, double time) { return time > 0 ? 10 : -13 - 1.2 * point.x; });
    // −13 − 1.2 × (−2.5) = −10, the model's bottom. The line therefore has no height over the slip
    // surface, which starts at x = 0, and that must count as dry.
    EXPECT_EQ(*run.driver.CreateWaterline_AllTime()->GetAt(0)->GetEndPoint(), CDPoint(-2.5, -10));
    run.driver.CalcFsRepeat(nullptr);
    expectDryThenSaturated(run.driver);
}

TEST_F(SeepageOnAWedge, IsSaturatedWhereAWettingFrontHasJoinedTheWaterTable) {
    SeepageRun run(wedge());
    // At time 1 the only soil under suction is a buried tongue behind the slip surface, from x = 24 on.
    run.solve({0, 1}, [](const CDPoint& point, double time) {
        // The pressure head is |y| + 24 − x, negative where x > 24 + |y|. At x = 30 it is −6 at y
        // = 0, but +4 at the ground, y = 10. The slip surface ends at x = 20, in front of the
        // tongue.
        return time > 0 ? point.y + std::abs(point.y) + 24 - point.x : -2;
    });
    run.driver.CreateWaterline_AllTime();
    run.driver.CalcFsRepeat(nullptr);
    expectDryThenSaturated(run.driver);
}

TEST_F(SeepageOnAWedge, KeepsItsResultsThroughStoringLoadingAndRemaking) {
    SeepageRun run(wedge());
    run.solveStillWater({-2, 10});
    run.driver.CalcFsRepeat(nullptr);

    CPercoDriver loaded;
    loadFrom(storedBytes(run.driver), loaded);
    loaded.RemakeNewestResult(&run.arcCase);
    expectDryThenSaturated(loaded);
    // The loaded driver was never bound to a section, which a new calculation needs.
    run.bind(loaded);
    loaded.CalcFsRepeat(nullptr);  // on the water lines of the loaded results
    expectDryThenSaturated(loaded);
}

TEST_F(SeepageOnAWedge, HasNoFactorsWhenSteadyAndNoResultsWithTooFewWaterLines) {
    SeepageRun run(wedge());
    run.driver.m_nHeader[CPercoDriver::kSeepageType] = CPercoDriver::kSteady;
    run.solveStillWater({5});
    run.driver.CalcFsRepeat(nullptr);
    ASSERT_TRUE(run.driver.IsResultExist());
    // A steady run keeps its water line but gets no factors.
    EXPECT_THAT(run.driver.m_Results[0].m_dValue, Each(kUndefined));
    EXPECT_EQ(run.driver.m_Results[0].m_WaterLevel.GetY(25), 5);

    // With no line left for its one time, the calculation also has to drop the results of the run
    // before.
    run.driver.m_pWaterLines->RemoveAt(0);
    run.driver.CalcFsRepeat(nullptr);
    EXPECT_FALSE(run.driver.IsResultExist());
}

class SeepageSearch : public DialogTest {
protected:
    SeepageSearch() {
        driver.m_pProgressList = &progress;
        run.solveStillWater({-20, 6});
    }

    // Gives the driver's search and the plain one the same setting, so that their factors can be
    // compared exactly.
    static CArcSetRadius& useGrid(TestSearch& search) {
        auto& setting = search.use<CArcSetRadius>({20, 28, 4}, {16, 24, 4});
        setting.range = {18, 26, 2};
        setting.tracking.halfPitch = true;
        return setting;
    }

    // Must stay in front of `driver`, a reference into it that is bound in the order of
    // declaration.
    SeepageRun run{TestSection::slope()};
    CPercoDriver& driver = run.driver;
    CListBox progress;
};

TEST_F(SeepageSearch, FindsWhatASearchWithEachWaterLevelFinds) {
    const CArcSetRadius& setting = useGrid(run);
    // Cleared so that the checks below can show that the driver's searches leave no arc result,
    // mesh or topograph pointer behind in the objects they borrow.
    run.list.SetTopographPtr(nullptr);
    driver.CalcFsRepeat(nullptr);

    EXPECT_THAT(progress.entries(), ElementsAre("( 1 / 2 ) 降雨時間 = -20.00", "( 2 / 2 ) 降雨時間 = 6.00"));
    EXPECT_FALSE(run.arcCase.IsArcCalcExist() || setting.resultMesh() || run.list.GetTopographPtr());
    ASSERT_EQ(driver.m_Results.size(), 2U);
    for (int step = 0; step < 2; ++step) {
        TestSearch plain(TestSection::slope().water(driver.m_pWaterLines->GetAt(step)->points()));
        useGrid(plain);
        plain.run();
        const Result& result = driver.m_Results[step];
        EXPECT_EQ(result.m_dValue[Result::kMinFs], plain.governing()->GetFs(false));
        EXPECT_EQ(result.m_Circles.size(), plain.results().size());
        EXPECT_EQ(result.GetAcceptData(), result.m_Circles.front());
        EXPECT_EQ(result.m_pMesh->highlighted, result.m_Circles.front());
    }
    // Water that rises from −20 to 6 has to cost more than 0.1 of the factor, so a search that
    // ignored its water line would fail here.
    EXPECT_LT(driver.m_Results[1].m_dValue[Result::kMinFs],
              driver.m_Results[0].m_dValue[Result::kMinFs] - 0.1);
}

TEST_F(SeepageSearch, AcceptsByTheNormalFactorInAListSortedByTheSeismicOne) {
    useGrid(run);
    // This sorts the circles by their seismic factor, so the first in the list need not be the one
    // with the least normal factor.
    run.arcCase.resultKey.SetQuake(LoadingMode::Both);
    run.arcCase.resultKey.conditions.kh = 0.5;
    driver.m_bSeismic = true;
    driver.CalcFsRepeat(nullptr);

    const Result& result = driver.m_Results.at(0);
    EXPECT_TRUE(
        std::ranges::is_sorted(result.m_Circles, {}, [](auto* circle) { return circle->GetFs(true); }));
    int accepted = -1;
    result.GetAcceptData(accepted);
    EXPECT_EQ(accepted, result.m_nIndex[Result::kMinFs]);
    // The two least factors belong to different circles here; otherwise the check above could not
    // tell by which one the circle was accepted.
    EXPECT_NE(accepted, result.m_nIndex[Result::kMinFsSeismic]);
}

TEST_F(SeepageSearch, IsRebuiltAfterLoadingOrCopyingWithoutTouchingTheArcCase) {
    useGrid(run);
    driver.CalcFsRepeat(nullptr);
    const Result& original = driver.m_Results.at(1);
    const CRepMeshPoint& worst = *original.GetAcceptData();
    // The arc case now has a mesh of its own, and the rebuilding below must not replace it.
    const CRepMesh* ownGrid = run.run();

    CPercoDriver loaded;
    CPercoDriver copied;
    loadFrom(storedBytes(driver), loaded);
    copied.Copy(&driver);
    for (CPercoDriver* other : {&loaded, &copied}) {
        Result& result = other->m_Results.at(1);
        // Loading and copying bring no accepted circle with them; it is back once the three calls
        // below have run.
        EXPECT_EQ(result.GetAcceptData(), nullptr);
        other->RemakeNewestResult(&run.arcCase);
        other->RemakeContour(&run.arcCase, &run.list);
        other->ResetSelectEnko(1);

        EXPECT_EQ(result.m_dValue, original.m_dValue);
        EXPECT_EQ(result.m_Circles.size(), original.m_Circles.size());
        EXPECT_NE(result.m_pMesh->GetContourArray(), nullptr);
        ASSERT_NE(result.GetAcceptData(), nullptr);
        EXPECT_EQ(result.m_pMesh->highlighted, result.GetAcceptData());
        double x = 0, y = 0, r = 0;
        result.GetXYR(Result::kMinFs, x, y, r);
        EXPECT_EQ(std::tuple(x, y, r), std::tuple(worst.centre.x, worst.centre.y, worst.radius));
        // r still holds the radius of the call before, so the undefined value must have been
        // written by this one.
        result.GetXYR(4, x, y, r);
        EXPECT_EQ(r, kUndefined);
        result.ClearAcceptFlag();
        EXPECT_EQ(result.GetAcceptData(), nullptr);
    }
    EXPECT_EQ(run.arcCase.GetResultMesh(), ownGrid);
}

TEST_F(SeepageSearch, GoesOnWithTheNextTimeAfterCancel) {
    struct CancelsOnce : CWnd {
        void invalidate() override {
            // The flag is set before the click, so a repaint during the click or in the second
            // search does not cancel again.
            if (!std::exchange(cancelled, true)) User(res::search_progress::kTemplate).click(IDCANCEL);
        }
        bool cancelled = false;
    } window;
    ViewInf view;
    view.window = &window;
    useGrid(run);
    driver.m_pProgressList = nullptr;
    driver.CalcFsRepeat(&view);
    ASSERT_EQ(driver.m_Results.size(), 2U);
    // The cancelled search still leaves a result with its incomplete mesh, so the results stay in
    // step with the times.
    EXPECT_FALSE(driver.m_Results[0].m_pMesh->IsParfect());
    EXPECT_TRUE(driver.m_Results[1].m_pMesh->IsParfect());
}

TEST_F(SeepageSearch, ExplainsAMissingSetting) {
    // useGrid was not called, so the search has no range. The same text must reach both the
    // message box and the progress list.
    driver.CalcFsRepeat(nullptr);
    EXPECT_EQ(messages.lastText(), "繰り返し円弧計算範囲が設定されていません。");
    EXPECT_THAT(progress.entries(), ElementsAre("Error : " + messages.lastText()));
    EXPECT_TRUE(driver.m_Results.empty());
}

}  // namespace
}  // namespace oru::test
