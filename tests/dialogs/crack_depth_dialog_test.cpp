/*
 * Tests the dialog that sets the depth of cracks in a fill, either as a line of points or as one
 * uniform depth. The dialog works on the crack settings of the case while it is open, so the line
 * can be read after each step, and Cancel puts the former settings back. Closing is reported to
 * one recording window and redrawing is asked of another. A uniform depth can be typed or
 * calculated from a chosen stratum, and both ways pass the same range check. An OK that changes
 * something asks before old results are erased.
 */
#include "orucalc/crack_depth_dialog.h"

#include <gmock/gmock.h>

#include "model/values/units.h"
#include "orucalc/arc_case.h"
#include "orucalc/host_messages.h"
#include "res/menus.h"
#include "support/dialog_driver.h"
#include "support/test_section.h"

namespace oru::test {
namespace {

using namespace res::crack_depth;
namespace menu = res::crack_line_menu;
using ::testing::ElementsAre;

// The second numbers match IDOK and IDCANCEL of Windows, 1 and 2.
constexpr WindowMessage kAccepted{WM_USER + 76, 1};
constexpr WindowMessage kCancelled{WM_USER + 76, 2};

class CrackDepthDialog : public DialogTest {
protected:
    CrackDepthDialog() {
        section.soil().name = "盛土";
        dialog.SetData(&arcCase, section.ground().GetPolyArray());
        dialog.SetParentDlg(&parent, &view);
        // Without this, the tests that set an answer would have no question to reply to.
        dialog.SetConfirmMessage(true);
    }

    User open() {
        dialog.show();
        return User(dialog);
    }
    // Reads the line inside the case, not a copy in the dialog, so it shows what has been applied
    // so far.
    const std::vector<CDPoint>& line() const { return crack.depthLine.points(); }

