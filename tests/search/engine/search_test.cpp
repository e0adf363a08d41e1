/*
 * Searches small slopes for their weakest slip circle and checks the trials against a published
 * factor, plain circle geometry or the factor of the same surface given directly. A test chooses a
 * setting with one of the use calls, changes the case or the setting, then runs. minimum() and
 * acceptedRadii() run the search themselves, whereas results(), governing() and childSizes() read
 * what the last run left, so they must follow one. reopen() carries stored settings into a second
 * search, so that the two can be compared.
 */
#include <gmock/gmock.h>

#include "model/geometry/view.h"
#include "search/engine/bishop_search.h"
#include "support/archives.h"
#include "support/recorders.h"

namespace oru::test {
namespace {

using testing::ElementsAre;

TEST(Search, EveryKindOfSettingFindsThePublishedMinimum) {
    const GridAxis x{28.5, 30.5, 1};
    const GridAxis y{52.5, 54.5, 1};
    BishopSearch search;

    // From (29.5, 53.5) the toe is √(0.5² + 28.5²) ≈ 28.504 away, so the step at 28.5 comes within
    // 0.004 of the critical circle.
    search.use<CArcSetRadius>(x, y).range = {27.5, 29.5, 0.25};
    EXPECT_NEAR(search.minimum(), kPublishedFs, kAccuracy);

    // That centre is 57.5 / √5 ≈ 25.715 from the face, so the critical depth is 28.504 − 25.715 ≈
    // 2.79 and the step at 2.8 nearly meets it.
    search.use<CArcSetDepth>(x, y).range = {2.5, 3, 0.05};
    EXPECT_NEAR(search.minimum(), kPublishedFs, kAccuracy);

    search.useToeCircles(x, y);
    EXPECT_NEAR(search.minimum(), kPublishedFs, kAccuracy);

    auto& points = search.use<CArcSetPass2>({}, {});
    points.firstPoint = kToe;
    // The critical circle leaves the crest at 29.5 + √(28.504² − 18.5²) ≈ 51.2, so both points lie
    // on it and no grid of centres is needed.
    points.secondPoint = {51.2, 35};
    points.range = {20, 36, 2};
    EXPECT_NEAR(search.minimum(), kPublishedFs, kAccuracy);

    auto& segment = search.use<CArcSetPass3>(x, y);
    segment.firstEnd = {50.5, 35};
    segment.secondEnd = {52, 35};
    segment.radiusPitch = 0.1;
    EXPECT_NEAR(search.minimum(), kPublishedFs, kAccuracy);
}

TEST(Search, GivesTheSameResultsForTheMirrorImage) {
    BishopSearch search;
    BishopSearch mirrored(homogeneousSlope().mirrored());
    search.use<CArcSetDepth>({30, 36, 3}, {44, 52, 4}).range = {1, 5, 2};
    mirrored.use<CArcSetDepth>({-36, -30, 3}, {44, 52, 4}).range = {1, 5, 2};
    EXPECT_NEAR(search.minimum(), mirrored.minimum(), 0.0015);
    EXPECT_EQ(search.results().size(), mirrored.results().size());
    EXPECT_NEAR(search.arcCase.GetMaxPr(false), mirrored.arcCase.GetMaxPr(false), 1);
}

TEST(Search, RecordsWhatTheSameCircleGivesAsAGivenSurface) {
    BishopSearch search;
    SearchConditions& conditions = search.arcCase.resultKey.conditions;
    conditions = {
        .formula = FormulaType::Fellenius, .loading = LoadingMode::Both, .kh = 0.1, .plannedFs = 1.5};
    search.useCircles({38, 40}, {17, 17, 1});
    search.run();
    ASSERT_NE(search.governing(), nullptr);
    const CRepMeshPoint& trial = *search.governing();
    const auto circle = CSpSlideFace::lowerHalfCircle(trial.centre, trial.radius);

    EXPECT_EQ(trial.normal.fs, factorOf(homogeneousSlope(), circle));
    // The 0.1 has to match kh in the conditions above, because factorOf sees the section and not
    // the conditions of the search.
    EXPECT_EQ(trial.seismic.fs, factorOf(homogeneousSlope().seismic(0.1), circle));
    EXPECT_NEAR(factorOf(homogeneousSlope().seismic(trial.ky), circle), 1, 0.005);
    EXPECT_NEAR(trial.normal.pr, 1.5 * trial.normal.t - trial.normal.s, 0.1);
    EXPECT_NEAR(trial.seismic.pr, 1.2 * trial.seismic.t - trial.seismic.s, 0.1);
    EXPECT_NEAR(trial.depth, 17 - 22 / std::sqrt(5), 1e-9);  // the centre is 22 / √5 from the face

    conditions.loading = LoadingMode::Seismic;
    search.run();
    EXPECT_TRUE(search.arcCase.resultKey.display.seismic);
    conditions.loading = LoadingMode::Normal;
    search.run();
    EXPECT_FALSE(search.arcCase.resultKey.display.seismic);
    EXPECT_EQ(search.governing()->seismic.fs, kUndefined);
}

TEST(Search, DrawsEachTrialAndLeavesTheCaseAsItWas) {
    BishopSearch search;
    // The case gets a circle of its own, and kh is set only in the search's conditions, so a trial
    // circle or a condition left behind in the case would show in the comparisons after the run.
    search.section.circle({35, 45}, 20);
    search.arcCase.resultKey.conditions.kh = 0.2;
    search.useDeepeningCircles();
    const CCase before = search.section.theCase;
    const std::string bytes = storedBytes(search.section.theCase);

    RecordingDC dc;
    ViewInf view(&dc, {}, {500, 500});
    const CRepMesh* grid = search.run(&dc, &view);
    ASSERT_NE(grid, nullptr);
    EXPECT_TRUE(grid->IsParfect());
    EXPECT_EQ(grid, search.arcCase.GetResultMesh());
    EXPECT_EQ(storedBytes(search.section.theCase), bytes);
    EXPECT_TRUE(search.section.theCase == before);
    ASSERT_GE(dc.lines.size(), 5U);
    EXPECT_EQ(dc.lines.front().pen, Pen::solid(kRed));
    EXPECT_EQ(dc.pen(), Pen());
}

TEST(Search, KeepsTheOldResultWhenItCannotStart) {
    BishopSearch search;
    CArcSetRadius& setting = search.useDeepeningCircles();
    const CRepMesh* old = search.run();

    setting.range.pitch = 0;
    EXPECT_EQ(search.run(), nullptr);
    // The pitch is put right first, so that the null returned next comes from the missing first
    // pointer and not from the range.
    setting.range.pitch = 1;
    setting.SetDataPtr(nullptr, &search.section.list, &search.arcCase, &search.list);
    EXPECT_EQ(setting.CalcRepeate(nullptr, nullptr, false, nullptr, nullptr), nullptr);
    search.section.theCase.SetInActiveAll(ShapeKind::Topograph);
    EXPECT_EQ(search.run(), nullptr);
    EXPECT_EQ(search.arcCase.GetResultMesh(), old);
}

/// Opens a search's stored settings in another search, which stores the same bytes again.
void reopen(BishopSearch& search, BishopSearch& reopened) {
    const std::string bytes = storedBytes(search.list);
    ASSERT_NO_THROW(loadFrom(bytes, reopened.list));
    EXPECT_EQ(storedBytes(reopened.list), bytes);
    // Loading fills only the list. The arc case has to be set up on it again, and its first search
    // setting made active, before a run can use what was stored.
    reopened.arcCase.Init(&reopened.list);
    reopened.arcCase.SetActive(SettingType::Search, 0, true);
}

TEST(Search, RefusesAGridTooFineToSearchWhoseDocumentStillOpens) {
    BishopSearch search;
    search.use<CArcSetRadius>({0, 500, 0.01}, {0, 500, 0.01}).range = {15, 19, 1};  // 50,001² nodes

    BishopSearch reopened;
    reopen(search, reopened);
    EXPECT_EQ(reopened.setting().centres.x, (GridAxis{0, 500, 0.01}));
    EXPECT_EQ(reopened.run(), nullptr);
}

TEST(Search, RefusesAGridWithAnEndThatIsNotAFiniteNumberWhoseDocumentStillOpens) {
    const GridAxis y{52.5, 54.5, 1};
    // The third axis has equal ends, which otherwise means a single column, as with {38, 38, 0};
    // but ∞ − ∞ is not a number, so it yields no column count either.
    for (const GridAxis& x :
         {GridAxis{28.5, NAN, 1}, GridAxis{-INFINITY, 30.5, 1}, GridAxis{INFINITY, INFINITY, 1}}) {
        SCOPED_TRACE(testing::Message() << "x from " << x.start << " to " << x.end);
        BishopSearch search;
        search.use<CArcSetRadius>(x, y).range = {27.5, 29.5, 0.25};

        BishopSearch reopened;
        reopen(search, reopened);
        EXPECT_EQ(reopened.setting().IsSettingNormal(), SettingCheck::GridPitch);
        EXPECT_EQ(reopened.run(), nullptr);
    }
}

TEST(Search, FindsTheSameAfterItsDocumentReopensWithAnAreaVertexThatIsNotAFiniteNumber) {
    // A host can give the area such a vertex. Its document opens again, and the area enables the same nodes.
    for (const CDPoint odd : {CDPoint{NAN, 55}, CDPoint{27, INFINITY}, CDPoint{-INFINITY, -INFINITY}}) {
        SCOPED_TRACE(testing::Message() << "vertex " << odd.x << ", " << odd.y);
        BishopSearch search;
        CArcSetRadius& setting = search.use<CArcSetRadius>({28.5, 30.5, 1}, {52.5, 54.5, 1});
        setting.range = {27.5, 29.5, 0.25};
        setting.restrictsToArea = true;
        setting.area = CPolygon{{28, 52}, {30, 52}, {30, 55}, odd, {28, 55}};  // not x = 30.5
        // The flags are worked out from the area and the centres as they stand now, so this call
        // has to follow both.
        setting.set_flag_by_poly();
        const double before = search.minimum();
        // Without this check, two searches that both found nothing would agree on kUndefined and
        // pass the last comparison.
        ASSERT_NE(before, kUndefined);

        BishopSearch reopened;
        reopen(search, reopened);
        const CCenterMesh& centres = reopened.setting().centres;
        ASSERT_EQ(centres.columns() * centres.rows(), 9);
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < 3; ++j) EXPECT_EQ(centres.GetFlag(i, j), setting.centres.GetFlag(i, j));
        }
        EXPECT_EQ(reopened.minimum(), before);
    }
}

