/*
 * Runs three dialogs for strength values with scripted users: one picks the strength type of the
 * slip surface, one edits a crack and its strength, and one edits the specified strengths alone. A
 * test prepares the fixture's key and section, runs a dialog and compares what came back. In the
 * first two dialogs OK ends as IDCANCEL unless something changed, and where a confirm message is
 * set, a change is accepted only after Yes. The specified strengths belong to the section's
 * condition list, so the crack dialog can change them along with the key.
 */
#include "orucalc/strength_dialogs.h"

#include "support/dialog_driver.h"
#include "support/test_section.h"

namespace oru::test {
namespace {

using namespace res::strength_type;
using namespace res::crack_face;
using res::slip_strength::kSpecified1Values;
using res::specified_strength::kFirst;
using res::specified_strength::kSecond;

class StrengthDialogs : public DialogTest {
protected:
    // Only the first set holds values. Its cohesion has more decimals than the dialogs show
    // (12.34567 against 12.346), so writing the shown text back would be noticed.
    StrengthDialogs() { specified[0] = {.cohesion = 12.34567, .frictionAngle = 25, .residualCohesion = 3}; }

    DialogResult editCrack(Script script, bool noStratumValue = false) {
        CRepeateCrackDlg dialog;
        dialog.SetData(&key, &section.ground(), &section.list, noStratumValue);
        dialog.SetConfirmMessage(true, "消去しますか？");
        return runModal(dialog, std::move(script));
    }

