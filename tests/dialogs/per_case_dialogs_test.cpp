/*
 * Covers the dialogs that edit the impounding level and the crack of several cases on one section.
 * A script works through the list of cases while Register writes the current entries into the
 * selected case; leaving a case or the dialog with unregistered entries raises a question first.
 * Crack entries are also completed from the geometry, so that two given values yield the point on
 * the ground and the point on the slip surface. Since the dialogs change the cases in place, each
 * test reads the outcome from the two cases of the fixture.
 */
#include <gmock/gmock.h>

#include "model/values/units.h"
#include "orucalc/calc_select_driver.h"
#include "res/dialogs/per_case.h"
#include "support/dialog_driver.h"
#include "support/test_section.h"

namespace oru::test {
namespace {

using namespace res::per_case;
using namespace res::janbu_crack;
using res::impounding_level::kLevel;
using ::testing::ElementsAre;
using ::testing::EndsWith;

/// Two cases on one slope. The slip surface is y = (x − 20) / 10 up to x = 40, and then rises at 45°.
class PerCaseDialogs : public DialogTest {
protected:
    PerCaseDialogs() {
        first.name = "現況";
        // Copied before the second name is set, so the cases differ in nothing but their names.
        second = first;
        second.name = "計画";
    }

    void editLevels(Script script) {
        // Queued first, because the call below shows the dialog and returns only after it has
        // closed.
        inNextModal(std::move(script));
        CCalcSelectDriver::ShowTansuiDlg(&cases, &section.list, FormulaType::Impounded,
                                         ImpoundingSubType::FillDam);
    }
    template <class Variant>
    void editCracks(Variant variant, Script script) {
        // Turns either kind of variant into the three codes the driver expects, so one helper
        // serves both families of forms.
        const FormulaCodes codes = FormulaCodes::of(variant);
        inNextModal(std::move(script));
        CCalcSelectDriver::ShowJanbuDlg(&cases, &section.list, codes.type, codes.janbu, codes.shinJanbu);
    }

    /// Registers and answers the complaint, if there is one.
    CString complaintOf(User& user) {
        // Old messages are dropped so that an empty result means this registration was accepted.
        messages.shown.clear();
        user.click(kRegister);
        return messages.lastText();
    }

