/*
 * Checks the case, which holds switches, values and the indices of its active shapes, together
 * with the condition list that owns the shapes. Because a case stores indices, its queries are
 * handed the list to look them up in. The tests cover that lookup, crack geometry, the check of
 * the input before a calculation, unit conversion, copying, storage and drawing. Many start from
 * one small wedge and change a single setting, often repeating the check on the mirrored section.
 * A last test sums arbitrary forces by slice.
 */
#include "model/cases/case_array.h"

#include <gtest/gtest.h>

#include <functional>

#include "model/cases/arbitrary_forces.h"
#include "model/values/units.h"
#include "support/archives.h"
#include "support/recorders.h"
#include "support/test_section.h"

namespace oru {
namespace {

using test::TestSection;

// Toe (20, 0), a level base at y = 0, then a head section at 45° up to (60, 10).
TestSection wedge() {
    return TestSection::slope().polyline({{20, 0}, {50, 0}, {60, 10}});
}

CSpOverLoad namedLoad(const char* name) {
    CSpOverLoad load = CSpOverLoad::distributed(42, 48, 10);
    load.SetName(name);
    return load;
}

// Every stored field differs from its default.
CCase unusualCase() {
    // A member left out at the end of the braces silently takes its default, and the storage and
    // conversion tests could then miss its loss. Extend this list whenever the conditions gain a
    // field.
    CCase made;
    // The cast assigns the base part alone. The name, the active shapes and the visibility belong
    // to the case itself and are set below.
    static_cast<CaseConditions&>(made) = {{FormulaType::ShinJanbu, ImpoundingSubType::RoadFillDam,
                                           JanbuVariant::FreeGroundwater, ShinJanbuVariant::Single},
                                          LoadingMode::Both,
                                          0.15,
                                          1.3,
                                          1.1,
                                          0.98,
                                          false,
                                          true,
                                          true,
                                          2,
                                          11,
                                          22,
                                          ResidualStrengthMode::Specified2,
                                          {true, 5, 8, {6, 7}, 0.5, true, 1.05, 0.1, 1.2, true},
                                          {{true, 45, 60, 1}, true, StrengthType::Specified1, true, 30},
                                          {{true, 47, 70, 2}, 25, 1.8, 1.9},
                                          44,
                                          46,
                                          0.25};
    made.name = "地震時";
    made.SetActive(ShapeKind::Topograph, 1);
    made.SetActiveKaju({3, 0});
    made.SetVisible(true, ShapeKind::WaterLevel, 2);
    return made;
}

TEST(Case, ImpoundingQueriesGoByTheSubTypeAlone) {
    constexpr FormulaType kBases[] = {FormulaType::Fellenius, FormulaType::ModifiedFellenius,
                                      FormulaType::RoadEarthwork};
    CCase bishop;
    bishop.SetSikiSelect(FormulaType::Bishop);
    // The parity of the code tells standing water from a fill dam, and its half picks the base
    // formula. Code 3, for instance, is a fill dam on the modified Fellenius formula.
    for (int code = 0; code <= 5; ++code) {
        bishop.formula.impounding = static_cast<ImpoundingSubType>(code);
        EXPECT_EQ(bishop.IsTansuiStandardWater(), code % 2 == 0);
        EXPECT_EQ(bishop.IsTansuiFilldam(), code % 2 == 1);
        EXPECT_EQ(bishop.IsTansuiBaseFellenius(), code < 2);
        EXPECT_EQ(bishop.IsCanTansuiCalc(), code % 2 == 0);
        EXPECT_EQ(bishop.GetTansuiBaseSiki(), kBases[code / 2]);
        // Bishop is still the selected formula, so impounding is not in force although the
        // sub-type can be queried.
        EXPECT_FALSE(bishop.IsTansuiKeisanModeNow());
    }
    bishop.SetSikiSelect(FormulaType::Impounded);
    EXPECT_TRUE(bishop.IsTansuiKeisanModeNow());
    // 6 lies just past the last sub-type, so even the impounded formula must not count as active.
    bishop.formula.impounding = static_cast<ImpoundingSubType>(6);
    EXPECT_FALSE(bishop.IsTansuiKeisanModeNow());
}

TEST(Case, WaterWeighsTheSameInEitherUnit) {
    const ScopedSiUnits tonnes(false);
    EXPECT_EQ(CCase::GetGanmaW(), 1);
    CCase::SetGanmaW(1.03);
    // The value entered as 1.03 in tonnes must read as 10.1 in kilonewtons without being set
    // again.
    const ScopedSiUnits kilonewtons(true);
    EXPECT_DOUBLE_EQ(CCase::GetGanmaW(), 1.03 * 9.80665);
    // Undefined brings back the standard weight. It also leaves the shared static at its default
    // for the tests that follow.
    CCase::SetGanmaW(kUndefined);
    EXPECT_EQ(CCase::GetGanmaW(), 9.80665);
}

TEST(Case, ConvertsItsForcesAndNothingElse) {
    CCase converted = unusualCase();
    converted.ConvertSiUnit();
    // Starts from the same values as the converted case, so a conversion that touched any other
    // compared field would break the equality.
    CCase expected = unusualCase();
    for (double* force : {&expected.backCohesion, &expected.crownCrack.waterForce,
                          &expected.collapseWall.wetUnitWeight, &expected.collapseWall.saturatedUnitWeight}) {
        *force *= 9.80665;
    }
    EXPECT_TRUE(converted == expected);
}

TEST(Case, UsesOneWaterLevelButManyLoads) {
    auto [list, made] = wedge()
                            .water({{0, -1}, {70, -1}})
                            .water({{0, -2}, {70, -2}})
                            .load(namedLoad("a"))
                            .load(namedLoad("b"))
                            .load(namedLoad("c"));
    EXPECT_EQ(made.GetShapeActiveList(ShapeKind::WaterLevel, &list).size(), 1U);
    // Of the two water levels the one added last is active, hence −2 and not −1.
    EXPECT_EQ(made.waterLevel(&list)->GetY(5), -2);
    made.SetActive(ShapeKind::WaterLevel, 7);
    // An index past the end is accepted when set and gives no shape when looked up.
    EXPECT_EQ(made.waterLevel(&list), nullptr);
    made.SetActive(ShapeKind::WaterLevel, -1);
    EXPECT_EQ(made.GetActive(ShapeKind::WaterLevel), -1);

    made.SetActiveKaju({2, 0, 2, 9});
    // The repeated 2 counts once and the 9 matches no load, which leaves loads 0 and 2.
    EXPECT_EQ(made.activeLoads(&list).size(), 2U);
    EXPECT_EQ(made.GetShapeList(ShapeKind::Load, &list).size(), 3U);
    const auto named = made.GetCustomActiveLoadList(&list, {"b", "c"});
    // The name must belong to an active load: "b" has index 1, which is not active, so only "c" is
    // found.
    ASSERT_EQ(named.size(), 1U);
    EXPECT_EQ(named[0]->GetName(), "c");
}

TEST(Case, AssignmentUndoesATrialAndAPartialCopyKeepsTheShapes) {
    auto [list, made] = wedge();
    const CCase saved = made;
    const CShape* fixed = made.slipFace(&list);
    CSpSlideFace trial = CSpSlideFace::lowerHalfCircle({25, 20}, 21);

    // The case hands back this very pointer, so the trial face has to outlive its use by the case.
    made.SetRepSlideFace(&trial);
    static_cast<CaseConditions&>(made) = unusualCase();
    EXPECT_EQ(made.GetActiveShape(ShapeKind::SlideFace, &list), &trial);
    EXPECT_EQ(made.kh, 0.15);
    // The other case had ground 1 active, but the partial copy brings over only the conditions,
    // leaving the ground index and the trial face as they were.
    EXPECT_EQ(made.GetActive(ShapeKind::Topograph), 0);

    // A full assignment also restores the shape selection, which drops the trial face.
    made = saved;
    EXPECT_EQ(made.slipFace(&list), fixed);
    EXPECT_EQ(made.kh, kUndefined);
}

TEST(Case, TheSlipFaceChoosesTheFaceOfAnEmbankment) {
    TestSection bank({{0, 0}, {10, 0}, {20, 5}, {30, 5}, {40, 0}, {50, -1}}, {});
    // The circle runs from (7, 0) to the crest near x = 22.95 and so cuts the left face, which
    // rises to the right.
    EXPECT_TRUE(bank.circle({12, 12}, 13).theCase.IsRightUpper(&bank.list));
    const TestSection image = bank.mirrored();
    EXPECT_FALSE(image.theCase.IsRightUpper(&image.list));
    // The property overrides the choice made from the slip face: the same circle now gives the
    // other answer.
    bank.list.SetNorimenProperty(1);
    EXPECT_FALSE(bank.theCase.IsRightUpper(&bank.list));
}

TEST(Case, CracksLeanTheRightWayOnEitherSlope) {
    struct Row {
        TestSection section;
        CDPoint top, bottom;
    };
    TestSection alongHead = wedge().method(FormulaType::Janbu).crownCrack(45, 45);
    alongHead.theCase.crownCrack.alongLastSection = true;
    // The first crack falls at 45° towards the toe, from (45, 10) to the level base at (35, 0). In
    // the irregular slip the crown crack is used and the wall ignored. In the single slip it is
    // the wall that counts: it leans the other way and meets the head section where 52 − x = x −
    // 50, at (51, 1). Along the last section the crack is the head section itself, whatever its
    // own position says.
    const Row rows[] = {
        {wedge().method(FormulaType::Janbu).crownCrack(45, 45), {45, 10}, {35, 0}},
        {wedge().method(ShinJanbuVariant::Irregular).crownCrack(55, 90).collapseWall(42, 45),
         {55, 10},
         {55, 5}},
        {wedge().method(ShinJanbuVariant::Single).crownCrack(55, 90).collapseWall(42, 45), {42, 10}, {51, 1}},
        {alongHead, {60, 10}, {50, 0}},
    };
    for (const Row& row : rows) {
        for (const double side : {1.0, -1.0}) {
            const TestSection section = side > 0 ? row.section : row.section.mirrored();
            CDPoint top, bottom;
            ASSERT_TRUE(section.theCase.GetCrackCoordinates(&section.list, &top, &bottom));
            EXPECT_EQ(top, CDPoint(side * row.top.x, row.top.y));
            EXPECT_EQ(bottom, CDPoint(side * row.bottom.x, row.bottom.y));
            // A vertical crack must have exactly equal x at both ends after mirroring too, and a
            // leaning one must not.
            EXPECT_EQ(top.x == bottom.x, row.top.x == row.bottom.x);
        }
    }
}

TEST(Case, ACrackThatIsOffOrMissesIsUndefined) {
    TestSection off = wedge().method(FormulaType::Janbu).crownCrack(45, 45);
    off.theCase.crownCrack.considered = false;
    TestSection arc = TestSection::slope().circle({25, 22}, 23).method(FormulaType::Janbu).crownCrack(40, 80);
    arc.theCase.crownCrack.alongLastSection = true;
    // The rest fail in turn because the crack is switched off, an arc has no straight last
    // section, Bishop uses no crack, x = 65 lies beyond the slip's head at 60, and x = 80 lies
    // beyond the ground's end at 70.
    for (const TestSection& section : {off, arc, wedge().method(FormulaType::Bishop).crownCrack(45, 45),
                                       wedge().method(FormulaType::Janbu).crownCrack(65, 90),
                                       wedge().method(FormulaType::Janbu).crownCrack(80, 30)}) {
        // Starting from valid points shows that a failed call overwrites both with undefined ones.
        CDPoint top(1, 1), bottom(1, 1);
        EXPECT_FALSE(section.theCase.GetCrackCoordinates(&section.list, &top, &bottom));
        EXPECT_FALSE(top.IsValidPoint() || bottom.IsValidPoint());
    }
}

TEST(Case, TheCheckAsksForWhatTheCalculationReads) {
    using enum CaseCheck;
    // The bedrock begins at y = −5. The deep face enters it and needs its values, while the
    // shallow one stays above it and must pass although they are blank.
    const std::vector<CDPoint> deep = {{10, 0}, {20, -8}, {50, -8}, {60, 10}};
    const std::vector<CDPoint> shallow = {{15, 0}, {20, -2}, {50, -2}, {60, 10}};
    // Each entry alters a section that would otherwise pass. Where two values are missing the
    // earlier check answers: the deep face first lacks a unit weight, and once 22 is given it
    // lacks strength.
    const std::pair<CaseCheck, std::function<void(TestSection&)>> rows[] = {
        {Ok, [](TestSection&) {}},
        {NoGround, [](TestSection& s) { s.theCase.SetInActiveAll(ShapeKind::Topograph); }},
        {NoStrata, [](TestSection& s) { s.ground().SetPolyArray(nullptr); }},
        {NoSlipFace, [](TestSection& s) { s.theCase.SetInActiveAll(ShapeKind::SlideFace); }},
        {NoUnitWeight, [&](TestSection& s) { s.polyline(deep); }},
        {NoStrength, [&](TestSection& s) { s.polyline(deep).soil(1).wetUnitWeight = 22; }},
        {Ok, [](TestSection& s) { s.soil().saturatedUnitWeight = kUndefined; }},
        {NoUnitWeight,
         [](TestSection& s) {
             // The saturated weight is needed only once there is water, so the same blank passes
             // in the dry entry above and fails here.
             s.water({{0, 0}, {70, 5}}).soil().saturatedUnitWeight = kUndefined;
         }},
        {NoStrength, [&](TestSection& s) { s.polyline(shallow, StrengthType::CaseSet); }},
        {Ok,
         [&](TestSection& s) {
             // Only the friction angle is drawn from the case here, so its undefined cohesion does
             // no harm.
             s.polyline(shallow, StrengthType::CaseFriction).strengthSet(kUndefined, 20);
         }},
        {NoStrength, [&](TestSection& s) { s.polyline(shallow, StrengthType::Specified3); }},
        {NoStrength, [&](TestSection& s) { s.polyline(shallow, StrengthType::Residual).strengthSet(5, 20); }},
        {NoStrength, [](TestSection& s) { s.soil().usesBackCalculatedStrength = true; }},
        {NoSeismicCoefficient, [](TestSection& s) { s.seismic(kUndefined); }},
        {NoImpoundingLevel, [](TestSection& s) { s.method(ImpoundingSubType::FillDam); }},
    };
    for (const auto& row : rows) {
        // Soil over a bedrock whose values are all left blank.
        TestSection section({{0, 0}, {20, 0}, {40, 10}, {70, 10}}, {}, 5);
        section.stratum({{0, -5}, {70, -5}, {70, -20}, {0, -20}}, {kUndefined, kUndefined, kUndefined})
            .polyline(shallow);
        row.second(section);
        EXPECT_EQ(section.theCase.CheckValidDataSetting(&section.list), row.first) << "row " << &row - rows;
    }
}

TEST(CaseArray, StoresEveryFieldOfEveryCase) {
    CCaseArray cases;
    cases.Add({});
    cases.Add(unusualCase());
    CCaseArray loaded;
    // The target already holds a case, so loading has to replace the contents and not add to them.
    // The first slot must also fall back to the defaults, with nothing left of the unusual case.
    loaded.Add(unusualCase());
    test::loadFrom(test::storedBytes(cases), loaded);
    ASSERT_EQ(loaded.GetSize(), 2);
    EXPECT_TRUE(*loaded.GetCase(0) == CCase());
    EXPECT_TRUE(*loaded.GetCase(1) == unusualCase());
    EXPECT_EQ(loaded.CaseNameToIndex("地震時"), 1);
    EXPECT_EQ(loaded.CaseNameToIndex("常時"), -1);
    test::expectErrorWhenCutShort(cases);
}

TEST(ConditionList, ACopyAndALoadedListHaveSoilsOfTheirOwn) {
    TestSection section = wedge().water({{0, 0}, {70, 5}}).load(namedLoad("a")).strengthSet(5, 20);
    section.list.specifiedStrengths[2] = {1, 2, 3, 4};
    CConditionList copy = section.list;
    CConditionList loaded;
    test::loadFrom(test::storedBytes(section.list), loaded);

    for (CConditionList* list : {&copy, &loaded}) {
        // The bytes have to be compared before the cohesion is changed further down.
        EXPECT_EQ(test::storedBytes(*list), test::storedBytes(section.list));
        EXPECT_EQ(list->GetF(section.theCase.GetCFID(list)), 20);
        // No strength set has index 1, and asking for it gives undefined.
        EXPECT_EQ(list->GetF(1), kUndefined);
        EXPECT_EQ(list->specifiedStrength(StrengthType::Specified3)->residualFrictionAngle, 4);
        // Types that name no specified strength must give null, including a value so low that
        // subtracting from it would overflow.
        for (const StrengthType other :
             {StrengthType::StratumFriction, StrengthType::Own, StrengthType{INT32_MIN}})
            EXPECT_EQ(list->specifiedStrength(other), nullptr);
        list->stratumProps[0]->cohesion = 99;
        // The stratum must refer to the soil in its own list. A copy that still pointed at the
        // first list would not see 99 here, or would spoil the 10 checked after the loop.
        EXPECT_EQ(section.theCase.strata(list)->at<CSpStratum>(0)->prop().cohesion, 99);
    }
    EXPECT_EQ(section.soil().cohesion, 10);
    test::expectErrorWhenCutShort(section.list);
}

TEST(ConditionList, TheVertexTableHoldsEachVertexOnceGroundFirst) {
    const TestSection section = wedge();
    // The point already in the table has to disappear.
    CShape table{{9, 9}};
    section.list.MakeVertexTable(&section.theCase, &table);
    // The ground's four points come first, followed by the lower corners of the stratum. Vertices
    // shared by both appear once, and those of the slip face, such as (50, 0), are absent.
    EXPECT_TRUE(table.IsSamePoints({{0, 0}, {20, 0}, {40, 10}, {70, 10}, {70, -30}, {0, -30}}));
}

TEST(ConditionList, DrawsAndExportsOnlyWhatTheCaseShows) {
    auto [list, made] = wedge().water({{0, -7}, {70, -7}}).water({{0, -3}, {70, -3}});
    // Draws and exports afresh on each call. The case is captured by reference, so changes made
    // between the calls take effect.
    const auto shows = [&list = list, &made = made](double x, double y) {
        test::RecordingDC dc;
        test::RecordingDxf dxf;
        ViewInf view(&dc, list.extent, {700, 700});
        list.Draw(&dc, &view, &made);
        EXPECT_TRUE(made.DXFSave(&dxf, &view, &list));
        const auto holds = [](const auto& figures, auto point) {
            return std::ranges::any_of(
                figures, [&](const auto& figure) { return std::ranges::count(figure.points, point) > 0; });
        };
        // The screen holds device points and the drawing file model points, so the point is
        // converted before the two are required to agree.
        EXPECT_EQ(holds(dc.lines, view.LPtoDP(x, y)), holds(dxf.entities, std::pair(x, y)));
        return holds(dxf.entities, std::pair(x, y));
    };
    // The slip face and the active water level show. The first level, at −7, is inactive and stays
    // hidden until it is made visible.
    EXPECT_TRUE(shows(50, 0) && shows(70, -3));
    EXPECT_FALSE(shows(70, -7));
    made.SetVisible(true, ShapeKind::WaterLevel, 0);
    // While circles are searched for, the fixed slip face is not shown.
    made.searchesCircles = true;
    EXPECT_TRUE(shows(70, -7));
    EXPECT_FALSE(shows(50, 0));
}

TEST(ArbitraryForces, SumOnlyDefinedForcesOnTheSlicesAskedFor) {
    CArbitSTArray forces;
    forces.Add({.forces = {1, 2, 3, 4}, .slice = 0});
    forces.Add({.forces = {10, kUndefined, 30, 40}, .slice = 2});
    forces.Add({.forces = {100, 100, 100, 100}, .slice = 3});
    forces.Add({.forces = {1000, 1000, 1000, 1000}, .errorCode = CArbitST::kOutsideSlices});
    // Slices 0 and 2 fall in the range and slice 3 does not. The last force is left out because of
    // its error code, and the undefined component adds nothing, so the first two sums are 1 + 10 =
    // 11 and 2.
    forces.CalcSum(-1, 2);
    EXPECT_EQ(forces.CalcSumPerSlice(2), (ArbitraryForces{10, 0, 30, 40}));
    EXPECT_EQ(forces.sums(), (ArbitraryForces{11, 2, 33, 44}));
}

}  // namespace
}  // namespace oru