TEST(SearchRules, KeepSurfacesInsideTheModel) {
    BishopSearch search;
    // These circles bottom out at 20.015, 20.005 and 19.995. The second is refused too, so a
    // surface 5 mm above the bottom already counts as too near.
    search.useCircles({38, 40}, {19.985, 20.005, 0.01});  // the bottom is at 20
    EXPECT_THAT(search.acceptedRadii(), ElementsAre(testing::DoubleNear(19.985, 1e-9)));
    // The ground here is 15 below the centre, so a circle of 17 ends √(17² − 15²) = 8 to its left,
    // at x = 20; one of 16 ends at about 22.4.
    search.useCircles({28, 40}, {16, 18, 1});  // 17 ends on the left side
    EXPECT_THAT(search.acceptedRadii(), ElementsAre(16));
    search.useCircles({58, 40}, {12, 14, 1});  // 13 ends on the right side
    EXPECT_THAT(search.acceptedRadii(), ElementsAre(12));
}

TEST(SearchRules, KeepThePartOfACircleThatFitsWhenAnotherGoesTooDeep) {
    // The circle dips to 19 under the level ground, below the bottom at 20, rises out of it at x ≈ 16.3 and
    // cuts into the hill between 10 and 14 again, where its lowest point is about 33.
    BishopSearch search(TestSection({{-20, 30}, {5, 30}, {10, 45}, {12, 45}, {14, 30}, {70, 30}}, kSoil, 10));
    search.useCircles({40, 50}, {31, 31, 1});
    ASSERT_THAT(search.acceptedRadii(), ElementsAre(31));
    EXPECT_GT(search.results()[0]->depth, 0);
    // Without the hill, nothing of it fits.
    BishopSearch level(TestSection({{-20, 30}, {70, 30}}, kSoil, 10));
    level.useCircles({40, 50}, {31, 31, 1});
    EXPECT_THAT(level.acceptedRadii(), testing::IsEmpty());
}

