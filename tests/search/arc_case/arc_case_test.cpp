/*
 * Builds small CArcCase objects by hand and checks their switches, results, back analysis, storage
 * and crack lines. The common start is giveResult: it hangs grids of trial circles on the case and
 * lists them in resultList, main grid first and child grid after it, and the tests then reach
 * single circles by their place in that list. The grids work with the case's own resultKey, so its
 * filters and its countermeasure flag change what a query finds. Activating a setting or removing
 * an active one drops the results, so settings come before giveResult.
 */
#include <gmock/gmock.h>

#include "model/files/document_version.h"
#include "model/values/units.h"
#include "support/archives.h"
#include "support/recorders.h"
#include "support/test_search.h"

namespace oru::test {
namespace {

using testing::ElementsAre;

// What differs between the circles of a test; gridOf gives them a centre at height 20, a radius of
// 10 and an ancFs one above fs.
struct Trial {
    double x;
    double fs;
    double pr = 0;
};

/// One row of nodes, each with one trial circle.
CRepMesh* gridOf(const std::vector<Trial>& trials, const CRepeateKey* key) {
    auto* grid = new CRepMesh(countOf(trials), 1);
    for (int i = 0; i < countOf(trials); ++i) {
        auto node = std::make_unique<CRepMeshPoint>();
        auto trial = std::make_unique<CRepMeshPoint>();
        node->centre = trial->centre = {trials[i].x, 20};
        trial->radius = 10;
        trial->normal = {.fs = trials[i].fs, .pr = trials[i].pr, .ancFs = trials[i].fs + 1};
        trial->setSlipLine(CSpSlideFace{{trials[i].x, 0}, {50, 10}}.CreateDrawObj());
        node->AddChild(std::move(trial));
        grid->SetPoint(i, 0, std::move(node));
    }
    grid->MovTypicalFromResarray(key);
    return grid;
}

void giveResult(CArcCase& arcCase, const std::vector<Trial>& main, const std::vector<Trial>& child = {}) {
    arcCase.SetResultMesh(gridOf(main, &arcCase.resultKey));
    if (!child.empty()) {
        arcCase.SetChildReps(new CRepeatArray);
        auto* holder = static_cast<CArcSetRadius*>(arcCase.GetChildReps()->CreateRepSet(SettingKind::Radius));
        holder->SetResultMesh(gridOf(child, &arcCase.resultKey));
    }
    // Without this the grids would be in place but resultList would not list their circles.
    arcCase.SerialResult(&arcCase.resultList);
}

std::vector<double> valuesOf(const CPtrArray<CRepMeshPoint>& trials, ValueCode code) {
    std::vector<double> values;
    for (const CRepMeshPoint* trial : trials) values.push_back(trial->GetKeyValue(code));
    return values;
}

TEST(ArcCaseSwitches, KeepInStepWithTheLists) {
    CArcCase arcCase;
    // On an empty list this adds no switch: the next line fails, and the first Add returns 0.
    arcCase.Insert(SettingType::Search, 0);
    EXPECT_FALSE(arcCase.SetActive(SettingType::Search, 0, true));
    for (int i = 0; i < 3; ++i) EXPECT_EQ(arcCase.Add(SettingType::Search), i);
    arcCase.SetActive(SettingType::Search, 1, true);
    arcCase.SetActive(SettingType::Search, 2, true);
    // The new switch pushes the active ones from 1 and 2 to 2 and 3; GetActive gives the later.
    arcCase.Insert(SettingType::Search, 0);
    EXPECT_EQ(arcCase.GetActive(SettingType::Search), 3);

    giveResult(arcCase, {{1, 1.2}});
    // This switch is off, so the results stay. The active ones move down to 1 and 2, so the next
    // Remove takes an active one and drops the results.
    arcCase.Remove(SettingType::Search, 0);
    EXPECT_TRUE(arcCase.IsArcCalcExist());
    arcCase.Remove(SettingType::Search, 2);
    EXPECT_FALSE(arcCase.IsArcCalcExist());
    EXPECT_TRUE(arcCase.resultList.empty());

    // This type, unlike Search, grows on demand: index 7 makes eight switches. ResetStatusFlags
    // clears it but leaves PassLine alone.
    EXPECT_TRUE(arcCase.SetActive(SettingType::NotPassStratum, 7, true));
    EXPECT_EQ(arcCase.switchCount(SettingType::NotPassStratum), 8);
    arcCase.SetActive(SettingType::PassLine, arcCase.Add(SettingType::PassLine), true);
    arcCase.ResetStatusFlags();
    EXPECT_FALSE(arcCase.IsActive(SettingType::NotPassStratum, 7));
    EXPECT_TRUE(arcCase.IsActive(SettingType::PassLine, 0));
    EXPECT_FALSE(arcCase.SetActive(static_cast<SettingType>(4), 0, true));
}

TEST(ArcCaseResults, ListEachCentreOnceAndGiveTheExtremes) {
    CArcCase arcCase;
    // The child centre at 2.00005 counts as the one at 2 already listed, so its circle is left
    // out: the lowest fs is 1.2, not 1.1, and the highest pr 40, not 99. The undefined circle is
    // listed but takes no part in the extremes.
    giveResult(arcCase, {{1, 1.5, 10}, {2, 1.3, 40}, {3, kUndefined, kUndefined}},
               {{2.00005, 1.1, 99}, {2.5, 1.2, 30}});
    EXPECT_THAT(valuesOf(arcCase.resultList, ValueCode::CentreX), ElementsAre(1, 2, 3, 2.5));
    EXPECT_EQ(arcCase.GetMinFs(false), 1.2);
    EXPECT_EQ(arcCase.GetMaxPr(false), 40);
    // With true no circle has a value, and the two answers differ: kHuge for the minimum,
    // kUndefined for the maximum.
    EXPECT_EQ(arcCase.GetMinFs(true), kHuge);
    EXPECT_EQ(arcCase.GetMaxPr(true), kUndefined);
    // The minimum now comes from ancFs, so 1.2 becomes 2.2.
    arcCase.resultKey.countermeasure = true;
    EXPECT_EQ(arcCase.GetMinFs(false), 2.2);

    arcCase.resultKey.filters.fs.on = true;  // up to 1.4
    CRepMesh* grid = arcCase.GetResultMesh();
    EXPECT_EQ(arcCase.FullSizeResult(grid, arcCase.GetChildReps()), 4);
    // The filter admits fs 1.3 and 1.2, so position 1 is the child at 2.5, entry 3 of the list.
    // Without the child array, position 1 below counts the unfiltered main grid and means entry 1.
    arcCase.SelectResultMesh(grid, arcCase.GetChildReps(), 1);
    EXPECT_EQ(grid->highlighted, arcCase.resultList[3]);
    arcCase.SelectResultMesh(grid, 1);
    EXPECT_EQ(arcCase.GetCurrentSelectPoint(), arcCase.resultList[1]);

    CPtrArray<CRepMeshPoint> stale = arcCase.resultList;
    arcCase.ClearOldResult();
    EXPECT_EQ(arcCase.GetCurrentSelectPoint(), nullptr);
    EXPECT_EQ(arcCase.SerialResult(&stale), 0);
}

TEST(ArcCaseResults, ConvertWithTheirFilterAndTheSavedOnes) {
    CArcCase arcCase;
    giveResult(arcCase, {{1, 1.1, 10}}, {{2, 1.1, 20}});
    // A copy of its own: sharing the circles would convert them twice and give 961.7 instead of
    // 98.07.
    arcCase.savedResults[2].Copy(arcCase.GetResultMesh(), nullptr);
    // The filter has to be converted with the values. Left at 5 to 25 it would turn away 98.07 and
    // 196.1, and the count below would be 0.
    arcCase.resultKey.filters.pr = {.on = true, .lower = 5, .upper = 25};
    arcCase.ConvertSiUnit();

    CPtrArray<CRepMeshPoint> admitted;
    ASSERT_EQ(arcCase.SerialResult(&admitted), 2);
    EXPECT_NEAR(admitted[1]->GetPr(false), 196.1, 0.05);
    EXPECT_NEAR(arcCase.savedResults[2].mesh()->GetPoint(0, 0)->GetPr(false), 98.07, 0.05);
}

TEST(ArcCaseResults, KeepTheirBalanceOfForcesInSiUnits) {
    constexpr double kGravity = 9.80665;
    CArcCase arcCase;
    giveResult(arcCase, {{1, 0.9, 30}}, {});
    CRepMeshPoint& trial = *arcCase.resultList[0];
    trial.normal.t = 100;
    trial.normal.s = 90;
    // In balance before the conversion: 1.2 × 100 − 90 = 30 is the pr, and 20 + 10 makes the same.
    // The tight tolerances below demand that the converted figures still add up.
    trial.normal.sums = {30, 0, 20, 10};
    trial.back = {.c0 = 4,
                  .tanPhi0 = 1,
                  .knownResistance = 20,
                  .driving = 100,
                  .unknownLength = 20,
                  .unknownNormal = 80};
    arcCase.resultKey.filters.t = {.on = true, .lower = 99, .upper = 101};
    arcCase.resultKey.filters.c0 = {.on = true, .lower = 3, .upper = 5};
    arcCase.backAnalysis = {.fixMode = FixMode::CohesionGiven, .given = {.c = 2}};
    arcCase.ConvertSiUnit();

    EXPECT_NEAR(trial.normal.pr, 1.2 * trial.normal.t - trial.normal.s, 1e-9);
    EXPECT_NEAR(trial.normal.sums.addedResistance, trial.normal.pr, 1e-9);
    EXPECT_NEAR(trial.normal.sums.restraining + trial.normal.sums.tightening, 30 * kGravity, 1e-9);
    EXPECT_TRUE(arcCase.resultKey.IsFilt_C0(trial.back.c0));
    arcCase.CalcCFai();
    EXPECT_NEAR(arcCase.backAnalysis.governing.c, 2 * kGravity, 1e-9);
    // The tan φ needed falls from 1 at c = 0 to 0 at c = 4, so c = 2 gives 0.5. That holds after
    // the conversion only if c0 and the given c are scaled alike.
    EXPECT_NEAR(arcCase.backAnalysis.governing.tanPhi, 0.5, 0.001);
    EXPECT_NEAR(arcCase.backAnalysis.minFs, 1, 0.001);
}

TEST(ArcCaseResults, AreDrawnAndExportedWithTheirChildren) {
    CArcCase arcCase;
    giveResult(arcCase, {{1, 1.0}, {2, 1.3}}, {{3, 1.2}});
    arcCase.resultList[0]->shown = arcCase.resultList[2]->shown = true;
    RecordingDC dc;
    ViewInf view(&dc, {}, {500, 500});
    arcCase.Draw(&dc, &view);
    ASSERT_EQ(dc.lines.size(), 2U);
    EXPECT_EQ(dc.lines[0].pen.colour, kBlue);
    EXPECT_EQ(dc.lines[1].pen.colour, kRed);
    EXPECT_TRUE(dc.wrote("1.300") && dc.wrote("1.200"));

    RecordingDxf failing;
    failing.fails = true;
    // The export goes on past a failure and still reports it: the last entity is the child's
    // label.
    EXPECT_FALSE(arcCase.DXFSave(&failing, &view));
    EXPECT_EQ(failing.entities.back().text, "1.200");

    RecordingDC afterChange;
    arcCase.SetActive(SettingType::Search, arcCase.Add(SettingType::Search), true);
    arcCase.Draw(&afterChange, &view);
    EXPECT_TRUE(afterChange.texts.empty());
}

/// Gives no two stored fields the same value.
void fill(CArcCase& arcCase) {
    for (const SettingType type : kSettingTypes) {
        for (int i = 0; i <= static_cast<int>(type); ++i) arcCase.SetActive(type, arcCase.Add(type), i == 0);
    }
    arcCase.SetCurRepsetID();
    arcCase.SetGyaku(1, 7);
    arcCase.backAnalysis = {true, FixMode::BothGiven, {1, 2, 3}, {4, 5, 6}, 0.5};
    arcCase.SetWeakSoil(9);
    arcCase.fillCrack.type = FillCrackType::None;
    arcCase.fillCrack.uniformDepth = 2.5;
    arcCase.fillCrack.depthLine = {{0, 1}, {2, 3}};
    arcCase.fourthResultMode = true;
    arcCase.hostInteger = 42;
    // Comes after the switches, since activating one would drop the results again. The saved copy
    // below in turn needs the grid.
    giveResult(arcCase, {{1, 1.1}, {2, 1.3}}, {{3, 1.2}});
    arcCase.savedResults[3].Copy(arcCase.GetResultMesh(), nullptr);
}

TEST(ArcCaseStorage, FollowsTheLayoutOnBothSidesOfEachGate) {
    CArcCase arcCase;
    fill(arcCase);
    // Each number is the first version whose layout has another field or code; the version before
    // it must still give the old bytes.
    for (const int gate : {200, 300, 360, 392, 394, 397, 408, 424, 427, 445, 453}) {
        for (const int version : {gate - 1, gate}) {
            SCOPED_TRACE(version);
            const ScopedDocumentVersion scoped(version);
            // Gives the bytes only from the version that introduced them. The fields follow the
            // order of the file, not of their versions: 394 stands after 408.
            const auto from = [&](int first, const std::string& bytes) {
                return version >= first ? bytes : "";
            };
            const std::string grid = storedBytes(*arcCase.GetResultMesh());
            const std::string child = storedBytes(*holdersOf(arcCase.GetChildReps())[0]->resultMesh());
            const std::string expected =
                storedBytes(arcCase.resultKey) + storedBytes(arcCase.strengthKey) +  //
                bytesOf(1, 1, 2, 1, 0, 3, 1, 0, 0) + from(360, bytesOf(4, 1, 0, 0, 0)) +
                from(200, bytesOf(1, 2, 0, 7, 2, 1., 2., 3.)) +
                from(300, bytesOf(0, 9, version > 452 ? 2 : 0, 2.5)) +
                from(392, bytesOf(0, 1) + grid + bytesOf(1, 1) + child) + from(397, bytesOf(.5)) +
                from(408, bytesOf(4., 5., 6.)) + from(394, bytesOf(1)) + from(424, bytesOf(42)) +
                from(427, storedBytes(arcCase.fillCrack.depthLine)) +
                from(445, bytesOf(0, 0, 0, 0, 0, 0, 1) + grid + bytesOf(0));
            EXPECT_EQ(storedBytes(arcCase), expected);
            expectStableBytes(arcCase);
        }
    }
    expectErrorWhenCutShort(arcCase);
}

TEST(ArcCaseStorage, FilesTheResultOfAnOldDocumentUnderItsMode) {
    // One below 445, where the saved results enter the file, so loading has to choose the slot
    // from the modes. The crack goes before back analysis, and that before the fourth mode.
    const ScopedDocumentVersion version(444);
    const struct {
        bool fillCrack, backAnalysis, fourthMode;
        int slot;
    } cases[] = {
        {false, false, false, 0}, {false, true, true, 1}, {true, true, true, 2}, {false, false, true, 3}};
    for (const auto& [fillCrack, backAnalysis, fourthMode, slot] : cases) {
        CArcCase stored;
        giveResult(stored, {{1, 1.1}}, {{3, 1.2}});
        stored.hasFillCrack = fillCrack;
        stored.backAnalysis.on = backAnalysis;
        stored.fourthResultMode = fourthMode;
        CArcCase loaded;
        loadFrom(storedBytes(stored), loaded);
        EXPECT_EQ(loaded.GetMinFs(false), 1.1);
        for (int i = 0; i < CArcCase::kSlotCount; ++i)
            EXPECT_EQ(loaded.savedResults[i].grids().size(), i == slot ? 2U : 0U);
    }
}

TEST(ArcCaseCopy, OutlivesItsSource) {
    auto source = std::make_unique<CArcCase>();
    fill(*source);
    const std::string bytes = storedBytes(*source);
    CArcCase copy;
    copy.CopyAll(source.get());
    source.reset();
    // Copying a case onto itself must change nothing.
    copy.CopyAll(&copy);

    EXPECT_EQ(storedBytes(copy), bytes);
    // The copied grids must point to the key of the copy. One that still pointed to the source's
    // key would dangle since source.reset().
    EXPECT_EQ(copy.GetResultMesh()->key, &copy.resultKey);
    EXPECT_EQ(holdersOf(copy.GetChildReps())[0]->resultMesh()->key, &copy.resultKey);
    EXPECT_EQ(copy.savedResults[3].mesh()->key, &copy.resultKey);

    CArcCase loaded;
    loadFrom(bytes, loaded);
    // The target is full already, so equal bytes show that CopyAll replaces and does not append.
    copy.CopyAll(&loaded);
    EXPECT_EQ(storedBytes(copy), bytes);
}

// Two circles with Fs = (R + Σ(N − U) tan φ + c Σl) / T, and the intercepts at which that is 1.
class BackCalculation : public testing::Test {
protected:
    BackCalculation() {
        // The intercepts can be checked by hand: c0 is (T − R) / Σl, so 400 / 20 = 20 and 400 / 40
        // = 10; tanPhi0 is (T − R) / Σ(N − U), so 0.4 and 0.5.
        giveResult(arcCase, {{1, 0}, {2, 0}});
        arcCase.resultList[0]->back = {.c0 = 20,
                                       .tanPhi0 = 0.4,
                                       .knownResistance = 100,
                                       .driving = 500,
                                       .unknownLength = 20,
                                       .unknownNormal = 1000};
        arcCase.resultList[1]->back = {.c0 = 10,
                                       .tanPhi0 = 0.5,
                                       .knownResistance = 0,
                                       .driving = 400,
                                       .unknownLength = 40,
                                       .unknownNormal = 800};
    }
    // CalcCFai writes its answer back into given, so a second call has to set given anew.
    BackStrength found(FixMode mode, const BackStrength& given) {
        arcCase.backAnalysis.fixMode = mode;
        arcCase.backAnalysis.given = given;
        arcCase.CalcCFai();
        EXPECT_EQ(arcCase.backAnalysis.given, arcCase.backAnalysis.governing);
        return arcCase.backAnalysis.governing;
    }

