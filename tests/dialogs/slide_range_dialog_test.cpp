/*
 * Drives the slide range dialog through a scripted user and compares the CRepeateKey it edits with
 * the expected outcome. In the cells of kRanges the first index picks the row (1 the on/off
 * switch, 2 the lower limit, 3 the upper limit) and the second the column (1 for x, 2 for y). The
 * fixture gives the dialog a pointer to its key, so a test adjusts the key, runs the dialog and
 * reads the outcome from the same key. OK on unchanged ranges ends as IDCANCEL; IDOK means that
 * something was written.
 */
#include "orucalc/slide_range_dialog.h"

#include "orucalc/result_key.h"
#include "res/dialogs/slide_range.h"
#include "support/dialog_driver.h"

namespace oru {

inline void PrintTo(const CoordinateRange& range, std::ostream* out) {
    *out << format("{%d, %.10g, %.10g}", range.on, range.min, range.max);
}

}  // namespace oru

namespace oru::test {
namespace {

using res::slide_range::kRanges;

class SlideRangeDialogTest : public DialogTest {
protected:
    SlideRangeDialogTest() {
        key.yRange = {true, 5, 30};
        // The dialog reads the key through this address when it runs, so a test can still set
        // key.xRange after the fixture is built.
        dialog.SetData(&key);
    }