TEST(SearchRules, TryEveryCircleThatFitsUnderAGroundWhoseLineTurnsBack) {
    // A block from x = 10 to 40 stands 6 high on level ground. The ground's line runs along its top, down its
    // right face and back to the left at 0, so that the block's left face is where its top begins. About
    // (9, 3), the line is 3 away, but a circle of more than 1 passes x = 10 and cuts into the block.
    TestSection section({{10, 6}, {40, 6}, {40, 0}, {-20, 0}});
    section.stratum({{10, 6}, {40, 6}, {40, -10}, {-20, -10}, {-20, 0}, {10, 0}}, kSoil);
    BishopSearch search(std::move(section));
    // A circle of 1 just touches the block's left face. Those of 1.5 to 2.5 are smaller than the
    // distance to the ground's line, so a search that skipped radii below that distance would miss
    // them.
    search.useCircles({9, 3}, {0.5, 3, 0.5});
    EXPECT_THAT(search.acceptedRadii(), ElementsAre(1.5, 2, 2.5, 3));
    // Each is the part that fitting its circle to the ground gives.
    for (const CRepMeshPoint* trial : search.results()) {
        const std::vector<CSlideDrawObj> parts = CSpSlideFace::lowerHalfCircle(trial->centre, trial->radius)
                                                     .surface()
                                                     .partsBelow(search.section.ground(), SlideFit::Trial);
        ASSERT_EQ(parts.size(), 1U) << "radius " << trial->radius;
        EXPECT_TRUE(trial->slipLine()->IsSamePoints(parts[0])) << "radius " << trial->radius;
    }
}