    TestSection section = TestSection::slope({.unitWeight = 18, .cohesion = 10, .frictionAngle = 30});
    CArcCase arcCase;
    CRepWeakCrackKey& crack = arcCase.fillCrack;
    RecordingWindow parent;
    RecordingWindow view;
    CRepeatWeakStratumDlg dialog;
};

TEST_F(CrackDepthDialog, TheLineFollowsClicksKeysAndTheMenuUntilCancel) {
    crack.depthLine = {{1, 2}};
    User user = open();
    // Row 1 is active on opening, so the first click replaces (1, 2), rounded to three decimals.
    // The second click fills row 2.
    dialog.SetShapeMousePoint({30.12345, 3});
    dialog.SetShapeMousePoint({40, 7});
    // Row 4 has no y yet and row 3 is empty, so the line still has two vertices until the 8 is
    // entered.
    user.enterInCell(kDepthLine, {1, 4}, "70");
    EXPECT_THAT(line(), ElementsAre(CDPoint(30.123, 3), CDPoint(40, 7)));
    user.enterInCell(kDepthLine, {2, 4}, "8");
    user.savePicture();
    // Two clicks and two entries, each followed by a redraw.
    EXPECT_EQ(view.invalidations, 4);

    // Cutting empties row 1 but leaves the rows below in place. (40, 7) stays in row 2 and (70, 8)
    // in row 4, the paste fills row 3 between them, and Delete then takes away (40, 7).
    user.selectCells(kDepthLine, {{1, 1}, {2, 1}});
    user.chooseFromMenu(kDepthLine, menu::kCut);
    EXPECT_THAT(line(), ElementsAre(CDPoint(40, 7), CDPoint(70, 8)));
    user.clickCell(kDepthLine, {1, 3});
    user.chooseFromMenu(kDepthLine, menu::kPaste);
    user.clickCell(kDepthLine, {2, 2});
    user.press(Key::Delete);
    EXPECT_THAT(line(), ElementsAre(CDPoint(30.123, 3), CDPoint(70, 8)));

    user.click(kByDepth);
    EXPECT_EQ(crack.type, FillCrackType::UniformDepth);
    // While a uniform depth is chosen, clicks in the view do not extend the line.
    dialog.SetShapeMousePoint({50, 5});
    EXPECT_EQ(line().size(), 2u);

    user.click(IDCANCEL);
    // A click that arrives after closing has to be ignored, or it would alter the line just
    // restored.
    dialog.SetShapeMousePoint({50, 5});
    EXPECT_EQ(crack.type, FillCrackType::DepthLine);
    EXPECT_THAT(line(), ElementsAre(CDPoint(1, 2)));
    EXPECT_THAT(parent.received, ElementsAre(kCancelled));
}

TEST_F(CrackDepthDialog, RankinesDepthComesFromTheChosenStratum) {
    const std::vector<CDPoint> outline{{0, -40}, {70, -40}, {70, -30}};
    section.stratum(outline, {.unitWeight = 16, .cohesion = 20, .frictionAngle = 0})
        .stratum(outline, {.unitWeight = 0})
        .stratum(outline, {.cohesion = kUndefined});
    dialog.m_nNoCrackOption = 0;
    User user = open();
    EXPECT_FALSE(user.isEnabled(kSubstitute));
    user.click(kByDepth);
    EXPECT_FALSE(user.isEnabled(kDepthLine));
    EXPECT_EQ(user.cellText(kStrata, {kCohesionColumn, 4}), "");
    // Row 2 gives 2 · 20 / 16 · tan 45° = 2.5. Row 3 has no weight to divide by and row 4 no
    // cohesion, so both leave the 2.500 standing. Row 1 comes last and gives 2 · 10 / 18 · tan 60°
    // = 1.925.
    for (const auto& [row, depth] : {std::pair(2, "2.500"), {3, "2.500"}, {4, "2.500"}, {1, "1.925"}}) {
        user.clickCell(kStrata, {kNameColumn, row});
        user.click(kSubstitute);
        EXPECT_EQ(user.text(kDepth), depth) << row;
    }
    user.savePicture("-depth");

    // Answering no keeps the dialog open and the depth out of the case.
    messages.answer = IDNO;
    user.click(IDOK);
    ASSERT_TRUE(user.isOpen());
    EXPECT_EQ(crack.uniformDepth, kUndefined);
    messages.answer = IDYES;
    user.click(IDOK);
    // The case receives the calculated depth in full, not the 1.925 shown in the field.
    EXPECT_NEAR(crack.uniformDepth, 20.0 / 18 * std::sqrt(3), 1e-9);
    EXPECT_TRUE(dialog.IsChanged());
    EXPECT_THAT(parent.received, ElementsAre(kAccepted));

    // Cancelling a second showing does not undo the first one's OK.
    open().click(IDCANCEL);
    EXPECT_EQ(crack.type, FillCrackType::UniformDepth);
}

TEST_F(CrackDepthDialog, ASubstitutedDepthPassesTheChecksOfATypedOne) {
    // Zt = 2c/γt · tan(45° + φ/2): 200000 √3, 20/18 · tan(89.995°) = 20/18 / tan(0.005°), and -20/18 √3.
    const std::vector<CDPoint> outline{{0, -40}, {70, -40}, {70, -30}};
    section.stratum(outline, {.unitWeight = 0.001, .cohesion = 100, .frictionAngle = 30})
        .stratum(outline, {.unitWeight = 18, .cohesion = 10, .frictionAngle = 89.99})
        .stratum(outline, {.unitWeight = 18, .cohesion = -10, .frictionAngle = 30});
    crack.type = FillCrackType::UniformDepth;
    crack.uniformDepth = 1.5;
    messages.answer = IDYES;
    // Two depths exceed the limit of 9999.999 and one is negative. Each is shown with its
    // complaint, and the 1.5 in the case survives because OK refuses and Cancel follows.
    for (const auto& [row, shown] : {std::pair(2, "346410.162"), {3, "12732.396"}, {4, "-1.925"}}) {
        User user = open();
        user.clickCell(kStrata, {kNameColumn, row});
        user.click(kSubstitute);
        EXPECT_EQ(user.text(kDepth), shown) << row;
        EXPECT_EQ(user.complaint(kDepth), "0 以上 9999.999 以下の数値を入力してください。") << row;
        if (row == 2) user.savePicture("-refused");
        user.click(IDOK);
        ASSERT_TRUE(user.isOpen()) << row;
        user.click(IDCANCEL);
        EXPECT_EQ(crack.uniformDepth, 1.5) << row;
    }
    EXPECT_THAT(parent.received, ElementsAre(kCancelled, kCancelled, kCancelled));

    // The stratum with a depth within the range shows that a refusal does not carry over to later
    // showings.
    User user = open();
    user.clickCell(kStrata, {kNameColumn, 1});
    user.click(kSubstitute);
    EXPECT_EQ(user.complaint(kDepth), "");
    user.click(IDOK);
    EXPECT_NEAR(crack.uniformDepth, 20.0 / 18 * std::sqrt(3), 1e-9);
}

TEST_F(CrackDepthDialog, AUniformDepthMustBeGiven) {
    crack.type = FillCrackType::UniformDepth;
    User user = open();
    user.click(IDOK);
    ASSERT_TRUE(user.isOpen());
    EXPECT_EQ(user.complaint(kDepth), "0 以上 9999.999 以下の数値を入力してください。");
    EXPECT_TRUE(parent.received.empty());
    // The missing depth matters only while the uniform depth is chosen. With the line chosen OK
    // goes through, though the line is empty.
    user.click(kByLine);
    messages.answer = IDYES;
    user.click(IDOK);
    EXPECT_EQ(crack.type, FillCrackType::DepthLine);

    user = open();
    user.click(kByDepth);
    user.type(kDepth, "2.5");
    user.click(IDOK);
    EXPECT_EQ(crack.type, FillCrackType::UniformDepth);
    EXPECT_EQ(crack.uniformDepth, 2.5);
}

TEST_F(CrackDepthDialog, OkWithoutAChangeKeepsALongAndExactLineAndAsksNothing) {
    // Thirds cannot be shown exactly in three decimals. Reading the line back from the sheet would
    // round it, so an OK without a change must leave it alone.
    for (int i = 0; i < 250; ++i) crack.depthLine.Add(i / 3.0, 5);
    const auto before = line();
    EXPECT_EQ(runModal(dialog, [](User& user) { user.click(IDOK); }), IDOK);
    EXPECT_FALSE(dialog.IsChanged());
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(line(), before);
    EXPECT_THAT(parent.received, ElementsAre(kAccepted));

    messages.answer = IDYES;
    User user = open();
    // One edited cell makes it a change, but the other vertices must all still be there.
    user.enterInCell(kDepthLine, {2, 1}, "4");
    user.click(IDOK);
    EXPECT_TRUE(dialog.IsChanged());
    EXPECT_EQ(line().size(), 250u);
}

TEST_F(CrackDepthDialog, AChosenFillCountsAsAChangeAndIsForgotten) {
    // A fill chosen earlier is enough for OK to ask, though nothing was edited; accepting resets
    // the choice to -1.
    arcCase.SetWeakSoil(0);
    messages.answer = IDYES;
    open().click(IDOK);
    EXPECT_EQ(messages.lastText(), "設定を有効にすると、古い計算結果を消去します。\nよろしいですか？");
    EXPECT_EQ(arcCase.GetWeakSoil(), -1);
}

TEST_F(CrackDepthDialog, HeadsTheStrataInTheUnitsInForce) {
    for (const bool si : {true, false}) {
        // The units are set before the dialog opens, since the headings are read from that
        // showing.
        const ScopedSiUnits units(si);
        User user = open();
        EXPECT_EQ(user.heading(kStrata, kCohesionColumn), si ? "C\n(kN/m²)" : "C\n(tf/m²)");
        EXPECT_EQ(user.heading(kStrata, kWeightColumn), si ? "γt\n(kN/m³)" : "γt\n(tf/m³)");
        user.click(IDCANCEL);
    }
}

TEST_F(CrackDepthDialog, NoCrackIsOfferedOnlyOnRequest) {
    // The case has no crack, but that choice is hidden by default, so the dialog falls back on the
    // line. Escape must not leave this fallback in the case.
    crack.type = FillCrackType::None;
    User user = open();
    EXPECT_FALSE(user.isVisible(kNoCrack));
    EXPECT_TRUE(user.isChecked(kByLine));
    user.press(Key::Escape);
    EXPECT_EQ(crack.type, FillCrackType::None);

    // An option of 0 makes the choice visible, and the setting of the case can then be shown as it
    // is.
    dialog.m_nNoCrackOption = 0;
    EXPECT_TRUE(open().isChecked(kNoCrack));
}

TEST_F(CrackDepthDialog, ExplainsItselfAndAsksForAStratum) {
    // Without strata the table has no row to choose, so the substitution has to ask for a stratum
    // and not calculate.
    dialog.SetData(&arcCase, nullptr);
    User user = open();
    // The help is modal, so its script is queued before the click that opens it.
    inNextModal([](User& reader) { EXPECT_EQ(reader.templateId(), 9045); });
    user.click(kHelp);
    user.click(kByDepth);
    user.click(kSubstitute);
    EXPECT_EQ(messages.lastText(), "盛土層を選択してください。");
}

}  // namespace
}  // namespace oru::test
