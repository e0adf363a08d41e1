/*
 * Covers the two dialogs that choose a formula and loading, one for a search and one for a back
 * analysis. Both must grey out combinations that do not go together, refuse incomplete entries,
 * and ask before results are lost, but only if something was really changed. The search dialog
 * works on its own copy, so its fixture hands the key in before the run and fetches it after OK.
 * The back analysis is opened by a call that shows the dialog itself, so the script has to be
 * queued beforehand.
 */
#include "orucalc/arc_case.h"
#include "orucalc/calc_select_reverse.h"
#include "orucalc/result_grid.h"
#include "orucalc/search_formula_dialog.h"
#include "res/dialogs/explanations.h"
#include "res/strings.h"
#include "support/dialog_driver.h"

namespace oru::test {
namespace {

using namespace res::formula;

class SearchFormulaDialog : public DialogTest {
protected:
    /// Runs the dialog on the key as a host does.
    DialogResult edit(Script script) {
        dialog.SetData(&key);
        const DialogResult result = runModal(dialog, std::move(script));
        // Fetched only after OK, so a cancelled or refused run leaves the key as the test set it
        // up.
        if (result == IDOK) dialog.GetData(&key);
        return result;
    }

    CRepeateKey key;
    // An alias into the key above, which must therefore be declared first. Changing it between
    // runs changes what the next run shows.
    SearchConditions& conditions = key.conditions;
    // One object serves all runs of a test, so a switch or confirmation text set once stays in
    // force for the later runs.
    CCalcSelectRepeatDlg dialog;
};

TEST_F(SearchFormulaDialog, StoresEveryEntry) {
    using namespace res::search_formula;
    EXPECT_EQ(edit([](User& user) {
                  EXPECT_TRUE(user.hasFocus(kPlannedFs));
                  EXPECT_FALSE(user.isEnabled(kKh) || user.isEnabled(kPlannedFsSeismic));
                  user.click(kBothLoadings);
                  user.type(kPlannedFs, "1.3");
                  // Enter in an edit moves on to the next enabled edit instead of confirming the
                  // dialog.
                  user.press(Key::Enter);
                  EXPECT_TRUE(user.hasFocus(kPlannedFsSeismic));
                  user.type(kPlannedFsSeismic, "1.05");
                  user.type(kKh, "0.15");
                  user.click(kChebotarioff);
                  // The level can be typed only once impounding is switched on, which is why the
                  // next click comes before it.
                  EXPECT_FALSE(user.isEnabled(kLevel));
                  user.click(kImpounded);
                  user.type(kLevel, "-2.5");
                  user.click(kPrInDenominator);
                  user.savePicture();
                  user.click(IDOK);
              }),
              IDOK);
    // The values are given by position and compared as a whole, so the order of the fields counts
    // and an entry stored in the wrong place is noticed.
    EXPECT_EQ(conditions, (SearchConditions{FormulaType::Chebotarioff, LoadingMode::Both, 0.15, false, 1.3,
                                            1.05, true, true, -2.5}));
}

TEST_F(SearchFormulaDialog, GivesEachButtonItsFormula) {
    // The numbers fix the stored code of each formula, so renumbering the enumeration fails here.
    // The key is carried from pass to pass; Fellenius comes after Chebotarioff so that its click
    // is a real change.
    for (const auto& [button, code] : {std::pair{kLandImprovement, 9},
                                       {kModifiedFellenius, 2},
                                       {kRoadEarthwork, 8},
                                       {kChebotarioff, 7},
                                       {kFellenius, 0}}) {
        edit([&](User& user) {
            user.click(button);
            user.click(IDOK);
        });
        EXPECT_EQ(static_cast<int>(conditions.formula), code);
    }
}

TEST_F(SearchFormulaDialog, AsksOnlyAfterAChange) {
    conditions.plannedFs = 1.23456;  // finer than its edit shows
    dialog.SetConfirmMessage(true, "消去しますか？");
    // OK without a change ends as a cancel, so the host keeps its results. The rounded text in the
    // edit must not count as a change, although it differs from the stored number.
    EXPECT_EQ(edit([](User& user) { user.click(IDOK); }), IDCANCEL);
    EXPECT_TRUE(messages.shown.empty());

    EXPECT_EQ(edit([&](User& user) {
                  user.click(kIgnorePoreWater);
                  // The answer is chosen before the click, because the question is put and
                  // answered while the click is being handled.
                  messages.answer = IDNO;
                  user.click(IDOK);
                  EXPECT_TRUE(user.isOpen());
                  messages.answer = IDYES;
                  user.click(IDOK);
              }),
              IDOK);
    EXPECT_EQ(messages.lastText(), "消去しますか？");
    EXPECT_FALSE(conditions.porePressure);
}

TEST_F(SearchFormulaDialog, RefusesWhatIsMissing) {
    // Three things are wrong at once: the formula is not one this dialog offers, Kh is undefined
    // and the level is missing. The dialog reports one at a time, the level first.
    conditions = {
        .formula = FormulaType::Bishop, .loading = LoadingMode::Both, .kh = kUndefined, .impounded = true};
    EXPECT_EQ(edit([&](User& user) {
                  // Returns an empty text if the dialog has closed, so an unexpected acceptance
                  // shows up as a failed comparison.
                  const auto refusal = [&] {
                      user.click(IDOK);
                      return user.isOpen() ? messages.lastText() : CString();
                  };
                  EXPECT_EQ(refusal(), "湛水標高を入力してください。");
                  user.click(kChebotarioff);
                  // Switches impounding off, which removes the need for a level and uncovers the
                  // complaint about Kh.
                  user.click(kImpounded);
                  EXPECT_EQ(refusal(), "水平震度係数 Kh が入力されていません。");
                  // Normal loading uses no Kh, so the undefined value is no longer an obstacle.
                  user.click(kNormalLoading);
                  user.click(IDOK);
              }),
              IDOK);

    // The run above stored Chebotarioff, so the formula without a button has to be put back.
    conditions.formula = FormulaType::Bishop;
    edit([&](User& user) {
        user.click(IDOK);
        EXPECT_TRUE(user.isOpen());
    });
    EXPECT_EQ(messages.lastText(), "計算式が選択されていません。");
    // Asked for directly because the fixture fetches only after OK. A refused confirmation must
    // not have changed the dialog's own data either.
    dialog.GetData(&key);
    EXPECT_EQ(conditions.formula, FormulaType::Bishop);
}

TEST_F(SearchFormulaDialog, KeepsChebotarioffFromSeismicLoadingAndPoreWater) {
    // A stored combination that the dialog does not allow. It opens on Fellenius with pore water
    // considered instead of showing a disabled button as chosen.
    conditions = {.formula = FormulaType::Chebotarioff, .loading = LoadingMode::Seismic};
    edit([](User& user) {
        EXPECT_TRUE(user.isChecked(kFellenius) && user.isChecked(kConsiderPoreWater));
        EXPECT_FALSE(user.isEnabled(kChebotarioff) || user.isEnabled(kImpounded));
        EXPECT_FALSE(user.isEnabled(res::search_formula::kPlannedFs));
        // From here the exclusion works the other way round: with Chebotarioff chosen, purely
        // seismic loading and pore water are what is locked. Both loadings together remain
        // possible, as the first test shows.
        user.click(kNormalLoading);
        user.click(kChebotarioff);
        EXPECT_TRUE(user.isChecked(kIgnorePoreWater));
        EXPECT_FALSE(user.isEnabled(kSeismicLoading) || user.isEnabled(kConsiderPoreWater));
    });
}

TEST_F(SearchFormulaDialog, ObeysTheHostsSwitches) {
    dialog.m_bDisablePoreChoice = true;
    edit([](User& user) {
        user.click(kBothLoadings);
        // Chebotarioff goes with ignored pore water, so it is unavailable when that choice is
        // closed. Both loadings alone would not disable it.
        EXPECT_FALSE(user.isEnabled(kChebotarioff) || user.isEnabled(kIgnorePoreWater));
    });

    dialog.m_bNormalLoadOnly = true;
    key.SetQuake(LoadingMode::Seismic);
    edit([](User& user) {
        user.click(kRoadEarthwork);
        EXPECT_FALSE(user.isVisible(kChebotarioff) || user.isVisible(kLevel));
        EXPECT_FALSE(user.isEnabled(kBothLoadings) || user.isEnabled(kSeismicLoading) || user.isEnabled(kKh));
        user.savePicture("-normal-only");
        user.click(IDOK);
    });
    // The key came in as seismic, which this mode cannot offer, so OK stores normal loading.
    EXPECT_EQ(key.GetQuake(), LoadingMode::Normal);
}

TEST_F(SearchFormulaDialog, OpensItsExplanations) {
    edit([&](User& user) {
        for (const auto& [button, page] :
             {std::pair<int, int>{res::search_formula::kExplainPr, res::explanation::kRequiredForce},
              {kResidentialGuide, res::explanation::kResidentialSearch}}) {
            // Queued before the click, because the click opens the page modally and does not
            // return until the page has closed.
            inNextModal([&](User& reader) { EXPECT_EQ(reader.templateId(), page); });
            user.click(button);
        }
    });
}

class BackFormulaDialog : public DialogTest {
protected:
    DialogResult edit(Script script) {
        inNextModal(std::move(script));
        return CCalcSelectReverse().SelectSikiDlgShow(&key, &arcCase);
    }

