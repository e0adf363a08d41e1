#include "orucalc/slide_range_dialog.h"

#include "orucalc/result_key.h"
#include "res/dialogs/slide_range.h"
#include "support/dialog_driver.h"

namespace oru::test {
namespace {

using res::slide_range::kRanges;

class SlideRangeDialogTest : public DialogTest {
protected:
    SlideRangeDialogTest() {
        key.yRange = {true, 5, 30};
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
                           user.enterInCell(kRanges, {2, 1}, "50");
                           user.enterInCell(kRanges, {3, 1}, "10.25");
                           user.clickCell(kRanges, {1, 2});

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

TEST_F(SlideRangeDialogTest, DeleteEmptiesCellsAndSwitchesOff) {
    key.xRange = {true, 20, 60};
    runModal(dialog, [](User& user) {
        user.clickCell(kRanges, {3, 1});
        user.press(Key::Delete);
        user.selectCells(kRanges, {{2, 2}, {1, 2}});
        user.press(Key::Delete);
        EXPECT_EQ(user.cellColour(kRanges, {3, 2}), 0xC8C8C8U);
        user.click(IDOK);
    });
    EXPECT_EQ(key.xRange, (CoordinateRange{true, 20, kUndefined}));
    EXPECT_EQ(key.yRange, (CoordinateRange{false, kUndefined, 30}));
}

TEST_F(SlideRangeDialogTest, LimitsOfARangeThatStaysOffAreNoChange) {
    const CRepeateKey before = key;
    EXPECT_EQ(runModal(dialog,
                       [](User& user) {
                           user.clickCell(kRanges, {1, 1});
                           user.enterInCell(kRanges, {2, 1}, "12");
                           user.clickCell(kRanges, {1, 1});
                           user.press(Key::Escape);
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
