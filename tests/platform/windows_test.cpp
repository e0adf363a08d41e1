/*
 * Drives Qt windows the way a person would, by keys, clicks and typed text, and checks what the
 * dialog classes make of it. A Sampler holds the controls of one template and logs the events they
 * raise; a User acts on its window by control id and reads back what is shown. The tests compare
 * things that can differ: the shown text, the stored value and the order of the log. Typed text
 * stays pending until a key or a click ends the edit, so a click on kApply often serves as the
 * commit.
 */
#include <gmock/gmock.h>

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include "model/values/grid_cells.h"
#include "platform/qt/widget_peer.h"
#include "platform/qt/windows.h"
#include "platform/windows/desktop.h"
#include "res/common.h"
#include "support/dialog_driver.h"

namespace oru::test {
namespace {

using namespace res;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

enum : int {
    kSampler = 100,
    kGroup,
    kLevel,
    kUnit,
    kName,
    kCount,
    kArrows,
    kCase,
    kWet,
    kNormal,
    kSeismic,
    kPoints,
    kRanges,
    kPreview,
    kApply,
    kMenu,
    kCopy,
    kCut
};

// The tests lean on these settings: kLevel has two decimals and runs from -10 to 100, kName takes
// six bytes, and kPoints has four rows and may grow. The order of the controls is also the order
// in which Enter walks them, so moving one changes what KeyPolicies expects.
const DialogResource kSamplerTemplate(
    kSampler,
    {"見本",
     {
         row({
             column({
                 group(kGroup, "条件",
                       {
                           table({
                               {label("湛水標高"), number(kLevel).decimals(2).range(-10, 100),
                                label(kUnit, "(kN/m{^2})")},
                               {label("名称"), edit(kName).maxBytes(6).span(2)},
                               {label("最大回数"), row({edit(kCount).width(5), upDown(kArrows, kCount)})},
                               {label("ケース"), dropDown(kCase, {"現況", "計画"})},
                           }),
                           check(kWet, "湛水あり"),
                           indent({row({radio(kNormal, "常時"), radio(kSeismic, "地震時")})}),
                       }),
                 sheet(kRanges, {checkColumn("設定"), numberColumn("下限", 4), displayColumn("色", 4)})
                     .rowHeadings({"X", "Y"}),
             }),
             sheet(kPoints, {numberColumn("X (m)", 3), numberColumn("Y (m)", 3)})
                 .rows(4)
                 .visibleRows(6)
                 .growing(),
             canvas(kPreview, 120, 90),
         }),
         buttonRow({button(kApply, "登録"), button(IDOK, "OK"), cancelButton()}),
     }});

/// One control of each kind, and a log of their events.
struct Sampler : CDialog {
    // The handlers take any arguments, so one factory serves callbacks of different signatures.
    // They hold this, so a Sampler must stay where it was built.
    explicit Sampler(KeyPolicy keys = kEnterAccepts) : CDialog(kSampler, nullptr, keys) {
        const auto logs = [this](CString event) { return [this, event](auto...) { log.push_back(event); }; };
        level.onEdited = logs("level");
        name.onChange = logs("name");
        cases.onSelect = logs("case");
        wet.onClick = logs("wet");
        loading.onClick = logs("loading");
        points.onChange = logs("points");
        ranges.onCheck = logs("range");
        apply.onClick = logs("apply");
    }

    // Logs "stored" only when a change is accepted: an unchanged dialog ends as cancelled, and a
    // No to the confirmation leaves it open with nothing logged.
    void OnOK() override {
        acceptIfChanged(changed, confirmation, [this] { log.push_back("stored"); });
    }
    void OnCancel() override {
        // Logged before the refusal, so that refused attempts count too.
        log.push_back("cancel");
        if (!refusesCancel) CDialog::OnCancel();
    }

    CQ_Edit level{*this, kLevel};
    CEdit name{*this, kName};
    DropDown cases{*this, kCase};
    CheckBox wet{*this, kWet};
    // Selections are positions in this list, not ids: 0 is kNormal, 1 is kSeismic, and a position
    // outside it selects neither.
    RadioGroup loading{*this, {kNormal, kSeismic}};
    CSpreadSheet7 points{*this, kPoints};
    CSpreadSheet7 ranges{*this, kRanges};
    Canvas preview{*this, kPreview};
    CButton apply{*this, kApply};