    // From the foot at (20, 0) the slip surface runs gently to (40, 2) and then at 45° to (48,
    // 10). The checks below place the ground at 9 for x = 38 and at 10 for x = 44.
    TestSection section = TestSection::slope()
                              .polyline({{20, 0}, {40, 2}, {48, 10}})
                              .water({{0, 0}, {20, 0}, {42, 6}, {70, 7}});
    // Refers into the section, which must therefore be declared before it.
    CCase& first = section.theCase;
    CCase second;
    // Holds pointers to the two cases, in the order the dialog lists them: index 1 is the second.
    CPtrArray<CCase> cases{&first, &second};
};

std::vector<CString> crackShownTo(const User& user) {
    return {user.text(kGroundX), user.text(kGroundY), user.text(kAngle), user.text(kSlipX),
            user.text(kSlipY)};
}

// Samples four rows, y = 60, 100, 140 and 180, over x from 4 to 415. A uniformly coloured preview
// therefore counts 4 × 412 = 1648 pixels.
int previewPixelsOf(const User& user, COLORREF colour) {
    int count = 0;
    for (int y = 60; y < 220; y += 40) {
        for (int x = 4; x < 416; ++x) count += user.pixel(kPreview, {x, y}) == colour;
    }
    return count;
}

TEST_F(PerCaseDialogs, EnterLeadsToTheButtonThatRegistersTheLevel) {
    editLevels([this](User& user) {
        EXPECT_THAT(user.caption(), EndsWith("の設定"));
        user.type(kLevel, "-2.5");
        // The first Enter only moves the focus to the button; nothing is stored until the second
        // one presses it.
        user.press(Key::Enter);
        EXPECT_FALSE(first.impounding.levelSet);
        EXPECT_TRUE(user.hasFocus(kRegister));
        user.savePicture();
        user.press(Key::Enter);
        user.click(IDCANCEL);
        EXPECT_FALSE(user.isOpen());
    });
    EXPECT_TRUE(messages.shown.empty());
    // Registering a level sets the second level to the same value.
    EXPECT_EQ(first.impounding, (Impounding{.levelSet = true, .level = -2.5, .secondLevel = -2.5}));
    EXPECT_EQ(second.impounding, Impounding{});
}

TEST_F(PerCaseDialogs, EachAnswerAboutUnregisteredEditsDoesWhatItSays) {
    second.impounding.setLevel(8);
    editLevels([this](User& user) {
        user.type(kLevel, "5");
        // Cancel takes back the move: the selection returns to the first case and the typed 5 is
        // still there.
        messages.answer = IDCANCEL;
        user.choose(kCases, 1);
        EXPECT_EQ(messages.lastText(), "ｹｰｽ \"現況\" への設定が登録されていません。\n登録しますか？");
        EXPECT_EQ(user.text(kCases), "現況");
        EXPECT_EQ(user.text(kLevel), "5.000");
        user.press(Key::Escape);
        // The remaining steps need an open dialog, so the script stops here if Escape has closed
        // it.
        ASSERT_TRUE(user.isOpen());

        // No drops the 5 and lets the move go ahead, so the second case appears with its own level
        // of 8.
        messages.answer = IDNO;
        user.choose(kCases, 1);
        EXPECT_EQ(user.text(kCases), "計画");
        EXPECT_EQ(user.text(kLevel), "8.000");

        user.type(kLevel, "9");
        // Yes registers before closing, and the close box asks the same question as the list and
        // Escape do.
        messages.answer = IDYES;
        user.clickCloseBox();
        EXPECT_FALSE(user.isOpen());
    });
    EXPECT_EQ(first.impounding, Impounding{});
    EXPECT_EQ(second.impounding, (Impounding{.levelSet = true, .level = 9, .secondLevel = 9}));
}

TEST_F(PerCaseDialogs, ClearingIsARegistrationAndLeavesNothingToAskAbout) {
    section.impounded(4).crownCrack(44, 45);
    first.crownCrack.alongLastSection = first.crownCrack.directWaterForce = true;
    // If a question did appear, this answer would register the entries again, and the empty
    // message list would fail as well.
    messages.answer = IDYES;
    editLevels([](User& user) {
        user.type(kLevel, "5");
        user.click(kClear);
        // Clear has already written the empty state to the case, so Cancel finds nothing pending.
        user.click(IDCANCEL);
    });
    editCracks(JanbuVariant::Simplified, [](User& user) {
        user.type(kWaterForce, "5");
        user.click(kClear);
        EXPECT_THAT(crackShownTo(user), ElementsAre("", "", "", "", ""));
        user.click(IDCANCEL);
    });
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(first.impounding, Impounding{});
    EXPECT_EQ(first.crownCrack, CrownCrack{});
}

TEST_F(PerCaseDialogs, EachJanbuFormShowsItsOwnInputs) {
    section.crownCrack(44, 70).collapseWall(38, 60);
    section.list.specifiedStrengths[0] = {.cohesion = 12.5, .frictionAngle = 25};
    const CCase before = first;
    // Opens one form and checks that exactly the listed inputs are visible; the others of the four
    // must be hidden.
    const auto shows = [this](auto variant, const char* picture, const char* legend,
                              std::vector<int> inputs) {
        editCracks(variant, [&](User& user) {
            user.savePicture(picture);
            EXPECT_EQ(user.text(kLegend), legend);
            for (const int id : {kLastSection, kWaterForce, kSpecified1, kWetWeight})
                EXPECT_EQ(user.isVisible(id), std::ranges::count(inputs, id) > 0) << picture << " " << id;
            // The legend promises a pink line, so the preview must contain some of that colour.
            EXPECT_GT(previewPixelsOf(user, RGB(255, 0, 255)), 0);
            // Moves the focus through the controls without changing anything. An edit that is left
            // untouched must not write its rounded text back, or Cancel would raise a question.
            for (int i = 0; i < 12; ++i) user.press(Key::Tab);
            user.click(IDCANCEL);
        });
    };
    shows(JanbuVariant::FreeGroundwater, "", "ピンク：冠頭部亀裂", {kLastSection, kWaterForce});
    shows(ShinJanbuVariant::Beginning, "-beginning", "ピンク：冠頭部亀裂", {kLastSection});
    shows(ShinJanbuVariant::Irregular, "-irregular", "ピンク：冠頭部亀裂", {kLastSection, kSpecified1});
    shows(ShinJanbuVariant::Single, "-single", "ピンク：陥没帯下流壁", {kWetWeight});
    shows(ShinJanbuVariant::Together, "-together", "ピンク：陥没帯下流壁", {});
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(first, before);
}

TEST_F(PerCaseDialogs, TheCrackFollowsTheTypingAndIsTheOneCalculatedOnEitherSlope) {
    // The second pass repeats everything on the mirrored section, where x changes its sign while
    // heights and angles stay the same.
    for (const CString sign : {"", "-"}) {
        editCracks(JanbuVariant::Simplified, [&](User& user) {
            // The crack falls from (44, 10) towards the foot at 45°, so y = x − 34. It meets the
            // slip surface where 9x = 320, at x = 35.556 and y = 1.556.
            user.type(kGroundX, sign + "44");
            user.type(kAngle, "45");  // x − 34 = (x − 20) / 10
            EXPECT_THAT(crackShownTo(user),
                        ElementsAre(sign + "44.000", "10.000", "45", sign + "35.556", "1.556"));
            // Works backwards: a new point on the slip surface keeps the ground point and changes
            // the angle. From (44, 10) to (30, 1) it falls 9 over 14, which is 32.735°.
            user.enter(kSlipX, sign + "30");  // tan θ = 9 / 14
            EXPECT_THAT(crackShownTo(user),
                        ElementsAre(sign + "44.000", "10.000", "32.735", sign + "30.000", "1.000"));
            user.click(kRegister);
        });
        editCracks(ShinJanbuVariant::Together, [&](User& user) {
            // This wall leans the other way, away from the foot. It starts at (38, 9) and meets
            // the 45° part, whose height d to the right of 38 is d itself, so d = 9 / 2.732 =
            // 3.294.
            user.type(kGroundX, sign + "38");
            user.type(kAngle, "60");  // 9 − √3 d = d
            EXPECT_THAT(crackShownTo(user),
                        ElementsAre(sign + "38.000", "9.000", "60", sign + "41.294", "3.294"));
            user.click(kRegister);
        });
        CDPoint top;
        CDPoint bottom;
        // The calculation's own routine has to find the points that the dialog displayed. Only the
        // heights are compared, since they are the same on both slopes.
        ASSERT_TRUE(first.GetCrackCoordinates(&section.list, &top, &bottom, CrackKind::Crown));
        EXPECT_NEAR(bottom.y, 1, 1e-3);
        ASSERT_TRUE(first.GetCrackCoordinates(&section.list, &top, &bottom, CrackKind::CollapseWall));
        EXPECT_NEAR(bottom.y, 3.294, 1e-3);
        // Assigned in place, so the reference to the first case and the pointers in the list
        // remain valid.
        section = section.mirrored();
        // The second pass must start without the cracks registered in the first.
        first.crownCrack = {};
        first.collapseWall = {};
    }
}

TEST_F(PerCaseDialogs, TheLastSectionCanServeAsTheCrackUnlessItIsAnArc) {
    editCracks(JanbuVariant::Simplified, [](User& user) {
        user.click(kLastSection);
        user.focus(kAngle);
        // Typing has no effect here: while the last section serves as the crack, the coordinates
        // are those of its ends, (48, 10) and (40, 2).
        user.typeText("7");
        EXPECT_THAT(crackShownTo(user), ElementsAre("48.000", "10.000", "45.000", "40.000", "2.000"));
        user.click(kRegister);
        // Switched off only after registering, so the display empties while the case keeps the
        // choice, as the check below shows.
        user.click(kLastSection);
        EXPECT_THAT(crackShownTo(user), ElementsAre("", "", "", "", ""));
    });
    EXPECT_TRUE(first.crownCrack.considered && first.crownCrack.alongLastSection);

    // An arc has no single angle that could describe a crack, so the option is off and locked
    // although it was registered above.
    section.circle({25, 22}, 23);
    editCracks(JanbuVariant::Simplified, [](User& user) {
        user.savePicture("-circle");
        EXPECT_FALSE(user.isEnabled(kLastSection));
        EXPECT_FALSE(user.isChecked(kLastSection));
    });
}

TEST_F(PerCaseDialogs, AValueOutOfRangeIsNamedAndSelectedAndNothingIsWritten) {
    // Each refused value lies just outside its range or is empty, and each accepted one is valid.
    // The limits of the weights depend on the units: 999.99 in SI, 99.999 otherwise.
    const struct {
        bool si;
        int id;
        CString refused, accepted, complaint;
    } entries[] = {
        {true, kGroundX, "48.001", "38", "陥没帯下流壁の地形側の X 座標は、\n20.000m ～ 48.000m "},
        {true, kAngle, "89.1", "89", "陥没帯下流壁の傾斜角は、\n0.000°～89.000°"},
        {true, kFrictionAngle, "", "0", "陥没土塊の内部摩擦角は、\n0.000°～89.000°"},
        {true, kWetWeight, "1000", "999.99", "陥没土塊の湿潤重量は、\n0.000 ～ 999.990 "},
        {false, kSaturatedWeight, "100", "99.999", "陥没土塊の飽和重量は、\n0.000 ～ 99.999 "},
    };
    for (const auto& entry : entries) {
        const ScopedSiUnits units(entry.si);
        // Resets the wall for each entry and keeps a copy, so an entry accepted earlier cannot
        // hide a write after a refusal.
        const CCase before = section.collapseWall(38, 60).theCase;
        editCracks(ShinJanbuVariant::Single, [&](User& user) {
            EXPECT_EQ(user.text(kWetWeightUnit), entry.si ? "(kN/m³)" : "(tf/m³)");
            user.type(entry.id, entry.refused);
            EXPECT_EQ(complaintOf(user), entry.complaint + "の範囲で入力してください。");
            EXPECT_EQ(first, before);
            // Types without choosing a field first. This works only because the complaint has put
            // the focus into the faulty edit and selected its text, which the new digits replace.
            user.typeText(entry.accepted);
            EXPECT_EQ(user.text(entry.id), entry.accepted);
            EXPECT_EQ(complaintOf(user), "");
        });
    }
    EXPECT_EQ(first.collapseWall.saturatedUnitWeight, 99.999);
}

TEST_F(PerCaseDialogs, TheUnitsFollowTheUnitSystem) {
    for (const bool si : {true, false}) {
        // In force before the dialog opens, and limited to this pass of the loop.
        const ScopedSiUnits units(si);
        editCracks(JanbuVariant::Simplified, [&](User& user) {
            EXPECT_EQ(user.text(kWaterForceUnit), si ? "(kN/m)" : "(tf/m)");
            user.click(IDCANCEL);
        });
        editCracks(ShinJanbuVariant::Single, [&](User& user) {
            for (const int id : {kWetWeightUnit, kSaturatedWeightUnit})
                EXPECT_EQ(user.text(id), si ? "(kN/m³)" : "(tf/m³)") << id;
            user.click(IDCANCEL);
        });
    }
}

TEST_F(PerCaseDialogs, ARefusedRegistrationKeepsTheCaseOpen) {
    // Yes asks for a registration, which is then refused; the change of case has to be given up
    // too, or the entries would be lost.
    messages.answer = IDYES;
    editCracks(JanbuVariant::Simplified, [this](User& user) {
        user.type(kGroundX, "44");
        user.type(kAngle, "10");  // leaves the slope through its face
        user.choose(kCases, 1);
        EXPECT_THAT(messages.lastText(), ::testing::StartsWith("冠頭部亀裂のすべり面側の X 座標は、"));
        EXPECT_EQ(user.text(kCases), "現況");
    });
    EXPECT_EQ(first.crownCrack, CrownCrack{});
}

TEST_F(PerCaseDialogs, TheCrackFaceTakesOnlyACompleteSpecifiedStrength) {
    section.crownCrack(44, 70);
    // The first strength lacks its friction angle and counts as not set, so it can be chosen but
    // not registered.
    section.list.specifiedStrengths = {SCF{.cohesion = 5}, SCF{.cohesion = 12.5, .frictionAngle = 25}};
    editCracks(ShinJanbuVariant::Irregular, [this](User& user) {
        EXPECT_EQ(user.text(kSpecified2Values), "C = 12.500, φ = 25.000");
        user.click(kSpecified1);
        EXPECT_EQ(complaintOf(user), "指定値1は値が設定されていません。");
        user.click(kSpecified2);
        EXPECT_EQ(complaintOf(user), "");
    });
    EXPECT_EQ(first.crownCrack.faceStrength, StrengthType::Specified2);
}

TEST_F(PerCaseDialogs, TheWaterForceIsWrittenOnlyByRegistering) {
    editCracks(JanbuVariant::Simplified, [this](User& user) {
        EXPECT_FALSE(user.isEnabled(kWaterForce));
        user.click(kDirectWaterForce);
        user.type(kWaterForce, "30");
        // The 30 typed for the first case is discarded on the way to the second.
        messages.answer = IDNO;
        user.choose(kCases, 1);

        user.click(kDirectWaterForce);
        // Stores the switch alone; the 40 typed afterwards is pending again and reaches the case
        // through the answer to Escape.
        user.click(kRegister);
        user.type(kWaterForce, "40");
        messages.answer = IDYES;
        user.press(Key::Escape);
    });
    EXPECT_EQ(first.crownCrack, CrownCrack{});
    EXPECT_EQ(second.crownCrack.waterForce, 40);
    EXPECT_TRUE(second.crownCrack.directWaterForce);
    // Entering a water force does not by itself switch the crack on.
    EXPECT_FALSE(second.crownCrack.considered);
}

TEST_F(PerCaseDialogs, AFormClearsOnlyWhatItShows) {
    // This form shows neither the weights nor the water force, so clearing it must leave the 17
    // and the 30 alone while it switches the wall off.
    section.collapseWall(38, 60, {.unitWeight = 17});
    first.crownCrack.directWaterForce = true;
    first.crownCrack.waterForce = 30;
    editCracks(ShinJanbuVariant::Together, [](User& user) {
        user.click(kClear);
        user.click(kRegister);
    });
    EXPECT_FALSE(first.collapseWall.considered);
    EXPECT_EQ(first.collapseWall.wetUnitWeight, 17);
    EXPECT_TRUE(first.crownCrack.directWaterForce);
    EXPECT_EQ(first.crownCrack.waterForce, 30);
}

TEST_F(PerCaseDialogs, WithoutASectionOrACaseThePreviewIsBlank) {
    // The first case is left without a slip surface and the second without a ground line, so
    // neither offers what the crack needs.
    first.SetInActiveAll(ShapeKind::SlideFace);
    second.SetInActiveAll(ShapeKind::Topograph);
    const auto expectBlank = [](User& user) {
        user.type(kAngle, "45");
        user.type(kGroundX, "44");
        // The ground position is still being typed and reads 44, while the completed angle is
        // already formatted. The computed fields stay empty.
        EXPECT_THAT(crackShownTo(user), ElementsAre("44", "", "45.000", "", ""));
        EXPECT_EQ(previewPixelsOf(user, kWhite), 4 * 412);
    };
    messages.answer = IDNO;
    editCracks(JanbuVariant::Simplified, [&](User& user) {
        expectBlank(user);
        // Without the geometry there is no valid range for the crack, so registering must
        // complain.
        EXPECT_NE(complaintOf(user), "");
        user.choose(kCases, 1);
        expectBlank(user);
    });
    // With no case at all the dialog still opens. Register is locked, and Clear and Cancel have to
    // work with nothing selected.
    cases.clear();
    editCracks(JanbuVariant::Simplified, [&](User& user) {
        expectBlank(user);
        EXPECT_FALSE(user.isEnabled(kRegister));
        user.click(kClear);
        user.click(IDCANCEL);
        EXPECT_FALSE(user.isOpen());
    });
}

}  // namespace
}  // namespace oru::test
