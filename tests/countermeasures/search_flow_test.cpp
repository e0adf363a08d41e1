/*
 * Checks the flows that search for slip circles in each step, the storage of the driver, and the
 * recorded search condition. searchThrough() gives the search its point, calculate() runs the
 * flow, and the circles of a step are then in m_serial, sorted by anchored factor. The results are
 * compared with those of the fixed flow, or with a section drawn by hand for one stage. A stored
 * or copied driver holds no circles; it has to be bound to the design and rebuilt before they can
 * be read. The remaining tests need no flow: they compare bytes, conditions and extremes directly.
 */
#include "countermeasures/driven_design.h"
#include "model/files/document_version.h"
#include "support/dialog_driver.h"
#include "support/impatient_view.h"

namespace oru::test {
namespace {

using testing::ElementsAre;

// The searching and the comparing design both get their anchors here, so they differ in nothing
// but the way the slip surface is found.
void placeLongAnchors(DrivenDesign& design) {
    design.anchors.m_bTanFaiCross = true;
    for (const double height : {7, 3}) {
        CAnchor anchor = wedgeAnchor({height, height});
        anchor.m_inputFree = 15;
        place(design.anchors, anchor);
    }
}

TEST(SearchFlow, EveryCircleOfEveryStepAgreesWithTheFixedFlow) {
    for (const FormulaType method : {FormulaType::Fellenius, FormulaType::Bishop}) {
        DrivenDesign search(cohesiveWedge(), ANC_FLOW_ORDER);
        search.searchThrough({0, 0});
        search.arcCase.resultKey.conditions.formula = method;
        search.anchors.m_planFs = 1.5;
        placeLongAnchors(search);
        search.calculate();
        // The first step is without anchors, and each of the two anchors adds one.
        ASSERT_EQ(search.driver.m_results.size(), 3U);
        // The circles belong to the steps; the case itself must not be left with a search result
        // of its own.
        EXPECT_FALSE(search.arcCase.IsArcCalcExist());
        EXPECT_GT(search.factors()[2], search.factors()[0] + 0.05);

        for (int i = 0; i < 3; ++i) {
            const auto& circles = search.step(i).m_serial;
            // Without a minimum number of circles the loop below could pass on an almost empty
            // search.
            ASSERT_GE(circles.size(), 6U);
            EXPECT_TRUE(
                std::ranges::is_sorted(circles, {}, [](const auto* c) { return c->GetAncFs(false); }));
            for (const CRepMeshPoint* circle : circles) {
                // The circle is handed over as a slip surface of straight segments, so the fixed
                // flow calculates it without any search. The tolerances allow for the rounding.
                DrivenDesign given(cohesiveWedge().method(method).slip(*circle->slipLine()->TransSpSlide()),
                                   ANC_FLOW_ORDER);
                given.anchors.m_planFs = 1.5;
                placeLongAnchors(given);
                given.calculate();
                EXPECT_NEAR(circle->GetAncFs(false), given.factors()[i], 0.002);
                EXPECT_NEAR(circle->GetPr(false), given.fixed(i).GetPr(false), 0.1);
            }
        }
    }
}

TEST(SearchFlow, GeotextilesUnderSeismicLoadingAloneAreSortedByThatFactor) {
    DrivenDesign design(cohesiveWedge(), ANC_FLOW_GEOTEXTILE);
    design.searchThrough({0, 0});
    design.arcCase.resultKey.conditions.loading = LoadingMode::Seismic;
    design.arcCase.resultKey.conditions.kh = 0.2;
    design.arcCase.resultKey.display.seismic = true;
    design.anchors.m_planFsQuake = 1.1;
    place(design.anchors, levelSheet({6, 6}, 18));
    design.calculate();

    const auto& circles = design.step(0).m_serial;
    EXPECT_TRUE(std::ranges::is_sorted(circles, {}, [](const auto* c) { return c->GetAncFs(true); }));
    // The list is in rising order, so the first circle has the smallest anchored factor.
    const LoadingResult& worst = circles.at(0)->seismic;
    EXPECT_GT(worst.ancFs, worst.fs);
    // The required force comes from the sums without the sheet, as planned factor × driving −
    // resisting.
    EXPECT_NEAR(worst.pr, 1.1 * worst.t - worst.s, 0.1);
}

TEST(SearchFlow, ASheetWithoutForceLeavesEachJanbuCircleAsItWas) {
    DrivenDesign design(cohesiveWedge(), ANC_FLOW_GEOTEXTILE);
    design.searchThrough({0, 0});
    design.arcCase.resultKey.conditions.formula = FormulaType::Janbu;
    CAnchor sheet = levelSheet({6, 6}, 18);
    sheet.m_geotext.enteredStrength = 0;
    place(design.anchors, sheet);
    design.calculate();

    const auto& circles = design.step(0).m_serial;
    ASSERT_GE(circles.size(), 6U);
    for (const CRepMeshPoint* circle : circles) {
        const LoadingResult& normal = circle->normal;
        // The straight ratio of the sums must differ from the factor, or a lost correction would
        // not show in the next check.
        ASSERT_GT(normal.fs, normal.s / normal.t + 0.01) << "a circle is corrected by f0 > 1";
        EXPECT_NEAR(normal.ancFs, normal.fs, 0.001);  // both from the rounded sums
    }
}

// The fixed flow answers a slip surface that it cannot calculate with an undefined step; here,
// with nothing to search by, there is no step at all.
TEST(SearchFlow, GivesNoStepsWithoutAnActiveSetting) {
    DrivenDesign design(wedge(), ANC_FLOW_ALL);
    design.section.theCase.searchesCircles = true;
    design.calculate();
    EXPECT_TRUE(design.driver.m_results.empty());
}

TEST(StagedSearchFlow, AStageIsTheSearchOfItsGroundWithTheWaterAndTheLoadsOfTheBaseCase) {
    const auto withWaterAndLoad = [](TestSection section) {
        return section.water({{-10, 0}, {0, 0}, {6, 6}, {11, 6}, {30, 9}})
            .load(CSpOverLoad::distributed(15, 20, 20));
    };
    DrivenDesign design(withWaterAndLoad(cohesiveWedge()), ANC_FLOW_CONSTRUCTION);
    // No useful circle passes through this point. It shows that with m_bPassCutToe the search goes
    // through the toe of each stage instead.
    design.cutBack().searchThrough({99, 99});
    // Water and loads are switched off in the anchor case only, so a stage that has them can have
    // taken them from nowhere but the base case.
    design.section.theCase.SetInActiveAll(ShapeKind::WaterLevel);
    design.section.theCase.SetInActiveAll(ShapeKind::Load);
    design.anchors.m_bPassCutToe = true;
    design.cut.addStage(12, 0);
    design.cut.addStage(kUndefined, 0);
    design.cut.addStage(6, 1);
    design.calculate();
    EXPECT_EQ(design.step(0).m_repResult.mesh(), nullptr) << "no toe yet";
    EXPECT_EQ(design.step(1).m_repResult.mesh(), nullptr);
    // A stage works on its own ground. Afterwards the list must point to the ground of the design
    // again.
    EXPECT_EQ(design.list.GetTopographPtr(), design.section.ground().GetPolyArray());

    const TestSection atStage({{-10, 0}, {0, 0}, {6, 6}, {11, 6}, {15, 10}, {30, 10}}, {20, 5, 30});
    DrivenDesign byHand(withWaterAndLoad(atStage), ANC_FLOW_ALL);
    // The face is set back by 5 m, so the toe at level 6 is at x = 5 + 6 = 11, and the head of the
    // one anchor at height 8 is at 13.
    byHand.searchThrough({11, 6});
    place(byHand.anchors, wedgeAnchor({13, 8}));
    byHand.calculate();

    // The stage leaves out the masses that stay below its level.
    CPtrArray<CRepMeshPoint> expected = byHand.step(0).m_serial;
    // The search by hand also finds masses in the lower slope, whose top does not rise above the
    // bench at 6. The small margin takes in those that end exactly on it. Only entries of the
    // copied list are dropped; the circles stay with byHand.
    std::erase_if(expected, [](const CRepMeshPoint* c) { return c->slipLine()->Top().y < 6.0001; });
    const auto& circles = design.step(2).m_serial;
    ASSERT_FALSE(expected.empty());
    ASSERT_EQ(circles.size(), expected.size());
    for (int i = 0; i < countOf(circles); ++i) {
        EXPECT_NEAR(circles[i]->GetFs(false), expected[i]->GetFs(false), 0.002);
        EXPECT_NEAR(circles[i]->GetAncFs(false), expected[i]->GetAncFs(false), 0.002);
    }
}

TEST(StagedSearchFlow, ANotPassStratumHoldsInEveryStage) {
    DrivenDesign design(cohesiveWedge(), ANC_FLOW_CONSTRUCTION);
    design.cutBack().searchThrough({0, 0});
    design.cut.addStage(6, 1);
    design.calculate();
    EXPECT_FALSE(design.step(0).m_serial.empty());

    // With stratum 0 barred no circle is left. The setting must also survive the exchange of the
    // ground in the stages, as the last check shows.
    design.arcCase.SetActive(SettingType::NotPassStratum, 0, true);
    design.calculate();
    EXPECT_TRUE(design.step(0).m_serial.empty());
    EXPECT_TRUE(design.arcCase.IsActive(SettingType::NotPassStratum, 0));
}

// However the areas are listed, a stage leaves out the anchors at its places counted from the top.
TEST(StagedSearchFlow, LeavesOutTheSameAnchorsHoweverTheAreasAreListed) {
    const auto factorsOfCircles = [](bool bottomUp) {
        DrivenDesign design(cohesiveWedge(), ANC_FLOW_CONSTRUCTION);
        design.cutBack().searchThrough({0, 0});
        if (bottomUp) listAreasBottomUp(design.anchors);
        design.cut.addStage(0, 2).m_except = {0};
        design.calculate();
        std::vector<double> factors;
        for (const CRepMeshPoint* circle : design.step(0).m_serial)
            factors.push_back(circle->GetAncFs(false));
        return factors;
    };
    const std::vector<double> topDown = factorsOfCircles(false);
    // Two empty lists would be equal too, so the first one has to contain circles.
    ASSERT_FALSE(topDown.empty());
    EXPECT_THAT(factorsOfCircles(true), areFactors(topDown));
}

using CancelledFlow = DialogTest;

TEST_F(CancelledFlow, KeepsTheUnfinishedGridAndOnlyBuildsTheLaterStages) {
    DrivenDesign design(cohesiveWedge(), ANC_FLOW_CONSTRUCTION);
    design.cutBack().searchThrough({0, 0});
    for (const double level : {8, 6, 4}) design.cut.addStage(level, 1);
    // The view loses patience in the second stage, after the first grid is complete.
    ImpatientView inSecondStep(6 + 2);
    design.calculate(&inSecondStep.view);

    EXPECT_TRUE(design.step(0).m_repResult.mesh()->IsParfect());
    EXPECT_FALSE(design.step(1).m_repResult.mesh()->IsParfect());
    // What was calculated before the interruption is kept and can be shown, although the grid is
    // unfinished.
    EXPECT_FALSE(design.step(1).m_serial.empty());
    // The current step is the last one. It has no grid, but its ground has been built: 5 × (10 −
    // 4) = 30 is the area cut down to level 4.
    EXPECT_EQ(design.driver.GetCurrentMesh(), nullptr);
    EXPECT_EQ(design.driver.GetCurrentHeightLine()->m_dCutArea, 30);

    design.calculate();
    EXPECT_NE(design.driver.GetCurrentMesh(), nullptr);
}

class StoredFlow : public testing::Test {
protected:
    // The member design is initialised before this body runs, although it is declared below it.
    // SetLastArcCondition() comes last, so that it records the settings with which the steps were
    // calculated.
    StoredFlow() {
        design.cutBack().searchThrough({0, 0}).tracking.halfPitch = true;
        design.line(SettingKind::NotPassLine, {{-10, -20}, {30, -20}});
        design.cut.addStage(6, 1).m_except = {1};
        design.calculate();
        design.driver.SetLastArcCondition();
    }