TEST(SearchRules, KeepNoPartOfACircleThatRunsThroughTheAirUnderAnOverhang) {
    // A lip stands out over level ground, from its foot at (20, 0) to its crest at (18, 6). The circle about
    // (16, 4) of 4.5 leaves the level ground at 16 ± √4.25, runs through the air under the lip and enters its
    // face (20 − 2t, 6t) where 40t² − 64t + 11.75 = 0. The parts before and after the air stay.
    BishopSearch search(TestSection({{0, 0}, {20, 0}, {18, 6}, {40, 6}}, Soil{}, 10));
    search.useCircles({16, 4}, {4.5, 4.5, 1});
    search.run();
    std::vector<double> leftEnds;
    for (const CRepMeshPoint* trial : search.results()) leftEnds.push_back(trial->slipLine()->Left().x);
    // Of the two roots, t ≈ 0.21 lies on the face at about (19.58, 1.27); the other, t ≈ 1.39, is
    // past the crest at t = 1.
    const double t = (64 - std::sqrt(2216.0)) / 80;
    EXPECT_THAT(leftEnds, ElementsAre(testing::DoubleNear(16 - std::sqrt(4.25), 1e-6),
                                      testing::DoubleNear(20 - 2 * t, 1e-6)));

    // The same lip under a ground line drawn up a wall at its crest, which never turns back. The circle about
    // (16, 3.5) of 4 leaves the level ground at 16 + √3.75, passes under the wall at a height of
    // 3.5 − √12 > 0 and runs through the air to the lip's face: only the part before the air stays.
    TestSection walled({{0, 0}, {18, 0}, {18, 6}, {40, 6}});
    // The wedge between the wall at x = 18 and the lip's face lies below the ground's line but in
    // no stratum, so the outline of the stratum is what shows it to be air.
    walled.stratum({{0, 0}, {20, 0}, {18, 6}, {40, 6}, {40, -10}, {0, -10}}, Soil{});
    BishopSearch underWall(std::move(walled));
    underWall.useCircles({16, 3.5}, {4, 4, 1});
    underWall.run();
    leftEnds.clear();
    for (const CRepMeshPoint* trial : underWall.results()) leftEnds.push_back(trial->slipLine()->Left().x);
    EXPECT_THAT(leftEnds, ElementsAre(testing::DoubleNear(16 - std::sqrt(3.75), 1e-6)));

    // A circle across a gap of 5 mm between two strata is not kept; where they meet, it is.
    for (const double gap : {0.005, 0.0}) {
        TestSection level({{0, 0}, {40, 0}});
        level.stratum({{0, 0}, {20, 0}, {20, -10}, {0, -10}}, Soil{});
        level.stratum({{20 + gap, 0}, {40, 0}, {40, -10}, {20 + gap, -10}}, Soil{});
        BishopSearch across(std::move(level));
        across.useCircles({20, 4}, {6, 6, 1});
        across.run();
        EXPECT_EQ(across.results().size(), gap > 0 ? 0U : 1U) << "gap " << gap;
    }
}

