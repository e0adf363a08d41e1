/*
 * Runs the three result filter dialogs against one key and checks what they write into its filters
 * and what they tell the host. A script plays the user while the dialog is modal; afterwards the
 * test compares the key with an expected copy and looks at the messages the host received. OK
 * checks the rows, stores them and then sends the settings message, while Cancel leaves the key as
 * it was and sends nothing.
 */
#include "orucalc/filter_dialogs.h"

#include <gmock/gmock.h>

#include "orucalc/host_messages.h"
#include "orucalc/result_key.h"
#include "res/dialogs/result_filters.h"
#include "support/dialog_driver.h"

namespace oru::test {
namespace {

using namespace res::result_filter;
using ::testing::ElementsAre;

class FilterDialogTest : public DialogTest {
protected:
    // The dialog must have the key before it opens, because its controls are filled from it.
    // Nothing is copied back here: OK writes straight into the fixture's key, so tests read the
    // result there.
    DialogResult run(ResultFilterDialog& dialog, Script script) {
        dialog.SetData(&key);
        return runModal(dialog, std::move(script));
    }

    CRepeateKey key;
};

TEST_F(FilterDialogTest, StoresEveryRowBeforeItTellsTheHost) {
    // Starting from the key's own filters keeps each field that the script leaves alone at its
    // present value, so a stray write fails the comparison too.
    ResultFilters expected = key.filters;
    // The script enters 2 as the lower bound and 1 as the upper one; a filter that is on has them
    // swapped when it is stored.
    expected.fs = {.on = true, .lower = 1, .upper = 2, .exclusive = true};
    expected.pr = {.on = true, .upper = 350};
    expected.t = {.on = false, .lower = 9, .upper = 4};  // only a filter that is on is put in order
    expected.depth = {.on = true, .lower = 2.346};
    expected.excludeAbnormal = true;
    expected.perNode = ResultsPerNode::MaxPr;

    CCalcRepeatFilter dialog;
    dialog.SetSi(1);
    // Runs while the message is being delivered, which pins the order: the key is complete first,
    // then the host is told, and only then does the dialog close.
    host.onMessage = [&](const WindowMessage&) {
        EXPECT_EQ(key.filters, expected);
        EXPECT_TRUE(dialog.isShown());
    };
    EXPECT_EQ(run(dialog,
                  [](User& user) {
                      EXPECT_EQ(user.text(kPr.check), "抑止力 (kN/m)");
                      EXPECT_EQ(user.text(kFs.upper), "1.400");
                      EXPECT_FALSE(user.isEnabled(kFs.lower));
                      // The bounds of a row are disabled until its box is checked, so all rows are
                      // switched on before anything is entered. The third row is switched off
                      // again further down, after its bounds are in.
                      for (const RowIds& row : {kFs, kPr, kT, kDepth}) user.click(row.check);
                      user.savePicture();
                      user.enter(kFs.lower, "2");
                      user.enter(kFs.upper, "1");
                      user.choose(kFs.comparison, 1);
                      // Only the first row was made exclusive, so its two signs change while the
                      // second row keeps the inclusive one.
                      EXPECT_EQ(
                          user.text(kFs.lowerSign) + user.text(kFs.upperSign) + user.text(kPr.lowerSign),
                          "＜＜≦");
                      // An emptied bound means no limit on that side, and the row stays valid as
                      // long as the other bound is given.
                      user.enter(kPr.lower, "");
                      user.enter(kPr.upper, "350");
                      user.enter(kT.lower, "9");
                      user.enter(kT.upper, "4");
                      user.click(kT.check);
                      user.click(kExcludeAbnormal);
                      user.click(kListMaxPr);
                      // Typed but not yet completed when OK is clicked, so OK itself has to take
                      // over the pending text and round 2.3456 to 2.346.
                      user.type(kDepth.lower, "2.3456");
                      user.click(IDOK);
                  }),
              IDOK);
    EXPECT_THAT(host.received, ElementsAre(kSettingsChangedMessage));
}

TEST_F(FilterDialogTest, RefusesAFilterWithoutBoundsAndClosesOnlyByItsButtons) {
    CCalcRepeatFilter dialog;
    EXPECT_EQ(run(dialog,
                  [&](User& user) {
                      user.click(kPr.check);
                      user.enter(kPr.lower, "");
                      user.click(IDOK);
                      EXPECT_EQ(messages.lastText(), "値を入力してください。");
                      user.enter(kPr.lower, "5");
                      // With 5 entered the row is valid, so a confirmation would now succeed. The
                      // unchanged key and the silent host show that Enter did not confirm, even
                      // with the focus on the OK button.
                      user.focus(IDOK);
                      user.press(Key::Enter);
                      user.press(Key::Escape);
                      user.click(IDCANCEL);
                  }),
              IDCANCEL);
    EXPECT_EQ(key, CRepeateKey());
    EXPECT_TRUE(host.received.empty());
}

TEST_F(FilterDialogTest, TypedBoundsAreRoundedAsTheLibraryRoundsHalves) {
    // Halves away from zero at three decimals, whether or not binary holds them exactly.
    CCalcRepeatFilter dialog;
    run(dialog, [](User& user) {
        user.click(kFs.check);
        user.enter(kFs.lower, "1.0005");
        user.enter(kFs.upper, "12.3455");
        user.click(kDepth.check);
        // 0.0625 is exactly 1/16, a true half at the third decimal, which rounding to even would
        // turn into 0.062. The other two values have no exact binary form, so their stored value
        // may lie just beside the half.
        user.enter(kDepth.lower, "0.0625");
        EXPECT_EQ(user.text(kDepth.lower), "0.063");
        user.click(IDOK);
    });
    EXPECT_EQ(key.filters.fs, (BoundFilter{.on = true, .lower = 1.001, .upper = 12.346}));
    EXPECT_EQ(key.filters.depth.lower, 0.063);
}

TEST_F(FilterDialogTest, AnUntouchedOkKeepsWhatTheControlsCannotShow) {
    // The dialog has no choice for this value, and the bound below has more decimals than its edit
    // shows. Writing the controls back unconditionally would lose both, so only what the user
    // changed may be stored.
    key.filters.perNode = ResultsPerNode::MinKy;
    key.filters.fs.upper = 1.23456789;
    const CRepeateKey before = key;
    CCalcRepeatFilter dialog;
    run(dialog, [](User& user) { user.click(IDOK); });
    EXPECT_EQ(key, before);
    // The host is told about OK even when nothing was changed.
    EXPECT_THAT(host.received, ElementsAre(kSettingsChangedMessage));
}

TEST_F(FilterDialogTest, FiltersABackAnalysis) {
    key.filters.excludeAbnormal = true;
    key.filters.perNode = ResultsPerNode::MinFs;
    ResultFilters expected = key.filters;
    expected.c0.upper = 25;
    // The script checks no box for this row, so its bounds are open from the start and the row is
    // stored as on.
    expected.phi0 = {.on = true, .lower = 10, .exclusive = true};
    expected.excludeOverhang = true;

    CCalcRepeatFilter2Dlg dialog;
    dialog.SetSi(1);
    run(dialog, [](User& user) {
        EXPECT_EQ(user.text(kCohesionUnit), "(kN/m²)");
        EXPECT_FALSE(user.isEnabled(kDepth.lowerSign));
        user.enter(kC0.upper, "25");
        user.enter(kPhi0.lower, "10");
        user.choose(kPhi0.comparison, 1);
        // One control shows both signs with the symbol between them, so a single choice changes
        // the two together.
        EXPECT_EQ(user.text(kPhi0.lowerSign), "＜ φ0  ＜");
        user.click(kExcludeOverhang);
        user.savePicture();
        user.click(IDOK);
    });
    EXPECT_EQ(key.filters, expected);
    EXPECT_THAT(host.received, ElementsAre(kSettingsChangedMessage));
}

TEST_F(FilterDialogTest, AStepwiseFlowLocksTheFiltersOfTheUnsupportedSlope) {
    // Switched on before the dialog opens, to show that a locked row still displays its state and
    // keeps it through OK.
    key.filters.fs.on = true;
    ResultFilters expected = key.filters;
    expected.ancFs = {.on = true, .upper = 1.2};

    CCalcRepeatFilter3Dlg dialog;
    // The flow has to be set before the dialog opens, since it decides which rows are locked and
    // how they are worded.
    dialog.m_calcFlow = ANC_FLOW_CONSTRUCTION;
    run(dialog, [](User& user) {
        EXPECT_TRUE(user.isChecked(kFs.check));
        for (const int id : {kFs.check, kFs.upper, kFs.comparison, kPr.check})
            EXPECT_FALSE(user.isEnabled(id));
        // Without a call to SetSi the units are the gravitational ones, here tf/m.
        EXPECT_EQ(user.text(kT.check), "すべり力 (tf/m)");
        user.click(kAncFs.check);
        user.enter(kAncFs.upper, "1.2");
        user.savePicture();
        user.click(IDOK);
    });
    EXPECT_EQ(key.filters, expected);
    EXPECT_THAT(host.received, ElementsAre(kSettingsChangedMessage));
}

TEST_F(FilterDialogTest, TakesItsWordsFromTheHostAndTheFlow) {
    CCalcRepeatFilter3Dlg dialog;
    dialog.m_calcFlow = ANC_FLOW_GEOTEXTILE;
    dialog.m_strTitle = "敷設後の表示";
    dialog.m_strComment = "全段に適用します。";
    run(dialog, [](User& user) {
        EXPECT_EQ(user.caption(), "敷設後の表示");
        EXPECT_EQ(user.text(kNote), "全段に適用します。");
        EXPECT_EQ(user.text(kFs.check), "現状安全率");
        EXPECT_EQ(user.text(kAncFs.check), "敷設後安全率");
        // Unlike the construction flow, this one leaves the first row open to the user.
        EXPECT_TRUE(user.isEnabled(kFs.check));
    });
}

}  // namespace
}  // namespace oru::test