    DrivenDesign design{cohesiveWedge(), ANC_FLOW_CONSTRUCTION};
};

TEST_F(StoredFlow, ALoadedOrCopiedDriverHasTheSameResults) {
    CAnchorDriver loaded;
    loadFrom(storedBytes(design.driver, 464), loaded, 464);
    CAnchorDriver copied;
    copied.Copy(&design.driver);

    for (CAnchorDriver* other : {&loaded, &copied}) {
        // A driver read from bytes or copied has no link to the cases and the ground until it is
        // bound, and binding alone brings no circles back.
        design.bind(*other, ANC_FLOW_CONSTRUCTION);
        EXPECT_TRUE(other->GetCurrentSerial()->empty());
        auto* shown = new CRepMesh;  // the case's own result, which the rebuilding must leave to it
        design.arcCase.SetResultMesh(shown);
        other->RemakeNewestResult();
        EXPECT_EQ(design.arcCase.GetResultMesh(), shown);
        EXPECT_EQ(design.arcCase.GetChildReps(), nullptr);
        design.arcCase.ClearOldResult();
        other->RemakeContour(true);
        EXPECT_EQ(other->GetCurrentSerial()->size(), design.step(0).m_serial.size());
        EXPECT_EQ(other->GetCurrentResult()->m_typValue, design.step(0).m_typValue);
        EXPECT_NE(other->GetCurrentMesh()->GetContourArray(), nullptr);
        EXPECT_TRUE(other->IsSameArcCondition());

        const CConstructionHeight& stage = *other->m_construction.stageAt(0);
        EXPECT_THAT(stage.m_except, ElementsAre(1));
        // Comparing addresses and not values shows that the rebuilt ground refers to the soil of
        // the design itself, so a later change of that soil reaches the stage.
        EXPECT_EQ(&stage.m_ground.GetPolyArray()->at<CSpStratum>(0)->prop(), &design.section.soil());
    }
}

TEST_F(StoredFlow, EveryVersionIsStableAndAShortArchiveIsAnError) {
    // A document of version 419 has no place for the driver, so nothing is written; its first
    // bytes appear with 420.
    EXPECT_EQ(storedBytes(design.driver, 419), "");
    design.anchors.SetStepArrayAdjust(true);  // as loading does
    // Among these are versions in which the record grows, such as 441, 446, 450, 456 and 462, and
    // neighbours in which it stays the same.
    for (const int version : {420, 430, 441, 446, 449, 450, 456, 457, 462, 464}) {
        const ScopedDocumentVersion document(version);
        expectStableBytes(design.driver, version);
    }
    expectErrorWhenCutShort(design.cut, 464);
    expectErrorWhenCutShort(design.driver.m_lastArc);

    CLastArcCondition saved;
    const auto lineKind = static_cast<std::int32_t>(SettingKind::PassLine);
    EXPECT_THROW(loadFrom(bytesOf(0, 1, lineKind) + std::string(99, 0), saved), CArchiveException);
}

// The expected bytes are put together by hand, so a field that moves, is missing or appears a
// version too early is noticed even if saving and loading still agree with each other. Most of the
// fields set here have values of their own, so that an exchange of two would show.
TEST(DriverStorage, EachFieldAppearsInItsPlaceFromItsVersionOn) {
    CAnchorDriver driver;
    driver.m_nCalcFlow = ANC_FLOW_ORDER;
    driver.m_lastFix = {FormulaType::Bishop, 3, 10, 25};
    driver.m_lastArc.settingIndex = 2;
    driver.m_lastArc.notPassStrata = {{7, "rock"}};
    CArcAnchorResult& step = *driver.m_results.emplace_back(std::make_unique<CArcAnchorResult>());
    step.m_typIndex = {1, 2, 3, 4};
    step.m_typValue = {5, 6, 7, 8};
    step.m_nAnchorNum = 9;
    step.m_nAnchorAll = 10;
    step.m_nReserved = 11;
    step.m_strCaption = "No";

    for (int version = 420; version <= 464; ++version) {
        const ScopedDocumentVersion document(version);
        // A block appears from its first version on and is empty before that, so one expression
        // describes the record of every version in the loop.
        const auto from = [&](int first, const std::string& bytes) { return version >= first ? bytes : ""; };
        const std::string head = storedBytes(driver.m_anchorData) +
                                 storedBytes(driver.m_construction, version) + std::string(14 * 4, 0);
        const std::string conditions =
            from(446, storedBytes(driver.m_oldKey)) + from(450, bytesOf(2, 0, 0, 0, 1, 7) + "\4rock") +
            from(456, bytesOf(4, 3, 10.0, 25.0)) + from(462, storedBytes(driver.m_crackKey));
        // The parts added to a step by 441, 442 and 446 follow its older fields, so the beginning
        // of the step stays the same in all these versions.
        const std::string steps = bytesOf(20, 1) + bytesOf(1, 2, 3, 4, 5.0, 6.0, 7.0, 8.0, 9, 10, 0, 0) +
                                  from(441, bytesOf(1) + storedBytes(*step.m_pFixPoint)) + from(442, "\2No") +
                                  from(446, bytesOf(11));
        EXPECT_TRUE(storedBytes(driver, version) == head + conditions + steps) << version;
    }
}

TEST(LastArcCondition, NoticesAChangeOfTheSettingItsLinesOrItsStrata) {
    using Change = void (*)(DrivenDesign&);
    // The order of the pass lines does not matter, but moving one of them does. Calling
    // searchThrough again with the same point breaks the match all the same, and so does renaming
    // the soil, since a barred stratum is recorded with its name.
    const std::pair<Change, bool> changes[] = {
        {[](DrivenDesign&) {}, true},
        {[](DrivenDesign& d) { d.setting().centres.x.pitch = 1; }, false},
        {[](DrivenDesign& d) { d.setting().tracking.halfPitch = true; }, false},
        {[](DrivenDesign& d) {
             d.searchThrough({0, 0});
         },
         false},
        {[](DrivenDesign& d) { std::ranges::reverse(*d.list.GetRepeatArray(SettingType::PassLine)); }, true},
        {[](DrivenDesign& d) { d.list.GetActivePassLine(0, nullptr)->polyline.Offset(1, 0); }, false},
        {[](DrivenDesign& d) {
             d.line(SettingKind::NotPassLine, {{0, 0}, {1, 1}});
         },
         false},
        {[](DrivenDesign& d) { d.section.soil().name = "rock"; }, false},
    };
    for (int row = 0; const auto& [change, same] : changes) {
        DrivenDesign design(wedge(), ANC_FLOW_ALL);
        design.searchThrough({0, 0});
        design.line(SettingKind::PassLine, {{0, 0}, {1, 0}});
        // The two lines have different numbers of points, so reversing the array really puts
        // another line in each place.
        design.line(SettingKind::PassLine, {{0, 1}, {1, 1}, {2, 2}});
        // The stratum has to be barred before the condition is recorded, or its name would play no
        // part in the comparison.
        design.arcCase.SetActive(SettingType::NotPassStratum, 0, true);
        // Nothing has been recorded yet, which must not count as a match.
        EXPECT_FALSE(design.driver.IsSameArcCondition());
        design.driver.SetLastArcCondition();
        change(design);
        EXPECT_EQ(design.driver.IsSameArcCondition(), same) << "row " << row;
        ++row;
    }
}

TEST(StepResults, TheExtremesSkipWhatIsNotComputedAndKeepTheFirstOfEquals) {
    std::array<CRepMeshPoint, 4> circles;
    // By the normal values, circles 1 and 2 share the smallest factor 1.1, so 1 is taken; 2 and 3
    // share the largest force −2, so 2 is taken; and 1.3 is the smallest anchored factor, again at
    // 2. The undefined and huge entries must not win anywhere.
    const LoadingResult values[] = {{.fs = kUndefined, .pr = kUndefined, .ancFs = kHuge},
                                    {.fs = 1.1, .pr = -5, .ancFs = 1.4},
                                    {.fs = 1.1, .pr = -2, .ancFs = 1.3},
                                    {.fs = kHuge, .pr = -2, .ancFs = kUndefined}};
    CPtrArray<CRepMeshPoint> list;
    for (CRepMeshPoint& circle : circles) {
        // The size of the list before the push is the index of the circle, so the values are given
        // out in order.
        circle.normal = values[list.size()];
        circle.seismic.markNotComputed();
        list.push_back(&circle);
    }
    sMeshDataMinMaxInfo info;
    CAnchorDriver::FindMinMaxResult(&list, &info);
    // No circle has a seismic result, and the index −1 says that no extreme was found.
    EXPECT_THAT((std::array{info.minFs.index, info.maxPr.index, info.minAncFs.index, info.minFsSeismic.index,
                            info.maxPrSeismic.index, info.minAncFsSeismic.index}),
                ElementsAre(1, 2, 2, -1, -1, -1));
}

}  // namespace
}  // namespace oru::test