TEST(SearchRules, ApplyLinesStrataAndRanges) {
    // The circles about (38, 40) bottom out at 25, 24, 23, 22 and 21 for radii of 15 to 19. A
    // limit missed by 0.0000005 still lets a circle through: 17 has its lowest point at 23 and its
    // left end at x = 30. A top limit of 34.999 refuses all five, since they end on the crest at
    // 35.
    const std::pair<std::function<void(BishopSearch&)>, std::vector<double>> cases[] = {
        {[](auto&) {}, {15, 16, 17, 18, 19}},
        {[](auto& s) {
             s.line(SettingKind::PassLine, {{38, 23.5}, {38, 21.5}});
         },
         {17, 18}},
        {[](auto& s) {
             s.line(SettingKind::NotPassLine, {{38, 23.5}, {38, 21.5}});
         },
         {15, 16, 19}},
        {[](auto& s) {
             // Half steps keep the circles off the boundary at 23, which a circle of 17 would just
             // touch: 16.5 stays above it at 23.5, 17.5 dips to 22.5.
             s.setting().range = {15.5, 18.5, 1};
             s.arcCase.SetActive(SettingType::NotPassStratum, 1, true);
         },
         {15.5, 16.5}},
        {[](auto& s) { s.arcCase.SetActive(SettingType::NotPassStratum, 0, true); }, {}},
        {[](auto& s) { s.arcCase.resultKey.yRange = {.on = true, .min = 23.0000005}; }, {15, 16, 17}},
        {[](auto& s) { s.arcCase.resultKey.yRange = {.on = true, .max = 34.999}; }, {}},
        // The ends lie at 38 − √(r² − 15²) from r = 17 on, and at 38 + √(r² − 5²).
        {[](auto& s) { s.arcCase.resultKey.xRange = {.on = true, .min = 30.0000005}; }, {15, 16, 17}},
        {[](auto& s) { s.arcCase.resultKey.xRange = {.on = true, .max = 54}; }, {15, 16}},
        {[](auto& s) { s.arcCase.resultKey.xRange = {.on = false, .max = 0}; }, {15, 16, 17, 18, 19}},
        {[](auto& s) { s.setting().centres.SetFlag(0, 0, false); }, {}},
    };
    for (int row = 0; const auto& [restrict, radii] : cases) {
        BishopSearch search(layeredSlope());
        search.useDeepeningCircles();
        restrict(search);
        EXPECT_EQ(search.acceptedRadii(), radii) << "row " << row;
        ++row;
    }
}

