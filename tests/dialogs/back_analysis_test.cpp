/*
 * Tests back analysis, in which the strength of a stratum is worked out from an assumed safety
 * factor. The dialogs choose the formula, mark the strata and register the strength found, and the
 * fixture holds references into one search, so that what a dialog writes can be read back from the
 * same case and section. The order matters: a stratum is marked first, the search then runs in
 * back analysis mode, and its results give the strength dialog something to register. A second
 * fixture needs neither dialog nor search and paints the strength graph into a recording device
 * context.
 */
#include <gmock/gmock.h>

#include "model/values/units.h"
#include "orucalc/calc_select_reverse.h"
#include "orucalc/strength_graph.h"
#include "res/dialogs/back_analysis.h"
#include "res/dialogs/formula_choice.h"
#include "res/strings.h"
#include "support/dialog_driver.h"
#include "support/test_search.h"

namespace oru::test {
namespace {

namespace marks = res::unknown_strata;
using namespace res::strength_choice;
using testing::ElementsAre;

/// A fill whose strength is to be found, on a foundation of known strength that the deeper circles reach.
TestSection fillOnFoundation() {
    // The slope climbs from (20, 0) to (40, 10), that is 1 in 2. The foundation begins at y = -1,
    // one unit below the toe, so a circle has to dip only a little under the toe to meet the known
    // strength too.
    auto section = TestSection({{0, 0}, {20, 0}, {40, 10}, {70, 10}}, {18, kUndefined, kUndefined}, 1)
                       .stratum({{0, -1}, {70, -1}, {70, -20}, {0, -20}}, {19, 20, 25});
    // Both names are quoted by the tests, in cells and in the question before registering, so a
    // change here has to be made there as well.
    section.soil(0).name = "盛土";
    section.soil(1).name = "基礎地盤";
    section.soil(1).colour = RGB(150, 190, 150);
    return section;
}

// Joins one search to the modal dialogs of back analysis. Stratum indices start at 0 while sheet
// rows start at 1, so the fill is stratum 0 and row 1, the foundation stratum 1 and row 2.
class BackAnalysisDialogs : public DialogTest {
protected:
    // The pass point is the toe of the slope built by fillOnFoundation(); move both together.
    BackAnalysisDialogs() { search.use<CArcSetPass1>({20, 28, 4}, {16, 28, 4}).passPoint = {20, 0}; }

    // The script has to be queued before the call, because the dialog is modal and the call
    // returns only once it has closed. For the same reason a script may capture the test's locals
    // by reference.
    DialogResult markStrata(Script script) {
        inNextModal(std::move(script));
        return CCalcSelectReverse().FumeiSouDlgShow(&arcCase, strata);
    }
    // The default name is that of the fill. An empty name stands for no stratum chosen, which the
    // dialog refuses to register.
    DialogResult chooseStrength(Script script, CString name = "盛土") {
        inNextModal(std::move(script));
        return CCalcSelectReverse().CFaiDlgShow(&arcCase, strata, std::move(name));
    }
    /// Searches in one of the host's two modes.
    void runSearch(bool backAnalysis) {
        // The case keeps the mode in two places, which have to agree before the search starts.
        analysis.on = arcCase.resultKey.backAnalysis = backAnalysis;
        // The fill takes the back-calculated strength only in back analysis and only while it is
        // marked. An ordinary search therefore uses the cohesion and angle registered in the soil.
        fill.usesBackCalculatedStrength = backAnalysis && arcCase.GetGyaku(0);
        search.run();
        arcCase.SerialResult(&arcCase.resultList);
    }
    // The mark comes first, since runSearch() reads it to decide where the fill gets its strength.
    void searchForTheFill() {
        arcCase.SetGyaku(0, 1);
        runSearch(true);
    }