    // section has to be declared before specified, which refers into its list and is bound in
    // declaration order.
    TestSection section = TestSection::slope();
    std::array<SCF, 3>& specified = section.list.specifiedStrengths;
    CRepStrengthKey key;
};

void accept(User& user) {
    user.click(IDOK);
}

TEST_F(StrengthDialogs, TheSlipStrengthEndsWithOkOnlyForAConfirmedChange) {
    CRepeateStrengthDlg dialog;
    dialog.SetData(StrengthType::Stratum, &section.list);
    dialog.SetConfirmMessage(true, "消去しますか？");
    EXPECT_EQ(runModal(dialog, accept), IDCANCEL);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_FALSE(dialog.IsChanged());

    const auto script = [this](User& user) {
        EXPECT_EQ(user.text(kSpecified1Values), "Ｃ=12.346(kN/㎡) φ=25.000(°)");
        // The second set is empty, so it cannot be chosen.
        EXPECT_FALSE(user.isEnabled(kSpecified2));
        user.click(kSpecified1);
        user.savePicture();
        messages.answer = IDNO;
        user.click(IDOK);
        EXPECT_EQ(messages.lastText(), "消去しますか？");
        ASSERT_TRUE(user.isOpen());
        messages.answer = IDYES;
        user.click(IDOK);
    };
    EXPECT_EQ(runModal(dialog, script), IDOK);
    EXPECT_EQ(dialog.GetType(), StrengthType::Specified1);
    EXPECT_TRUE(dialog.IsChanged());
}

TEST_F(StrengthDialogs, TheHostCanAllowOnlyTheStratumValues) {
    const ScopedSiUnits tonnes(false);
    // An undefined cohesion leaves its place in the text blank, with the unit still shown.
    specified[0].cohesion = kUndefined;
    CRepeateStrengthDlg dialog;
    dialog.m_bOnlyStratum = true;
    dialog.m_strOnlyStratumNote = "※逆算では地層値を用います。";
    dialog.SetData(StrengthType::Specified1, &section.list);
    const auto script = [](User& user) {
        user.savePicture("-stratum-only");
        EXPECT_EQ(user.text(kSpecified1Values), "Ｃ=(tf/㎡) φ=25.000(°)");
        EXPECT_FALSE(user.isEnabled(kSpecified1));
        EXPECT_TRUE(user.isVisible(res::slip_strength::kNote));
        user.click(IDOK);
    };
    // The type came in as Specified1 and falls back to Stratum. That counts as a change, so the
    // result is IDOK although the user only pressed OK.
    EXPECT_EQ(runModal(dialog, script), IDOK);
    EXPECT_EQ(dialog.GetType(), StrengthType::Stratum);
}

TEST_F(StrengthDialogs, TheCrackIsWrittenOnlyByAConfirmedOk) {
    const auto script = [this](User& user) {
        EXPECT_FALSE(user.isEnabled(kX));
        user.click(kUseCrack);
        // The dialog fills in kY from kX: 80 yields nothing, 35 yields 7.500. Enter takes the
        // value over and moves the focus on to kInclination.
        user.enter(kX, "80");
        EXPECT_EQ(user.text(kY), "");
        user.type(kX, "35");
        user.press(Key::Enter);
        EXPECT_EQ(user.text(kY), "7.500");
        EXPECT_TRUE(user.hasFocus(kInclination));
        user.enter(kInclination, "70");
        user.enter(kLength, "4");
        user.click(kSpecified2);
        EXPECT_FALSE(user.isEnabled(kFirst.cohesion));
        // A specified strength needs both values: the cohesion alone is refused, and the friction
        // angle completes it.
        user.enter(kSecond.cohesion, "999.999");
        user.click(IDOK);
        EXPECT_EQ(messages.lastText(), "指定強度 2 を入力してください。");
        user.enter(kSecond.friction, "20");
        user.savePicture();

        messages.answer = IDNO;
        user.click(IDOK);
        // After No neither the key nor the list may have been touched; Yes then writes both.
        EXPECT_EQ(key, CRepStrengthKey{});
        EXPECT_EQ(specified[1], SCF{});
        messages.answer = IDYES;
        user.click(IDOK);
    };
    const SCF untouched = specified[0];
    EXPECT_EQ(editCrack(script), IDOK);
    EXPECT_EQ(key, (CRepStrengthKey{StrengthType::Stratum, true, 35, 70, 4, StrengthType::Specified2}));
    EXPECT_EQ(specified[0], untouched);
    EXPECT_EQ(specified[1], (SCF{.cohesion = 999.999, .frictionAngle = 20}));
}

TEST_F(StrengthDialogs, AnUnchangedCrackEndsAsCancelHoweverManyDecimalsItHas) {
    key = {.hasCrack = true, .crackX = 35.123456, .crackStrength = StrengthType::Specified1};
    const auto script = [](User& user) {
        // Enter never closes this dialog. Going through the fields must not replace 35.123456 by
        // its shorter shown text, or OK would ask for confirmation and end as IDOK.
        for (int i = 0; i < 20; ++i) user.press(Key::Enter);
        ASSERT_TRUE(user.isOpen());
        user.click(IDOK);
    };
    EXPECT_EQ(editCrack(script), IDCANCEL);
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(StrengthDialogs, ACrackNeedsAStrengthAndAWholePosition) {
    key.crackStrength = StrengthType::Stratum;
    editCrack([this](User& user) {
        // While the crack is off, the stored Stratum is not taken as a choice, so the first OK
        // asks for a strength. Once the crack and Stratum are chosen, the emptied inclination is
        // what is missing, and it receives the focus.
        user.click(IDOK);
        EXPECT_EQ(messages.lastText(), "亀裂面の強度を選択してください。");
        user.click(kUseCrack);
        user.click(kStratum);
        user.type(kInclination, "");
        user.click(IDOK);
        EXPECT_EQ(messages.lastText(), "亀裂面位置を入力してください。");
        EXPECT_TRUE(user.hasFocus(kInclination));
    });
    EXPECT_FALSE(key.hasCrack);
}

TEST_F(StrengthDialogs, WithoutStratumValuesTheCrackTakesTheFirstSpecifiedStrength) {
    key.hasCrack = true;
    // Moving the crack to Specified1 is itself a change, so the answer to the confirmation has to
    // be ready before the dialog runs.
    messages.answer = IDYES;
    const auto script = [](User& user) {
        EXPECT_FALSE(user.isEnabled(kStratum));
        EXPECT_TRUE(user.isEnabled(kFirst.cohesion));
        user.click(IDOK);
    };
    EXPECT_EQ(editCrack(script, true), IDOK);
    EXPECT_EQ(key.crackStrength, StrengthType::Specified1);
}

TEST_F(StrengthDialogs, ANegativeSpecifiedStrengthIsUnsetAndZeroStays) {
    const ScopedSiUnits tonnes(false);
    CReserevedCFaiDlg dialog;
    dialog.SetCF(specified.data());
    const auto script = [](User& user) {
        EXPECT_EQ(user.text(kFirst.cohesionUnit), "(tf/m²)");
        user.savePicture();
        // 10000 keeps the dialog open, while 9999.9 is accepted.
        user.type(kSecond.cohesion, "10000");
        user.click(IDOK);
        ASSERT_TRUE(user.isOpen());
        user.enter(kSecond.cohesion, "9999.9");
        user.enter(kFirst.cohesion, "-1");
        // Zero is a value and stays, unlike the -1 above, which is stored as undefined. The first
        // Enter leaves the dialog open; the second ends it with IDOK.
        user.type(kSecond.friction, "0");
        user.press(Key::Enter);
        ASSERT_TRUE(user.isOpen());
        user.press(Key::Enter);
    };
    EXPECT_EQ(runModal(dialog, script), IDOK);
    // The edited values come back through GetCF once the dialog has closed. residualCohesion is
    // not among the entries and keeps its 3.
    dialog.GetCF(specified.data());
    EXPECT_EQ(specified[0], (SCF{.frictionAngle = 25, .residualCohesion = 3}));
    EXPECT_EQ(specified[1], (SCF{.cohesion = 9999.9, .frictionAngle = 0}));
}

TEST_F(StrengthDialogs, TheSpecifiedStrengthsRoundHalvesAwayFromZeroAndTakeAnyNegative) {
    CReserevedCFaiDlg dialog;
    dialog.SetCF(specified.data());
    const auto script = [](User& user) {
        user.enter(kFirst.cohesion, "12.3455");
        user.enter(kFirst.friction, "1.0005");
        user.enter(kSecond.cohesion, "-1e33");
        EXPECT_EQ(user.complaint(kSecond.cohesion), "");
        // 0.0625 is an exact half in binary too. Rounding to even would give 0.062, so 0.063 shows
        // that halves go away from zero.
        user.enter(kSecond.friction, "0.0625");
        user.click(IDOK);
    };
    EXPECT_EQ(runModal(dialog, script), IDOK);
    dialog.GetCF(specified.data());
    EXPECT_EQ(specified[0], (SCF{.cohesion = 12.346, .frictionAngle = 1.001, .residualCohesion = 3}));
    EXPECT_EQ(specified[1], (SCF{.cohesion = kUndefined, .frictionAngle = 0.063}));
}

}  // namespace
}  // namespace oru::test