TEST(SearchRules, MeasureTheDepthOfEachPartOfACircle) {
    // Depth 2 at the face gives a circle that also dips 0.2 into the level ground before the toe.
    const TestSection section({{0, 25}, kToe, {50, 35}, {70, 35}}, kSoil, 5);
    // With h the height of the centre above the level ground, the radius is h + 0.2 and the face
    // is (2h + 6) / √5 away. Setting the difference to 2 gives this h, about 42.5.
    const CDPoint centre{24, 25 + (2 + 6 / std::sqrt(5) - 0.2) / (1 - 2 / std::sqrt(5))};
    const double radius = centre.y - 24.8;
    BishopSearch search(section);
    search.useCircles(centre, {radius, radius, 1});
    search.run();
    ASSERT_EQ(search.results().size(), 2U);
    EXPECT_NEAR(search.results()[0]->depth, 0.2, 1e-6);
    EXPECT_NEAR(search.results()[1]->depth, 2, 1e-6);

    // A depth setting of 2 builds the same circle but keeps the part that has this depth, not the
    // dip of 0.2 before the toe.
    search.use<CArcSetDepth>({24, 24, 0}, {centre.y, centre.y, 0}).range = {2, 2, 1};
    search.run();
    ASSERT_EQ(search.results().size(), 1U);
    EXPECT_NEAR(search.results()[0]->depth, 2, 1e-6);
}

TEST(SearchCracks, CutTheHeadOfEachSurface) {
    BishopSearch search;
    search.useCircles({38, 40}, {17, 17, 1});
    // Runs the search again at each call, so a change to the crack made just before takes effect;
    // kUndefined means that no surface was accepted.
    const auto head = [&] {
        search.run();
        return search.governing() ? search.governing()->slipLine()->Right().x : kUndefined;
    };
    const double uncut = 38 + std::sqrt(17 * 17 - 5 * 5);

    search.arcCase.strengthKey = {.hasCrack = true, .crackX = 52, .crackLength = 6};
    EXPECT_NEAR(head(), 52, 1e-6);
    EXPECT_TRUE(search.governing()->IsLineZoneExist());
    search.arcCase.strengthKey.crackX = 75;
    EXPECT_NEAR(head(), uncut, 1e-6);

    search.arcCase.strengthKey.crackX = 52;
    search.arcCase.hasFillCrack = true;
    // Once hasFillCrack is set, fillCrack replaces the crack of strengthKey: with type None
    // nothing is cut, although crackX is 52 again.
    search.arcCase.fillCrack.type = FillCrackType::None;
    EXPECT_NEAR(head(), uncut, 1e-6);
    search.arcCase.fillCrack.type = FillCrackType::UniformDepth;
    search.arcCase.fillCrack.uniformDepth = 3;
    EXPECT_NEAR(head(), 53, 1e-6);  // 8 below the centre: 8, 15, 17

    // At a height of 34 the circle is at x ≈ 53.9, past the line's end, while the crack above (53,
    // 32) crosses the line.
    search.line(SettingKind::NotPassLine, {{52.5, 34}, {53.5, 34}});  // meets only the crack
    EXPECT_EQ(head(), kUndefined);
}

TEST(SearchCracks, SurviveStoringAndGiveTheSameFactorAsAGivenSurface) {
    for (const bool inFill : {false, true}) {
        BishopSearch search;
        search.useCircles({38, 40}, {17, 17, 1});
        // Both rounds end the surface at 53: the first by crackX, the second by the uniform depth
        // of 3, since 17² − 8² = 15².
        search.arcCase.strengthKey = {
            .hasCrack = true, .crackX = 53, .crackInclination = 75, .crackLength = 6};
        search.arcCase.hasFillCrack = inFill;
        search.arcCase.fillCrack.type = FillCrackType::UniformDepth;
        search.arcCase.fillCrack.uniformDepth = 3;
        search.run();

        CArcCase reopened;
        loadFrom(storedBytes(search.arcCase), reopened);
        EXPECT_EQ(storedBytes(reopened), storedBytes(search.arcCase));
        const CRepMeshPoint& node = *reopened.GetResultMesh()->GetPoint(0, 0);
        ASSERT_NE(node.slipLine(), nullptr);
        EXPECT_NEAR(node.slipLine()->Right().x, 53, 1e-6);
        // factorOf uses the method of the section, not that of the arc case, so Bishop has to be
        // set there. Equality without a tolerance shows that storing loses nothing the factor
        // depends on.
        EXPECT_EQ(node.normal.fs,
                  factorOf(homogeneousSlope().method(FormulaType::Bishop), *node.slipLine()->TransSpSlide()));
    }
}