    CArcCase arcCase;
    // Refers into the case, so what the dialog stores there is visible without fetching it.
    CRepeateKey& key = arcCase.resultKey;
};

TEST_F(BackFormulaDialog, LeavesChebotarioffForSeismicLoading) {
    key.conditions.formula = FormulaType::Chebotarioff;
    EXPECT_EQ(edit([](User& user) {
                  EXPECT_FALSE(user.isEnabled(kKh) || user.isVisible(kBothLoadings));
                  // Takes the stored formula away while the dialog is open; the choice falls back
                  // to Fellenius, which is what ends up in the key.
                  user.click(kSeismicLoading);
                  EXPECT_FALSE(user.isEnabled(kChebotarioff));
                  user.type(res::back_formula::kAssumedFs, "0.95");
                  user.enter(kKh, "0.2");
                  user.savePicture();
                  user.click(IDOK);
              }),
              IDOK);
    EXPECT_EQ(key.conditions, (SearchConditions{FormulaType::Fellenius, LoadingMode::Seismic, 0.2, false}));
    EXPECT_EQ(key.backAnalysisFs, 0.95);
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(BackFormulaDialog, ProtectsExistingResults) {
    // Existing results are what makes the dialog ask; the test above changes just as much without
    // them and sees no question.
    arcCase.SetResultMesh(new CRepMesh);
    // This dialog has no visible button for both loadings, so the value must survive each run
    // untouched, as the last check confirms.
    key.SetQuake(LoadingMode::Both);
    EXPECT_EQ(edit([](User& user) { user.click(IDOK); }), IDCANCEL);
    EXPECT_TRUE(messages.shown.empty());

    // No comes first because it leaves the key at 1 for the second pass. The other way round, 1.1
    // would already be stored when the refusal is checked.
    for (const DialogResult answer : {IDNO, IDYES}) {
        messages.answer = answer;
        edit([&](User& user) {
            user.type(res::back_formula::kAssumedFs, "1.1");
            user.click(IDOK);
            EXPECT_EQ(user.isOpen(), answer == IDNO);
        });
        EXPECT_EQ(key.backAnalysisFs, answer == IDYES ? 1.1 : 1);
    }
    EXPECT_EQ(messages.lastText(), res::kEraseResultsQuestion);
    EXPECT_EQ(key.GetQuake(), LoadingMode::Both);
}

TEST_F(BackFormulaDialog, NeedsAFormula) {
    // Not among the formulas offered here, so no button is chosen when the dialog opens.
    key.conditions.formula = FormulaType::Janbu;
    edit([](User& user) {
        user.click(IDOK);
        EXPECT_TRUE(user.isOpen());
    });
    EXPECT_EQ(messages.lastText(), "計算式が選択されていません。");
}

}  // namespace
}  // namespace oru::test