    // The members below are references into this one and are bound in order of declaration, so it
    // has to stay first.
    TestSearch search{fillOnFoundation()};
    CArcCase& arcCase = search.arcCase;
    BackAnalysis& analysis = arcCase.backAnalysis;
    CShapeArray* strata = search.section.ground().GetPolyArray();
    CStratumProp& fill = search.section.soil(0);
};

// A full round trip: a factor of 1.15 is assumed, the cohesion is fixed at 8, the matching angle
// is found and registered, and an ordinary search with the registered pair has to come back to
// 1.15.
TEST_F(BackAnalysisDialogs, LeadToTheStrengthThatGivesTheAssumedFactor) {
    inNextModal([](User& user) {
        user.type(res::back_formula::kAssumedFs, "1.15");
        user.click(res::formula::kModifiedFellenius);
        user.click(IDOK);
    });
    ASSERT_EQ(CCalcSelectReverse().SelectSikiDlgShow(&arcCase.resultKey, &arcCase), IDOK);
    ASSERT_EQ(markStrata([](User& user) {
                  user.clickCell(marks::kSheet, {marks::kUnknown, 1});
                  user.savePicture();
                  user.click(IDOK);
              }),
              IDOK);
    runSearch(true);

    // Registering asks for confirmation, so the answer is set before the dialog opens.
    messages.answer = IDYES;
    ASSERT_EQ(chooseStrength([](User& user) {
                  user.click(kFixCohesion);
                  user.type(kCohesion, "8");
                  user.press(Key::Enter);
                  // Enter commits the cohesion and moves on to the register button, without
                  // closing the dialog.
                  EXPECT_TRUE(user.hasFocus(kRegister));
                  EXPECT_EQ(user.text(kMinFs), "1.150");
                  user.savePicture();
                  user.click(kRegister);
                  user.click(IDOK);
              }),
              IDOK);
    EXPECT_EQ(fill.cohesion, 8);
    // Registration writes to the marked stratum alone; the foundation keeps its 20.
    EXPECT_EQ(search.section.soil(1).cohesion, 20);

    runSearch(false);
    // The tolerance is a little over one unit in the third decimal, the precision in which the
    // dialog shows the factor.
    EXPECT_NEAR(arcCase.GetMinFs(false), 1.15, 0.0011);
}

TEST_F(BackAnalysisDialogs, MarksExcludeEachOtherAndEveryStratumNeedsAStrengthOrAMark) {
    arcCase.SetGyaku(1, 1);
    // The foundation starts with both marks, a state that clicks cannot produce because setting
    // one mark clears the other.
    arcCase.SetActive(SettingType::NotPassStratum, 1, true);
    markStrata([&](User& user) {
        EXPECT_EQ(user.cellText(marks::kSheet, {marks::kName, 2}), "基礎地盤");
        EXPECT_EQ(user.cellText(marks::kSheet, {marks::kFrictionAngle, 2}), "25.000");
        EXPECT_EQ(user.cellText(marks::kSheet, {marks::kCohesion, 1}), "");
        EXPECT_EQ(user.cellColour(marks::kSheet, {marks::kCohesion, 2}), 0xC0C0C0U);
        // The fill has neither strength nor mark. This is reported ahead of the foundation's
        // double mark.
        user.click(IDOK);
        EXPECT_EQ(messages.lastText(), "逆算する層 以外で C、φが設定されていない層があります。");
        user.clickCell(marks::kSheet, {marks::kUnknown, 1});
        // This click takes the unknown mark off the fill again, which settles the fill. The
        // complaint that follows is about the foundation's two marks.
        user.clickCell(marks::kSheet, {marks::kNotPass, 1});
        user.click(IDOK);
        EXPECT_EQ(messages.lastText(), "逆算する層 が 不通過層 になっていると計算できません。");
        // The first click clears the foundation's unknown mark and its cells turn from grey to
        // white. The second sets it again and this time removes the not-pass mark, so OK goes
        // through.
        user.clickCell(marks::kSheet, {marks::kUnknown, 2});
        EXPECT_EQ(user.cellColour(marks::kSheet, {marks::kCohesion, 2}), kWhite);
        user.clickCell(marks::kSheet, {marks::kUnknown, 2});
        user.click(IDOK);
    });
    const auto notPass = [&](int i) { return arcCase.IsActive(SettingType::NotPassStratum, i); };
    EXPECT_TRUE(notPass(0) && !arcCase.GetGyaku(0));
    EXPECT_TRUE(arcCase.GetGyaku(1) && !notPass(1));
}

TEST_F(BackAnalysisDialogs, HeadTheCohesionInTheUnitsInForce) {
    for (const bool si : {true, false}) {
        const ScopedSiUnits units(si);
        markStrata([&](User& user) {
            EXPECT_EQ(user.heading(marks::kSheet, marks::kCohesion), si ? "C (kN/m²)" : "C (tf/m²)");
            user.click(IDCANCEL);
        });
    }
}

// Results exist, so OK asks before erasing them. After IDNO the dialog is still open and the case
// unmarked; the second pass starts from the case again, so the same click sets the mark once more.
TEST_F(BackAnalysisDialogs, MarksWaitForLeaveToEraseResults) {
    searchForTheFill();
    for (const DialogResult answer : {IDNO, IDYES}) {
        messages.answer = answer;
        markStrata([&](User& user) {
            user.clickCell(marks::kSheet, {marks::kUnknown, 2});
            user.click(IDOK);
            EXPECT_EQ(user.isOpen(), answer == IDNO);
        });
        EXPECT_EQ(arcCase.GetGyaku(1), answer == IDYES);
    }
    EXPECT_EQ(messages.lastText(), res::kEraseResultsQuestion);
}

TEST_F(BackAnalysisDialogs, AngleAndTangentFollowEachOtherAndCancelTakesAllBack) {
    searchForTheFill();
    analysis.fixMode = FixMode::CohesionGiven;
    analysis.given.c = 5;
    // The rest of the analysis is calculated before the copy is taken, so that the copy holds a
    // consistent state to compare with after Cancel.
    arcCase.CalcCFai();
    const BackAnalysis before = analysis;

    chooseStrength([&](User& user) {
        // Only what is given can be edited: with the cohesion fixed, angle and tangent are
        // results, and with the friction fixed it is the other way round.
        EXPECT_FALSE(user.isEnabled(kPhi) || user.isEnabled(kTanPhi));
        user.click(kFixFriction);
        EXPECT_FALSE(user.isEnabled(kCohesion));
        user.enter(kPhi, "10");
        // tan 10° = 0.17633. The cohesion is then solved for, so the factor stays at the assumed
        // 1.000.
        EXPECT_EQ(user.text(kTanPhi), "0.17633");
        EXPECT_GT(CUnitFilter::StrToDbl(user.text(kCohesion)), 5);
        EXPECT_EQ(user.text(kMinFs), "1.000");

        user.click(kFixBoth);
        user.enter(kTanPhi, "1");
        EXPECT_EQ(user.text(kPhi), "45.000");
        // With both values given nothing is left to solve for, and the factor becomes the result.
        EXPECT_GT(analysis.minFs, 1.5);
        user.savePicture("-off-scale");
        // Counts the blue pixels in one column of the graph. A tangent of 1 runs past the scale,
        // and its line has to be cut off at the frame.
        const auto blueAt = [&](int x) {
            int count = 0;
            for (int y = 0; y < 360; ++y) count += user.pixel(kGraph, {x, y}) == kBlue;
            return count;
        };
        EXPECT_GT(blueAt(100), 0);
        EXPECT_EQ(blueAt(410), 0);  // right of the frame
        const BackStrength accepted = analysis.given;
        for (const auto& [id, impossible] :
             {std::pair(kPhi, "90"), {kPhi, "-1"}, {kTanPhi, "1e9"}, {kTanPhi, "-1"}, {kCohesion, "-1"}}) {
            const CString shown = user.text(id);
            user.enter(id, impossible);
            EXPECT_EQ(analysis.given, accepted) << impossible;
            // Puts a valid entry back, so that each impossible value is tried from the accepted
            // state.
            user.enter(id, shown);
        }
        user.press(Key::Escape);
    });
    EXPECT_EQ(analysis.fixMode, before.fixMode);
    EXPECT_EQ(analysis.given, before.given);
    EXPECT_EQ(analysis.minFs, before.minFs);
}

TEST_F(BackAnalysisDialogs, RegistersThePairThatTheQuestionShows) {
    const ScopedSiUnits tonnes(false);
    searchForTheFill();
    // The given pair and the governing one differ in every value, so the question and the
    // registered strength show which of them was used. With both given it has to be 2 and 45, not
    // 7 and 10.
    analysis = {.on = true, .fixMode = FixMode::BothGiven, .given = {2, 45, 1}, .governing = {7, 10, 0.176}};
    chooseStrength([&](User& user) {
        EXPECT_EQ(user.text(kCohesionUnit), "(tf/m²)");
        messages.answer = IDNO;
        user.click(kRegister);
        EXPECT_EQ(fill.cohesion, kUndefined);
        messages.answer = IDYES;
        user.click(kRegister);
        // Cancel does not take back a strength that has been registered.
        user.click(IDCANCEL);
    });
    EXPECT_EQ(messages.lastText(),
              "盛土 に,　C = 2.000 (tf/m2), φ = 45.000 (°)　を登録します。よろしいですか？");
    EXPECT_EQ(fill.cohesion, 2);
    EXPECT_EQ(fill.frictionAngle, 45);
}

TEST_F(BackAnalysisDialogs, RegistersNothingWithoutStrataOrResults) {
    arcCase.SetGyaku(0, 1);
    analysis.given = {3, 30, 0.577};  // the cohesion was found by a search that is gone
    // The answer would be yes, so a strength left unregistered is due to the refusal and not to
    // the question.
    messages.answer = IDYES;
    const auto tryToRegister = [](User& user) {
        EXPECT_EQ(user.pixel(kGraph, {200, 150}), 0xC0C0C0U);
        user.click(kRegister);
    };
    chooseStrength(tryToRegister, "");
    EXPECT_EQ(messages.lastText(), "逆算層が選択されていないため、C,φを登録できません。");
    chooseStrength(tryToRegister);
    EXPECT_EQ(messages.lastText(), "C,φが決定していないため登録できません。");
    EXPECT_EQ(fill.frictionAngle, kUndefined);
}

class StrengthGraph : public testing::Test {
protected:
    /// Paints one circle's line.
    void paint(CRect area, double tanPhi0, double c0) {
        circle.back.c0 = c0;
        circle.back.tanPhi0 = tanPhi0;
        // The case's list points at the fixture's own circle, and the recordings are cleared so
        // that back() belongs to the latest painting.
        arcCase.resultList = {&circle};
        dc.lines.clear();
        dc.texts.clear();
        // The area and the largest values fix the scale, so they are set before the frame and the
        // data are painted.
        graph.SetClientArea(&dc, area, tanPhi0, c0);
        graph.PaintFrame(&dc);
        graph.PaintData(&dc, &arcCase);
    }