TEST(SearchTracking, WalksOntoTheMinimum) {
    BishopSearch search;
    CArcSetPass1& setting = search.useToeCircles({34, 36, 1}, {42, 44, 1});
    EXPECT_GT(search.minimum(), kPublishedFs + 0.02);
    EXPECT_EQ(search.arcCase.GetChildReps(), nullptr);

    setting.tracking = {true, 2};
    EXPECT_GT(search.minimum(), kPublishedFs + kAccuracy);
    // Two steps of tracking give grids of 3 columns. The last grid covers the same width at half
    // the pitch, so it has 2 / 0.5 + 1 = 5 columns.
    EXPECT_THAT(search.childSizes(), ElementsAre(3, 3, 5));
    const CPtrArray<CArcSetRadius> holders = holdersOf(search.arcCase.GetChildReps());
    EXPECT_NE(holders[0]->resultMesh()->GetContourArray(), nullptr);
    EXPECT_EQ(holders[2]->resultMesh()->GetContourArray(), nullptr);
    EXPECT_EQ(holders[2]->centres.x.pitch, 0.5);
    EXPECT_NE(holders[2]->resultMesh()->GetPoint(2, 2)->slipLine(), nullptr);

    // The critical centre is 4.5 left of the grid and 9.5 above it, more than two steps cover, so
    // the limit is lifted.
    setting.tracking = {true, SecondaryTracking::kUnlimited};
    const double tracked = search.minimum();
    EXPECT_NEAR(tracked, kPublishedFs, kAccuracy);

    CArcCase reopened;
    loadFrom(storedBytes(search.arcCase), reopened);
    EXPECT_EQ(reopened.GetMinFs(false), tracked);
    EXPECT_EQ(storedBytes(reopened), storedBytes(search.arcCase));
}

TEST(SearchTracking, EndsWhereEveryNodeIsOnTheEdge) {
    BishopSearch search;
    // The grid is one column wide, so its nodes all lie on the edge, and a walk that stopped only
    // at an inner minimum would not end. The bound on child grids below catches that.
    search.useToeCircles({30, 30, 0}, {48, 50, 1}, {false, SecondaryTracking::kUnlimited});
    EXPECT_NEAR(search.minimum(), kPublishedFs, kAccuracy);
    EXPECT_LT(search.childSizes().size(), 8U);
}

TEST(SearchBackAnalysis, FindsTheStrengthAtWhichTheSlopeJustStands) {
    BishopSearch search;
    search.arcCase.resultKey.conditions.formula = FormulaType::Fellenius;
    search.useToeCircles({30, 34, 2}, {44, 52, 4});
    search.section.soil().usesBackCalculatedStrength = true;
    search.arcCase.backAnalysis = {.on = true, .fixMode = FixMode::CohesionGiven, .given = {.c = 5}};
    search.arcCase.resultKey.backAnalysis = true;
    search.run();
    search.arcCase.CalcCFai();
    EXPECT_NEAR(search.arcCase.backAnalysis.minFs, 1, 0.002);

    const Soil found{
        .unitWeight = 20, .cohesion = 5, .frictionAngle = search.arcCase.backAnalysis.governing.phi};
    BishopSearch check(TestSection({{20, 25}, kToe, {50, 35}, {70, 35}}, found, 5));
    check.arcCase.resultKey.conditions.formula = FormulaType::Fellenius;
    // The same centres are needed here: the strength was fitted to these trial circles, and other
    // centres could hold a circle with a lower factor.
    check.useToeCircles({30, 34, 2}, {44, 52, 4});
    EXPECT_NEAR(check.minimum(), 1, 0.002);
}

}  // namespace
}  // namespace oru::test