    CArcCase arcCase;
};

TEST_F(BackCalculation, FindsTheFrictionThatTheWorstCircleNeeds) {
    const BackStrength strength = found(FixMode::CohesionGiven, {.c = 5});  // tan φ 0.3 and 0.25
    EXPECT_NEAR(strength.phi, 16.6992, 0.01);
    EXPECT_GE(strength.phi, 16.6992);
    EXPECT_NEAR(arcCase.backAnalysis.minFs, 1, 1e-3);
    EXPECT_EQ(arcCase.GetMinFsMeshPoint(), arcCase.resultList[0]);
    EXPECT_NEAR(arcCase.resultList[1]->back.phi, 14.036, 0.01);
    // With tan φ 0.3 this is (0 + 800 × 0.3 + 5 × 40) / 400 = 1.1, while the phi above is what
    // this circle needs by itself.
    EXPECT_NEAR(arcCase.resultList[1]->back.fs, 1.1, 1e-3);

    // A c of 25 is above both intercepts, so neither circle needs friction. The given 30 and 0.577
    // are wiped, and minFs and the circle's fs become undefined.
    EXPECT_EQ(found(FixMode::CohesionGiven, {25, 30, 0.577}), BackStrength{.c = 25});
    EXPECT_EQ(arcCase.backAnalysis.minFs, kUndefined);
    EXPECT_EQ(arcCase.resultList[1]->back.fs, kUndefined);
    EXPECT_EQ(arcCase.GetMinFsMeshPoint(), nullptr);
}

TEST_F(BackCalculation, LeavesOutACircleWithOnlyOneIntercept) {
    BackAnalysisResult& second = arcCase.resultList[1]->back;
    second.tanPhi0 = kUndefined;
    // Only the first circle counts: 0.4 × (1 − 15 / 20) = 0.1.
    EXPECT_NEAR(found(FixMode::CohesionGiven, {.c = 15}).tanPhi, 0.1, 0.001);
    second = {.tanPhi0 = 0.1};
    EXPECT_DOUBLE_EQ(found(FixMode::FrictionGiven, {.phi = 11.3, .tanPhi = 0.2}).c, 10);
}

TEST_F(BackCalculation, FindsTheCohesionOrTakesBoth) {
    EXPECT_DOUBLE_EQ(found(FixMode::FrictionGiven, {.phi = 21.8, .tanPhi = 0.4}).c,
                     2);  // the first needs none
    EXPECT_EQ(arcCase.GetMinFsMeshPoint(), arcCase.resultList[1]);
    // Above both friction intercepts, so neither circle needs cohesion, and c comes out undefined.
    EXPECT_EQ(found(FixMode::FrictionGiven, {.phi = 31, .tanPhi = 0.6}).c, kUndefined);

    found(FixMode::BothGiven, {10, 26.6, 0.5});
    EXPECT_THAT(valuesOf(arcCase.resultList, ValueCode::BackAnalysisFs), ElementsAre(1.6, 2));
    // Fs divides by the driving force, so a circle without one is left out of the minimum.
    arcCase.resultList[0]->back.driving = 0;
    arcCase.CalcCFai();
    EXPECT_EQ(arcCase.backAnalysis.minFs, 2);
}

TEST(StraightCrack, LeansTowardsTheToe) {
    const CShape ground{{0, 10}, {20, 10}};
    CArcCase arcCase;
    // Length 2 at 60 degrees goes 1 sideways and √3 down; the flag chooses the side, true giving
    // the smaller x.
    arcCase.strengthKey = {.crackX = 5, .crackInclination = 60, .crackLength = 2};
    EXPECT_EQ(arcCase.GetCrackBottom(&ground, true), CDPoint(4, 10 - std::sqrt(3)));
    EXPECT_EQ(arcCase.GetCrackBottom(&ground, false), CDPoint(6, 10 - std::sqrt(3)));
}

TEST(FillCrack, BecomesAnEditableDepthLine) {
    // The stratum's bottom falls from 9 to 5 and rises again. Depth 3 under ground at 10 is height
    // 7, which meets the bottom at x 15 and 25; outside them the line follows the bottom. Depth 6
    // lies below the bottom throughout, so the bottom alone remains, and 0.5 lies above it and
    // stays straight. A fill of -1 or 5 matches no stratum, so a uniform depth then spans the
    // whole ground.
    const TestSection section =
        TestSection({{0, 10}, {40, 10}}).stratum({{10, 10}, {10, 9}, {20, 5}, {30, 9}, {30, 10}}, {});
    const CShape bottom{{10, 9}, {20, 5}, {30, 9}};
    const struct {
        FillCrackType type;
        double depth;
        int fill;
        CShape line;
    } cases[] = {
        {FillCrackType::UniformDepth, 3, 0, {{10, 9}, {15, 7}, {20, 7}, {25, 7}, {30, 9}}},
        {FillCrackType::UniformDepth, 6, 0, bottom},
        {FillCrackType::UniformDepth, 0.5, 0, {{10, 9.5}, {30, 9.5}}},
        {FillCrackType::UniformDepth, 3, -1, {{0, 7}, {40, 7}}},
        {FillCrackType::UniformDepth, 3, 5, {{0, 7}, {40, 7}}},
        {FillCrackType::UniformDepth, kUndefined, 0, {}},
        {FillCrackType::DepthLine, 3, 0, bottom},
        {FillCrackType::DepthLine, 3, -1, {}},
        {FillCrackType::None, 3, 0, {}},
    };
    for (int row = 0; const auto& [type, depth, fill, line] : cases) {
        CArcCase arcCase;
        arcCase.fillCrack.type = type;
        arcCase.fillCrack.uniformDepth = depth;
        // Points that, like the one in found, have to be replaced and not added to.
        arcCase.fillCrack.depthLine = {{1, 1}, {2, 2}};
        arcCase.SetWeakSoil(fill);
        arcCase.ConvertWeakEditLine(&section.ground());
        CShape found{{3, 3}};
        arcCase.GetWeakEditLine(&section.ground(), &found);
        EXPECT_TRUE(found.IsSamePoints(line)) << "row " << row;
        ++row;
    }
}

}  // namespace
}  // namespace oru::test
