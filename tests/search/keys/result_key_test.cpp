/*
 * Checks what a search key decides and passes on: which results its filters admit, how a value
 * becomes a colour or a contour level, and how its settings read as captions. The key's own fields
 * are the working settings; ParameterKeeping writes them into a mode record and ParameterCleaning
 * brings a record back, while SetParamToCase and the Copy methods carry them to a case or the
 * fixed layout. Tests that use a key start from a new one, so its defaults, such as the gradation
 * levels and a c0 filter that is on, are part of what they check.
 */
#include "orucalc/result_key.h"

#include <gtest/gtest.h>

#include "model/cases/case.h"
#include "model/values/units.h"
#include "orucalc/arc_case.h"

namespace oru {
namespace {

TEST(ResultFilter, ABoundPassesUnlessExclusive) {
    BoundFilter filter{.on = true, .lower = 1.0, .upper = 1.4};
    // A value 5e-10 below the bound still passes, so rounding in a computed factor does not drop a
    // result; 0.001 is too far.
    for (const double value : {1.0 - 5e-10, 1.0, 1.4}) EXPECT_TRUE(filter.admits(value)) << value;
    for (const double value : {0.999, 1.401}) EXPECT_FALSE(filter.admits(value)) << value;

    filter.exclusive = true;
    EXPECT_FALSE(filter.admits(1.0));
    EXPECT_FALSE(filter.admits(1.4));
    EXPECT_TRUE(filter.admits(1.2));

    // An undefined upper bound is no bound. The lower one still holds, exclusively, until the
    // filter is switched off.
    filter.upper = kUndefined;
    EXPECT_TRUE(filter.admits(99));
    filter.on = false;
    EXPECT_TRUE(filter.admits(-99));
}

// True means that the result is kept. With both loadings the two bounds are judged apart: in the
// last case neither 1.5 nor 1.1 lies within 1.2 to 1.4, yet 1.5 meets the lower bound and 1.1 the
// upper.
TEST(ResultFilter, TheLoadingModeChoosesTheValueJudged) {
    const struct {
        LoadingMode loading;
        double normal, seismic;
        bool passes;
    } cases[] = {
        {LoadingMode::Normal, 1.3, 1.1, true},  {LoadingMode::Normal, 1.1, 1.3, false},
        {LoadingMode::Seismic, 1.1, 1.3, true}, {LoadingMode::Seismic, 1.3, 1.1, false},
        {LoadingMode::Both, 1.1, 1.3, true},    {LoadingMode::Both, 1.1, 1.1, false},
        {LoadingMode::Both, 1.5, 1.1, true},  // each meets one bound
    };
    CRepeateKey key;
    key.filters.fs = {.on = true, .lower = 1.2, .upper = 1.4};
    for (const auto& c : cases) {
        key.SetQuake(c.loading);
        EXPECT_EQ(key.IsFilt_Fs(c.normal, c.seismic), c.passes) << c.normal << ", " << c.seismic;
    }
}

TEST(ResultFilter, SetNoFilterKeepsBoundsAndRanges) {
    CRepeateKey key;
    key.xRange.on = key.filters.excludeAbnormal = key.filters.ky.on = true;
    key.filters.perNode = ResultsPerNode::MaxPr;
    // A new key already refuses a negative c0, because that filter starts on.
    EXPECT_FALSE(key.IsFilt_C0(-0.5));

    key.SetNoFilter();
    // The expected filters are the defaults with c0 and phi0 off, since those two start on. The
    // coordinate range lies outside the filters and stays on.
    ResultFilters expected;
    expected.c0.on = expected.phi0.on = false;
    EXPECT_EQ(key.filters, expected);
    EXPECT_TRUE(key.xRange.on);
}

TEST(Gradation, InterpolatesRisingAndFallingLevels) {
    CRepeateKey key;
    EXPECT_EQ(key.GetColor(0.9), kRed);
    // Halfway from red at 1.0 to yellow at 1.05: green is 127.5, cut to 127.
    EXPECT_EQ(key.GetColor(1.025), RGB(255, 127, 0));
    EXPECT_EQ(key.GetColor(1.3), kBlue);
    EXPECT_EQ(key.IsOutOfRage(0.99), -1);
    EXPECT_EQ(key.IsOutOfRage(1.2), 0);
    EXPECT_NEAR(key.RoundForContour(1.2345), 1.23, 1e-12);
    // 1.15 has no exact double, so rounding down needs a tolerance to keep a value that is already
    // on a level.
    EXPECT_NEAR(key.RoundForContour(1.15), 1.15, 1e-12);

    key.display.item = ResultItem::RequiredForce;
    EXPECT_EQ(key.GetColor(2000), kRed);
    // Also halfway, but 127.5 is cut to 127 and taken from yellow's 255, which leaves 128.
    EXPECT_EQ(key.GetColor(750), RGB(255, 128, 0));  // counted from yellow at 500
    EXPECT_EQ(key.GetColor(-2000), kBlue);
    EXPECT_EQ(key.IsOutOfRage(2000), 1);
    EXPECT_EQ(key.RoundForContour(250), 200);
    EXPECT_EQ(key.RoundForContour(-250), -300);
    // A negative value on a level goes to the next one down, whereas 1.15 above stays where it is.
    EXPECT_EQ(key.RoundForContour(-200), -300);

    // With equal levels there is no span to divide by; the first colour is taken.
    key.display.prGradation.levels = {5, 5, 5, 5, 5};
    EXPECT_EQ(key.GetColor(5), kRed);
}

TEST(ResultKey, WritesItsConditionsIntoACase) {
    CRepeateKey key;
    key.conditions = {FormulaType::Bishop, LoadingMode::Both, 0.15, false, 1.3, 1.05, true, true, 42};
    CCase target;
    key.SetParamToCase(&target);
    EXPECT_EQ(target.formula.type, FormulaType::Bishop);
    EXPECT_EQ(target.GetQuake(), LoadingMode::Both);
    EXPECT_EQ(target.kh, 0.15);
    EXPECT_FALSE(target.IsEnableU());
    EXPECT_EQ(target.plannedFs, 1.3);
    EXPECT_EQ(target.plannedFsSeismic, 1.05);
    EXPECT_TRUE(target.GetIsBunbo());
    EXPECT_EQ(target.impounding.secondLevel, 42);

    // The same case is written twice, so the second call has to clear the level and not merely
    // skip it.
    key.conditions.impounded = false;
    key.SetParamToCase(&target);
    EXPECT_FALSE(target.impounding.levelSet);
    EXPECT_EQ(target.impounding.level, kUndefined);
}

TEST(ResultKey, EachModeKeepsOnlyWhatItAllows) {
    CRepeateKey key;
    key.conditions = {FormulaType::Chebotarioff, LoadingMode::Seismic, 0.2, false, 1.3, 1.0};
    key.filters.pr.on = key.filters.ky.on = key.filters.ancFs.on = key.filters.excludeOverhang = true;
    key.filters.perNode = ResultsPerNode::MaxPr;
    for (int mode = 0; mode < CRepeateKeyMode::kCount; ++mode) key.ParameterKeeping(mode);

    // The key has its ky filter on, but this record does not name kyFilter: an ordinary mode keeps
    // the pr filter, and mode 1 below the ky filter instead.
    CRepeateKeyMode ordinary{.formula = FormulaType::Chebotarioff,
                             .perNode = ResultsPerNode::MaxPr,
                             .prFilter = true,
                             .excludeOverhang = true,
                             .porePressure = false,
                             .loading = LoadingMode::Seismic,
                             .plannedFs = 1.3,
                             .plannedFsSeismic = 1.0,
                             .kh = 0.2};
    EXPECT_EQ(key.modes[0], ordinary);
    ordinary.loading = LoadingMode::Both;
    EXPECT_EQ(key.modes[3], ordinary);
    const CRepeateKeyMode yield{.formula = FormulaType::RoadEarthwork,
                                .kyFilter = true,
                                .porePressure = false,
                                .loading = LoadingMode::Both,
                                .plannedFs = 1.3,
                                .plannedFsSeismic = 1.0,
                                .kh = 0.2};
    EXPECT_EQ(key.modes[1], yield);

    // Mode 2 was kept with Fellenius in place of Chebotarioff, pore pressure on, and 1.3 for both
    // planned factors. Its loading is Both: Keep leaves the key's Seismic, Take adopts Both, and
    // TakeSingle reduces Both to Normal.
    key.ParameterCleaning(2, LoadingRule::Keep);
    EXPECT_EQ(key.conditions,
              (SearchConditions{FormulaType::Fellenius, LoadingMode::Seismic, 0.2, true, 1.3, 1.3}));
    key.ParameterCleaning(2, LoadingRule::Take);
    EXPECT_EQ(key.GetQuake(), LoadingMode::Both);
    key.ParameterCleaning(2, LoadingRule::TakeSingle);
    EXPECT_EQ(key.GetQuake(), LoadingMode::Normal);
}

TEST(ResultKey, ConvertsToAndFromTheFixedLayout) {
    CRepeateKey source;
    source.conditions = {FormulaType::Chebotarioff, LoadingMode::Seismic, 0.2, false};
    source.backAnalysis = source.arcColouring.on = true;
    const CRepStrengthKey strength{.hasCrack = true};

    CRepeateKeyVer6 fixed;
    fixed.Copy(&source, &strength);
    CRepeateKey target;
    // Set beforehand to show that copying back leaves the target's mode records alone; the arc
    // colouring does not make the trip either.
    target.modes[3].kh = 0.3;
    target.Copy(&fixed);
    EXPECT_EQ(target.conditions, source.conditions);
    EXPECT_FALSE(target.arcColouring.on);
    EXPECT_EQ(target.modes[3].kh, 0.3);

    CRepeateKeyVer6 anchors;
    anchors.SetCalcSikiToAnchor(&source, &strength);
    // Of the conditions only the pore pressure setting is taken over; formula, loading and kh stay
    // at their defaults.
    EXPECT_EQ(anchors.conditions, (SearchConditions{.porePressure = false}));
    EXPECT_TRUE(anchors.countermeasure && !anchors.backAnalysis && anchors.strength.IsSame(&strength));
}

TEST(KeyCaptions, DescribeTheBoundsInForce) {
    CRepeateKey key;
    EXPECT_EQ(key.GetHyouji_Fs(), "");
    EXPECT_EQ(key.GetPrintMoji_Fs(), "全て出力");

    key.filters.fs = {true, 1.0, 1.4};
    EXPECT_EQ(key.GetHyouji_Fs(), "1.000≦Fs≦1.400");
    EXPECT_EQ(key.GetPrintMoji_Fs(), "1.000 以上、1.400 以下");
    key.filters.fs.exclusive = true;
    EXPECT_EQ(key.GetPrintMoji_Fs(), "1.000 より大きく、1.400 より小さい");

    key.filters.depth = {true, 3, 10, true};
    EXPECT_EQ(key.GetHyouji_Depth(), "3.000＜深度＜10.000");
    EXPECT_EQ(key.GetPrintMoji_Depth(), "3.000 より深く、10.000(m) より浅い");

    key.filters.ky.on = true;
    // The upper bound of 1.000 is the filter's default, as only the switch was set.
    EXPECT_EQ(key.GetHyouji_Ky(), "降伏震度≦1.000");

    key.filters.pr = {true, 20, kUndefined, true};
    const CString twenty = CUnitFilter::ValidValStr(20, Quantity::RestrainingForce);
    EXPECT_EQ(key.GetHyouji_Pr(), twenty + "＜Pr");
    EXPECT_EQ(key.GetPrintMoji_Pr(), twenty + "(kN/m) より大きい");
    // The unit system changes the label and not the number: 20 is printed as it stands, without
    // conversion.
    const ScopedSiUnits gravitational(false);
    EXPECT_EQ(key.GetPrintMoji_Pr(), twenty + "(tf/m) より大きい");
}

TEST(KeyCaptions, DescribeTheRanges) {
    // A range that is on but has neither bound gives no text, yet the Y part keeps its two leading
    // spaces. A single missing bound leaves one space in its place.
    const struct {
        CoordinateRange x, y;
        const char* caption;
    } cases[] = {
        {{false, 0, 50}, {}, ""},
        {{true, 0, kUndefined}, {}, "X座標：0.000～ "},
        {{true}, {true, -10, 20}, "  Y座標：-10.000～20.000"},
        {{true, 0, 50}, {true, kUndefined, 20}, "X座標：0.000～50.000  Y座標： ～20.000"},
    };
    for (const auto& c : cases) {
        CRepeateKey key;
        key.xRange = c.x;
        key.yRange = c.y;
        EXPECT_EQ(key.GetHyoujiRangeXY(), c.caption);
    }
}

TEST(CrackSnapshot, NoticesAndUndoesAChange) {
    CArcCase arcCase;
    arcCase.fillCrack = {FillCrackType::UniformDepth, 2.5, {{0, 1}, {5, 2}}};
    CRepWeakCrackKey snapshot;
    snapshot.SetData(&arcCase);
    EXPECT_TRUE(snapshot.IsSame(&arcCase));

    // The snapshot must own its points: if it shared them with the case, this third point would
    // appear in both and go unnoticed.
    arcCase.fillCrack.depthLine.Add(9, 3);
    EXPECT_FALSE(snapshot.IsSame(&arcCase));
    snapshot.SendData(&arcCase);
    EXPECT_EQ(arcCase.fillCrack.depthLine.GetSize(), 2);
    arcCase.fillCrack.uniformDepth = 3;
    EXPECT_FALSE(snapshot.IsSame(&arcCase));
}

}  // namespace
}  // namespace oru