    CRepMeshPoint circle;
    CArcCase arcCase;
    CRepeatCFaiGraph graph;
    RecordingDC dc;
};

TEST_F(StrengthGraph, ScalesItsAxesAndLinesToTheLargestValues) {
    arcCase.backAnalysis = {
        .fixMode = FixMode::CohesionGiven, .given = {.c = 4}, .governing = {.tanPhi = 0.3}};
    paint({0, 0, 400, 400}, 0.5, 10);

    // Each axis has five steps up to its largest value: 2.00 for a cohesion of 10 and 0.10 for a
    // tangent of 0.5.
    std::vector<CString> labels;
    for (const auto& text : dc.texts) labels.push_back(text.text);
    EXPECT_THAT(labels, ElementsAre("C(kN/m2)", "0.00", "2.00", "4.00", "6.00", "8.00", "10.00", "tanφ",
                                    "0.00", "0.10", "0.20", "0.30", "0.40", "0.50"));
    // The frame is 290 wide and 300 high, from (80, 330), for 0.55 and 11.
    EXPECT_THAT(dc.lines.end()[-2].points, ElementsAre(CPoint{80, 58}, CPoint{343, 330}));
    // The given cohesion of 4 leads across to the governing tangent of 0.3 and down to the axis.
    // Fractions of a pixel are dropped: 300 · 4 / 11 = 109.09 gives y = 330 - 109 = 221, and 290 ·
    // 0.3 / 0.55 = 158.18 gives x = 80 + 158 = 238.
    EXPECT_THAT(dc.lines.back().points, ElementsAre(CPoint{80, 221}, CPoint{238, 221}, CPoint{238, 330}));
    EXPECT_EQ(dc.lines.back().pen, Pen::solid(kBlue, 2));

    paint({0, 8000, 8000, 0}, 0.5, 10);  // on paper: 5800 by 6000, from (1600, 1400)
    // Here y grows upwards, so heights are added: 6000 · 10 / 11 = 5454.5 gives 1400 + 5454 =
    // 6854.
    EXPECT_THAT(dc.lines.end()[-2].points, ElementsAre(CPoint{1600, 6854}, CPoint{6872, 1400}));
    EXPECT_EQ(dc.lines.back().pen, Pen::solid(kBlack, 10));
    EXPECT_EQ(dc.texts.back().font.height, 200);
}

TEST_F(StrengthGraph, SurvivesExtremeValues) {
    // Without a positive, defined cohesion there is no scale, and not even the frame is drawn.
    for (const double c0 : {0.0, -3.0, kUndefined}) {
        paint({0, 0, 400, 400}, 0.5, c0);
        EXPECT_TRUE(dc.lines.empty() && dc.texts.empty()) << c0;
    }
    // The step has to grow with the values; a fixed one would fill the axes with labels without
    // end.
    paint({0, 0, 400, 400}, 1e7, 1e12);
    EXPECT_LT(dc.texts.size(), 60U);
}

}  // namespace
}  // namespace oru::test