    CRepeateKey key;
    CCalcSetSliderangeDlg dialog;
};

TEST_F(SlideRangeDialogTest, StoresOrderedLimitsOnceTheUserHasConfirmed) {
    dialog.SetConfirmMessage(true, "消去しますか？");
    EXPECT_EQ(runModal(dialog,
                       [&](User& user) {
                           user.savePicture();
                           user.clickCell(kRanges, {1, 1});
                           // The limits go in the wrong way round, 50 as the lower and 10.25 as
                           // the upper one; OK stores them ordered, as 10.25 to 50.
                           user.enterInCell(kRanges, {2, 1}, "50");
                           user.enterInCell(kRanges, {3, 1}, "10.25");
                           // Switching y off clears only its flag; 5 and 30 stay in the key.
                           user.clickCell(kRanges, {1, 2});

                           // No must leave the key alone and the dialog open, since the same
                           // entries are confirmed with Yes right after.
                           messages.answer = IDNO;
                           user.click(IDOK);
                           EXPECT_EQ(messages.lastText(), "消去しますか？");
                           EXPECT_FALSE(key.xRange.on);
                           messages.answer = IDYES;
                           user.click(IDOK);
                       }),
              IDOK);
    EXPECT_EQ(key.xRange, (CoordinateRange{true, 10.25, 50}));
    EXPECT_EQ(key.yRange, (CoordinateRange{false, 5, 30}));
}

TEST_F(SlideRangeDialogTest, ARangeSwitchedOnNeedsALimit) {
    const CRepeateKey before = key;
    EXPECT_EQ(runModal(dialog,
                       [&](User& user) {
                           user.clickCell(kRanges, {1, 1});
                           user.click(IDOK);
                           EXPECT_EQ(messages.lastText(), "値を入力してください。");
                           ASSERT_TRUE(user.isOpen());
                           // With both y limits emptied and x switched off again, y is now the
                           // range that is on without a limit, so the second OK brings up a second
                           // message.
                           user.enterInCell(kRanges, {3, 2}, "");
                           user.enterInCell(kRanges, {2, 2}, "");
                           user.clickCell(kRanges, {1, 1});
                           user.click(IDOK);
                           EXPECT_EQ(messages.shown.size(), 2U);
                           ASSERT_TRUE(user.isOpen());
                           user.click(IDCANCEL);
                       }),
              IDCANCEL);
    EXPECT_EQ(key, before);

    // One limit is enough: the lower cell left empty is stored as kUndefined beside the 40.
    EXPECT_EQ(runModal(dialog,
                       [](User& user) {
                           user.clickCell(kRanges, {1, 1});
                           user.enterInCell(kRanges, {3, 1}, "40");
                           user.click(IDOK);
                       }),
              IDOK);
    EXPECT_EQ(key.xRange, (CoordinateRange{true, kUndefined, 40}));
}

TEST_F(SlideRangeDialogTest, DeleteEmptiesCellsAndSwitchesOff) {
    key.xRange = {true, 20, 60};
    runModal(dialog, [](User& user) {
        user.clickCell(kRanges, {3, 1});
        user.press(Key::Delete);
        // The selection covers the lower limit and the switch of y. Delete empties the one and
        // turns off the other, while the upper limit outside the selection keeps its 30 and its
        // cell turns grey.
        user.selectCells(kRanges, {{2, 2}, {1, 2}});
        user.press(Key::Delete);
        EXPECT_EQ(user.cellColour(kRanges, {3, 2}), 0xC8C8C8U);
        user.click(IDOK);
    });
    EXPECT_EQ(key.xRange, (CoordinateRange{true, 20, kUndefined}));
    EXPECT_EQ(key.yRange, (CoordinateRange{false, kUndefined, 30}));
}

// The cells show 4 decimals; a limit with more is still the key's own as long as its cell reads as shown.
TEST_F(SlideRangeDialogTest, LimitsLeftAsShownKeepTheirDigits) {
    // At 4 decimals -0.00004 rounds to zero and must read 0.0000, without a minus sign.
    key.xRange = {true, -0.00004, 12.345678};
    key.yRange = {true, 1.00005, 30};
    const CRepeateKey before = key;
    struct Case {
        const char* what;
        std::function<void(User&)> edit;
        DialogResult result;
        CoordinateRange x;
        CoordinateRange y;
    };
    const Case cases[] = {
        {"untouched", [](User&) {}, IDCANCEL, before.xRange, before.yRange},
        {"typed back as shown",
         [](User& user) {
             // 12 is a different value, but typing 12.3457 brings back the shown text and with it
             // the stored 12.345678, so OK finds no change.
             user.enterInCell(kRanges, {3, 1}, "12");
             user.enterInCell(kRanges, {3, 1}, "12.3457");
             user.enterInCell(kRanges, {3, 2}, "30.0000");
         },
         IDCANCEL, before.xRange, before.yRange},
        {"one limit changed",
         [](User& user) {
             user.enterInCell(kRanges, {3, 1}, "20.5");
         },
         IDOK,
         {true, -0.00004, 20.5},
         before.yRange},
        {"one limit emptied",
         [](User& user) {
             user.clickCell(kRanges, {2, 2});
             user.press(Key::Delete);
         },
         IDOK,
         before.xRange,
         {true, kUndefined, 30}},
    };
    for (const Case& c : cases) {
        // Cases that end in IDOK write to the key. Without this reset the last case would open
        // with 20.5000 where 12.3457 is expected.
        key = before;
        EXPECT_EQ(runModal(dialog,
                           [&](User& user) {
                               EXPECT_EQ(user.cellText(kRanges, {2, 1}), "0.0000");
                               EXPECT_EQ(user.cellText(kRanges, {3, 1}), "12.3457");
                               c.edit(user);
                               user.click(IDOK);
                           }),
                  c.result)
            << c.what;
        EXPECT_EQ(key.xRange, c.x) << c.what;
        EXPECT_EQ(key.yRange, c.y) << c.what;
    }
}

TEST_F(SlideRangeDialogTest, LimitsOfARangeThatStaysOffAreNoChange) {
    const CRepeateKey before = key;
    EXPECT_EQ(runModal(dialog,
                       [](User& user) {
                           user.clickCell(kRanges, {1, 1});
                           user.enterInCell(kRanges, {2, 1}, "12");
                           // Once x is off again the 12 no longer counts, and the key keeps its
                           // old limits.
                           user.clickCell(kRanges, {1, 1});
                           user.press(Key::Escape);
                           // Escape and Enter both leave the dialog open, Enter even with the
                           // focus on OK; the click is what closes it.
                           user.focus(IDOK);
                           user.press(Key::Enter);
                           EXPECT_TRUE(user.hasFocus(IDOK));
                           user.click(IDOK);
                       }),
              IDCANCEL);
    EXPECT_EQ(key, before);
}

}  // namespace
}  // namespace oru::test