    std::vector<CString> log;
    bool changed = true;
    bool refusesCancel = false;
    Confirmation confirmation;
};

User open(CDialog& dialog) {
    dialog.show();
    return User(dialog);
}

class Windows : public DialogTest {
protected:
    // Must stay above user, whose initialiser shows this dialog.
    Sampler dialog;
    User user = open(dialog);
};

// Runs outside the DialogTest fixture. The controls work without a window: 1.5 becomes "1.50" by
// the two decimals in the template. An id that the template lacks throws at construction.
TEST(WithoutWindows, NoDialogOpensButControlsKeepTheirState) {
    Sampler dialog;
    dialog.level.setValue(1.5);
    dialog.show();
    EXPECT_FALSE(dialog.isShown());
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(dialog.level.text(), "1.50");
    EXPECT_FALSE(putOnClipboard("x"));
    EXPECT_THROW(CEdit(dialog, 12345), std::logic_error);
}

TEST_F(Windows, FillingFromCodeShowsAndRaisesNothing) {
    dialog.level.setValue(12.345678);
    dialog.name.setText("盛土");
    dialog.cases.select(1);
    dialog.wet.setChecked(true);
    dialog.loading.select(1);
    dialog.points.onLeaveCell = [](Cell, Cell) { ADD_FAILURE(); };
    // Column 2, row 3, three decimals. The value rounds to zero and must lose its minus sign,
    // giving "0.000".
    SetText(dialog.points, 2, 3, -0.00004, 3);
    SetText(dialog.ranges, 1, 1, "1");
    SetBackColor(dialog.ranges, 3, 1, kRed);
    dialog.points.setActiveCell({1, 4});
    dialog.item(kGroup).setEnabled(false);

    EXPECT_EQ(user.text(kLevel), "12.35");
    EXPECT_EQ(user.text(kUnit), "(kN/m²)");
    EXPECT_EQ(user.text(kName), "盛土");
    EXPECT_EQ(user.text(kCase), "計画");
    EXPECT_EQ(user.cellText(kPoints, {2, 3}), "0.000");
    EXPECT_TRUE(user.isChecked(kWet) && user.isChecked(kSeismic));
    EXPECT_TRUE(user.isEnabled(kLevel)) << "a disabled group leaves its controls alone";
    user.savePicture();

    dialog.loading.select(5);
    EXPECT_FALSE(user.isChecked(kNormal) || user.isChecked(kSeismic));
    EXPECT_THAT(dialog.log, IsEmpty());
}

TEST_F(Windows, TheUsersActionsReachTheControls) {
    user.choose(kCase, 1);
    user.click(kWet);
    user.click(kNormal);
    // The arrow key moves the choice from kNormal to kSeismic, which is why "loading" is logged
    // twice.
    user.press(Key::Right);
    user.clickCell(kRanges, {1, 2});
    EXPECT_THAT(dialog.log, ElementsAre("case", "wet", "loading", "loading", "range"));
    EXPECT_EQ(dialog.cases.selection(), 1);
    EXPECT_EQ(dialog.loading.selection(), 1);
    EXPECT_TRUE(dialog.wet.isChecked() && dialog.ranges.isChecked({1, 2}));

    // A kanji takes two bytes and a letter one. After "a盛土" five are used, so "層" would make seven
    // and is dropped, while "b" still fits.
    user.type(kName, "a盛土層b");
    EXPECT_EQ(dialog.name.text(), "a盛土b") << "six bytes of code page 932";
    user.type(kCount, "1");
    user.clickAt(kArrows, {5, 3});
    EXPECT_EQ(user.text(kCount), "2");
}

// A value set from code may lie outside the range or have more digits than are shown. Passing
// through the field commits nothing, so 123.456789 raises neither a complaint nor "level".
TEST_F(Windows, ANumberThatTheUserDidNotTouchIsNeitherRoundedNorClamped) {
    dialog.level.setValue(123.456789);
    user.focus(kLevel);
    user.press(Key::Tab);
    user.click(kApply);
    EXPECT_TRUE(user.hasFocus(kApply)) << "a click gives a button the focus";

    dialog.level.setValue(12.345678);
    user.type(kLevel, "12.3");
    // Back at the text shown for 12.345678, so leaving the field counts as no edit and the hidden
    // digits survive.
    user.type(kLevel, "12.35");  // what it showed
    user.click(kApply);
    EXPECT_EQ(dialog.level.value(), 12.345678);
    EXPECT_THAT(dialog.log, ElementsAre("apply", "apply"));
}

TEST_F(Windows, ATypedNumberIsCommittedOnceAsShown) {
    // Full-width digits are read as plain ones, the letters of "nan7" are dropped as they are
    // typed, and 1e2 lands on the upper limit. Successive values must differ, as an unchanged one
    // would not log "level".
    const std::pair<CString, double> entries[] = {{"1.236", 1.24}, {"－３．５", -3.5}, {"+.5", 0.5},
                                                  {"1e2", 100},    {"nan7", 7},        {"", CQ_Edit::kEmpty}};
    for (const auto& [typed, value] : entries) {
        dialog.log.clear();
        user.type(kLevel, typed);
        EXPECT_THAT(dialog.log, IsEmpty());
        user.click(kApply);
        EXPECT_EQ(dialog.level.value(), value) << typed;
        EXPECT_THAT(dialog.log, ElementsAre("level", "apply"));
    }
}

TEST_F(Windows, ARefusedNumberBlocksEverythingButCancel) {
    dialog.level.setValue(5);
    // Above the range, below it, no number at all, and too large for a double.
    for (const char* typed : {"100.01", "-11", "-", "1e999"}) {
        user.type(kLevel, typed);
        user.click(kWet);
        user.click(kNormal);
        user.click(IDOK);
        EXPECT_TRUE(user.hasFocus(kLevel)) << typed;
        EXPECT_FALSE(user.isChecked(kWet) || user.isChecked(kNormal));
    }
    EXPECT_EQ(dialog.level.complaint(), "-10 以上 100 以下の数値を入力してください。");
    // Cancel gets through although the text is refused; that text is dropped and the value stays
    // 5.
    user.click(IDCANCEL);
    EXPECT_THAT(dialog.log, ElementsAre("cancel"));
    EXPECT_EQ(dialog.level.value(), 5);
    EXPECT_FALSE(user.isOpen());
}

// Under kEnterAdvancesToOk, Enter walks from control to control and accepts only on IDOK; under
// kEnterAdvances it walks on even from IDOK. Under kEnterAccepts it accepts from a field, but on
// another focused button it presses that button. From kPoints it goes to kApply, passing over the
// canvas.
TEST_F(DialogTest, KeyPolicies) {
    const struct {
        KeyPolicy keys;
        int focus;
        Key key;
        std::vector<CString> log;
        // Zero, as in the rows that leave it out, means that the key closes the dialog.
        int focusAfter;
    } cases[] = {
        {kEnterAccepts, kLevel, Key::Enter, {"stored"}},
        {kEnterAccepts, kApply, Key::Enter, {"apply"}, kApply},
        {kEnterAccepts, kPoints, Key::Escape, {"cancel"}},
        {kEnterAdvancesToOk, kLevel, Key::Enter, {}, kName},
        {kEnterAdvancesToOk, kPoints, Key::Enter, {}, kApply},
        {kEnterAdvancesToOk, kApply, Key::Enter, {}, IDOK},
        {kEnterAdvancesToOk, IDOK, Key::Enter, {"stored"}},
        {kEnterAdvances, IDOK, Key::Enter, {}, IDCANCEL},
        {kEnterAdvances, kLevel, Key::Escape, {"cancel"}},
        {kButtonsOnly, kLevel, Key::Escape, {}, kLevel},
        {kButtonsOnly, IDOK, Key::Space, {"stored"}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(&test - cases);
        Sampler dialog(test.keys);
        User user = open(dialog);
        user.focus(test.focus);
        user.press(test.key);
        EXPECT_EQ(dialog.log, test.log);
        EXPECT_EQ(user.isOpen(), test.focusAfter != 0);
        EXPECT_TRUE(test.focusAfter == 0 || user.hasFocus(test.focusAfter));
    }
}

TEST_F(DialogTest, UnchangedEndsAsCancelAndChangedMayAskFirst) {
    Sampler dialog;
    dialog.confirmation = {true, "よろしいですか？"};
    dialog.changed = false;
    // OK on an unchanged dialog gives IDCANCEL without asking, and without calling OnCancel, which
    // would have logged "cancel".
    EXPECT_EQ(runModal(dialog, [](User& user) { user.click(IDOK); }), IDCANCEL);
    EXPECT_THAT(messages.shown, IsEmpty());

    dialog.changed = true;
    const auto noThenYes = [&](User& user) {
        // The answer for the next question: No keeps the same modal run going, and Yes ends it
        // with IDOK.
        messages.answer = IDNO;
        user.click(IDOK);
        EXPECT_TRUE(user.isOpen());
        EXPECT_THAT(dialog.log, IsEmpty());
        messages.answer = IDYES;
        user.click(IDOK);
    };
    EXPECT_EQ(runModal(dialog, noThenYes), IDOK);
    EXPECT_THAT(dialog.log, ElementsAre("stored"));
}

TEST_F(Windows, EscapeAndTheCloseBoxCommitThenReachOnCancelWhichCanRefuse) {
    dialog.refusesCancel = true;
    user.type(kLevel, "3");
    // Commits the typed 3 first, so "level" precedes the first "cancel".
    user.press(Key::Escape);
    user.clickCloseBox();
    EXPECT_TRUE(user.isOpen());
    dialog.refusesCancel = false;
    user.clickCloseBox();
    EXPECT_FALSE(user.isOpen());
    // The dialog is closed already, so this adds no fourth "cancel".
    dialog.close();
    EXPECT_THAT(dialog.log, ElementsAre("level", "cancel", "cancel", "cancel"));
}

TEST_F(Windows, MinimisingIsNotHiding) {
    QWidget* window = qt::widgetOf(&dialog);
    window->showMinimized();
    pumpEvents();
    EXPECT_TRUE(dialog.isShown());
    dialog.show();
    EXPECT_FALSE(window->isMinimized());
}

/// Runs the application, does the action in it, and tells whether that ended the run: whether the run was
/// over before the events that the action posted, those that these posted, and so on for some generations,
/// had all been handled. It goes by the order of the events, not by how long they take.
bool endsTheApplication(const std::function<void()>& action) {
    // Must differ from 0, the code that quit gives.
    constexpr int kStillRunning = 1;
    constexpr int kGenerations = 10;
    QObject scope;
    // A call posted now comes after every event already posted, and in a later pass of the event loop, which
    // a run that has been told to end does not make.
    std::function<void(int)> after = [&](int generation) {
        QMetaObject::invokeMethod(
            &scope,
            [&after, generation] {
                // Reached only if the loop is still running after ten rounds; exec then returns 1.
                if (generation == kGenerations) return QApplication::exit(kStillRunning);
                after(generation + 1);
            },
            Qt::QueuedConnection);
    };
    // The action has to run inside the event loop, so it is put off until exec has started.
    QTimer::singleShot(0, &scope, [&] {
        action();
        after(1);
    });
    return QApplication::exec() != kStillRunning;
}

TEST_F(Windows, ADialogNeitherQuitsTheApplicationNorKeepsItAlive) {
    // This closes the only window, which by Qt's default would end the run.
    EXPECT_FALSE(endsTheApplication([&] { user.clickCloseBox(); }));

    Sampler second;
    QWidget mainWindow;
    mainWindow.show();
    dialog.show();
    second.show();
    EXPECT_TRUE(endsTheApplication([&] { mainWindow.close(); }));
    EXPECT_FALSE(dialog.isShown() || second.isShown());

    dialog.show();
    // The quit depends on the open windows agreeing to close, so a dialog that refuses stops it.
    dialog.refusesCancel = true;
    EXPECT_FALSE(endsTheApplication(QApplication::quit));
}

TEST_F(Windows, ACellIsCommittedBeforeItIsLeft) {
    std::vector<CString> seen;
    dialog.points.onLeaveCell = [&](Cell from, Cell to) {
        seen.push_back(format("%s>%d,%d", dialog.points.cellText(from), to.column, to.row));
    };
    user.typeInCell(kPoints, {1, 1}, "1.5");
    user.press(Key::Enter);
    user.typeInCell(kPoints, {2, 1}, "2");
    user.clickCell(kPoints, {1, 3});
    user.typeInCell(kPoints, {1, 3}, "9");
    // Ends only the edit of the cell: 9 is dropped, and no "cancel" is logged. With no edit open,
    // Escape in a sheet cancels the dialog, as KeyPolicies shows.
    user.press(Key::Escape);
    user.typeInCell(kPoints, {1, 3}, "3");
    user.click(IDOK);
    // Cell 0,0 stands for leaving the sheet altogether, here for the OK button.
    EXPECT_THAT(seen, ElementsAre("1.500>2,1", "2.000>1,3", "3.000>0,0"));
    EXPECT_THAT(dialog.log, ElementsAre("points", "points", "points", "stored"));
}

TEST_F(Windows, WhatIsTypedIsCommittedBeforeAClickIsHandled) {
    std::vector<CString> seen;
    dialog.points.onMouseDown = [&](Cell) { seen.push_back(format("%g", dialog.level.value())); };
    dialog.ranges.onDoubleClick = [&](Cell) { seen.push_back(dialog.ranges.cellText({2, 1})); };
    dialog.preview.onMouseDown = [&](CPoint) { seen.push_back(format("%g", dialog.level.value())); };
    user.type(kLevel, "2.5");
    user.doubleClickCell(kPoints, {1, 0});
    user.typeInCell(kRanges, {2, 1}, "4");
    user.doubleClickCell(kRanges, {2, 0});
    user.type(kLevel, "3");
    user.clickAt(kPreview, {5, 5});
    EXPECT_THAT(seen, ElementsAre("2.5", "4.0000", "3"));
}

TEST_F(Windows, TypingOverACellReplacesItAndAnArrowMovesOn) {
    SetText(dialog.points, 1, 1, "7");
    user.focus(kPoints);
    user.typeText("1");
    // Neither a lone Shift nor a colour set from code may end the edit, so "2" joins "1" to make
    // 12.000.
    user.press(Key::Shift);
    SetBackColor(dialog.points, 2, 2, kRed);
    user.typeText("2");
    user.press(Key::Down);
    EXPECT_EQ(dialog.points.cellText({1, 1}), "12.000");
    EXPECT_EQ(dialog.points.activeCell(), (Cell{1, 2}));
}

TEST_F(Windows, ASheetCutsAndPastesBlocksAndGrows) {
    // Pasted at row 3, the block fills rows 3 to 5 of a sheet that has four, so the sheet grows.
    // The 9 falls outside the two columns and is dropped, and "abc" leaves its cell empty.
    putOnClipboard("1\t2\r\n3\tabc\t9\r\n5\t6\r\n");
    user.clickCell(kPoints, {1, 3});
    user.press(Key::Paste);
    EXPECT_EQ(dialog.points.rowCount(), 6);
    EXPECT_EQ(user.cellText(kPoints, {2, 5}), "6.000");
    EXPECT_EQ(GetText(dialog.points, 2, 4, -1), -1);

    SetLock(dialog.points, 1, 3, 1, 3, true);
    user.selectCells(kPoints, {{2, 4}, {1, 3}});
    EXPECT_EQ(dialog.points.selection(), (CellBlock{{1, 3}, {2, 4}}));
    user.press(Key::Cut);
    // A locked cell is copied but not cleared, so "1.000" is both on the clipboard and still in
    // the sheet.
    EXPECT_EQ(clipboardText(), "1.000\t2.000\n3.000\t\n");
    EXPECT_EQ(user.cellText(kPoints, {1, 3}), "1.000");
    EXPECT_EQ(user.cellText(kPoints, {2, 3}), "");

    // Two rows go in above row 1, so "5.000" moves from row 5 to 7. Deleting three rows from row 2
    // on then brings it to 4.
    dialog.points.insertRows(1, 2);
    EXPECT_EQ(user.cellText(kPoints, {1, 7}), "5.000");
    dialog.points.deleteRows(2, 3);
    EXPECT_EQ(dialog.points.lastFilledRow(), 4);

    user.enterInCell(kPoints, {2, 7}, "8");  // the last cell
    EXPECT_EQ(dialog.points.activeCell(), (Cell{1, 8}));
}

TEST_F(Windows, NumbersTypedOrSetFromCodeRoundHalvesAwayFromZero) {
    // 1.005 and 1.0005 lie just under their halves in binary, 0.125 and 0.0625 on them.
    for (const auto& [value, shown] : {std::pair(1.005, "1.01"), {0.125, "0.13"}, {-0.125, "-0.13"}}) {
        dialog.level.setValue(value);
        EXPECT_EQ(user.text(kLevel), shown) << value;
        EXPECT_EQ(dialog.level.value(), value) << "kept as it was set";
    }
    for (const auto& [value, shown] :
         {std::pair(12.3455, "12.346"), {1.0005, "1.001"}, {-0.0625, "-0.063"}}) {
        SetText(dialog.points, 1, 1, value, 3);
        EXPECT_EQ(user.cellText(kPoints, {1, 1}), shown) << value;
    }
    // A typed number, unlike one set from code, is stored as rounded.
    for (const auto& [typed, value] : {std::pair("1.005", 1.01), {"0.125", 0.13}, {"-0.125", -0.13}}) {
        user.type(kLevel, typed);
        user.click(kApply);
        EXPECT_EQ(dialog.level.value(), value) << typed;
    }
    for (const auto& [typed, shown] :
         {std::pair("1.0005", "1.001"), {"0.0625", "0.063"}, {"-0.0625", "-0.063"}}) {
        user.enterInCell(kPoints, {1, 1}, typed);
        EXPECT_EQ(dialog.points.cellText({1, 1}), shown) << typed;
    }
}

TEST_F(Windows, APastedTextThatIsNoNumberIsRefusedWhole) {
    // Dropping the odd characters would turn these into other numbers, such as 15, so the paste is
    // refused as a whole, although typing does drop single letters.
    for (const char* pasted : {"1,5", "0x10"}) {
        dialog.level.setValue(5);
        putOnClipboard(pasted);
        user.focus(kLevel);
        user.press(Key::Paste);
        user.click(kApply);
        EXPECT_EQ(dialog.level.value(), 5) << pasted;

        SetText(dialog.points, 1, 1, "7");
        user.typeInCell(kPoints, {1, 1}, "");
        user.typeText("2");
        // Refused in the middle of an edit, the paste leaves the typed "2" in place.
        user.press(Key::Paste);
        user.press(Key::Enter);
        EXPECT_EQ(dialog.points.cellText({1, 1}), "2.000") << pasted;
    }
    SetText(dialog.points, 1, 2, "7");
    // In a block the cells are judged one by one: the first keeps "7" and its neighbour takes 4.
    putOnClipboard("1,5\t4\n");
    user.clickCell(kPoints, {1, 2});
    user.press(Key::Paste);
    EXPECT_EQ(dialog.points.cellText({1, 2}), "7");
    EXPECT_EQ(dialog.points.cellText({2, 2}), "4.000");
}

TEST_F(Windows, MenusAndTheColourDialog) {
    const MenuResource menu(kMenu, {{{kCopy, "コピー"}, {}, {kCut, "切り取り"}}});
    int command = 0;
    dialog.points.onContextMenu = [&](CPoint at) { command = chooseFromMenu(kMenu, at); };
    EXPECT_TRUE(user.chooseFromMenu(kPoints, kCut));
    EXPECT_EQ(command, kCut);
    EXPECT_FALSE(user.chooseFromMenu(kRanges, kCut));

    std::vector<std::optional<COLORREF>> colours;
    dialog.ranges.onDoubleClick = [&](Cell cell) {
        // A double click on the heading row opens no dialog, so the two prepared answers go to
        // rows 1 and 2; nullopt stands for a cancelled dialog.
        if (cell.row > 0) colours.push_back(chooseColour(kRed));
    };
    inNextColourDialog(0x123456);
    inNextColourDialog(std::nullopt);
    for (const int row : {0, 1, 2}) user.doubleClickCell(kRanges, {3, row});
    EXPECT_THAT(colours, ElementsAre(0x123456U, std::nullopt));
}

TEST_F(Windows, ACanvasKeepsWhatIsDrawnOverItUntilInvalidated) {
    const auto dc = dialog.preview.clientDC();
    dialog.preview.onPaint = [](CDC& paint) { paint.FillSolidRect({0, 0, 20, 20}, kBlue); };
    dialog.preview.invalidate();
    dc->FillSolidRect({10, 10, 30, 30}, kRed);
    EXPECT_EQ(user.pixel(kPreview, {5, 5}), kBlue);
    EXPECT_EQ(user.pixel(kPreview, {15, 15}), kRed);
    // The repaint calls onPaint again, whose blue covers the red drawn from outside.
    dialog.invalidate();
    EXPECT_EQ(user.pixel(kPreview, {15, 15}), kBlue);
    dialog.DestroyWindow();
    dc->Line({0, 0}, {9, 9});
}

TEST_F(DialogTest, AHandlerMayDeleteItsDialog) {
    // Each action sets off one of the handlers replaced below, which destroys the dialog while its
    // own event is still being handled. Code that runs after a callback must therefore not touch
    // the dialog or its controls.
    const std::function<void(User&)> actions[] = {
        [](User& user) { user.click(kApply); },
        [](User& user) { user.click(kNormal); },
        [](User& user) { user.type(kLevel, "1"), user.press(Key::Enter); },
        [](User& user) { user.type(kLevel, "1"), user.press(Key::Escape); },
        [](User& user) { user.type(kLevel, "1"), user.click(IDOK); },
        [](User& user) { user.type(kLevel, "1"), user.clickCloseBox(); },
        [](User& user) {
            user.enterInCell(kPoints, {1, 1}, "1");
        },
        [](User& user) {
            user.clickCell(kRanges, {1, 2});
        },
    };
    for (const auto& action : actions) {
        auto dialog = std::make_unique<Sampler>();
        const auto remove = [&](auto...) { dialog.reset(); };
        dialog->apply.onClick = dialog->loading.onClick = dialog->level.onEdited = remove;
        dialog->points.onChange = remove;
        dialog->ranges.onLeaveCell = remove;
        // With the dialog gone, the modal run still has to end, and it ends as cancelled.
        EXPECT_EQ(runModal(*dialog, action), IDCANCEL);
        EXPECT_EQ(dialog, nullptr);
    }
}

TEST_F(DialogTest, AHostsWidgetMayGoBeforeItsControl) {
    Canvas view;
    auto window = std::make_unique<QWidget>();
    // The parent owns the widget, so window.reset() below destroys it while view and dc live on.
    qt::createWidget(view, window.get())->resize(80, 60);
    const auto dc = view.clientDC();
    EXPECT_EQ(view.clientRect().size(), (CSize{80, 60}));
    window.reset();
    dc->Line({0, 0}, {9, 9});
    EXPECT_EQ(view.clientDC(), nullptr);
}

TEST_F(DialogTest, AMessageBoxAnswersItsButtonAndEscapeDeclines) {
    qt::installWindows();
    const MessageBox question{"登録しますか？", MessageBox::Icon::Question, MessageBox::Buttons::YesNoCancel};
    inNextModal([](User& user) { user.press(Key::Enter); });
    EXPECT_EQ(showMessageBox(question), IDYES);
    inNextModal([](User& user) { user.press(Key::Escape); });
    EXPECT_EQ(showMessageBox(question), IDCANCEL);
}

}  // namespace
}  // namespace oru::test
