/*
 * Exercises the free functions that draw pictures in a control, guard the focus, place tab pages
 * and centre a dialog, together with the round button. The fixture builds one host dialog from the
 * resources below and shows it before the test body runs, so a test calls a helper and then reads
 * pixels, texts or rectangles back from the controls.
 */
#include "orucalc/dialog_helpers.h"

#include "orucalc/round_button.h"
#include "platform/windows/desktop.h"
#include "res/common.h"
#include "support/dialog_driver.h"

namespace oru::test {
namespace {

using namespace res;

enum : int { kHostDialog = 200, kPage, kArea, kTabs, kAmount, kRound, kLog, kFigure, kBorder };

const DialogResource kHostResources[] = {
    {kHostDialog,
     {"ホスト",
      {
          row({picture(kArea, kBorder), number(kAmount).range(0, 1),
               button(kRound, "宅地基準に\nついて").size(84, 42)}),
          tabs(kTabs).size(240, 120),
      }}},
    {kPage, {"", {listBox(kLog)}}},
};

// 30 x 30, white with a blue corner; 40 x 40, red.
const PictureResource kPictures[] = {
    {kFigure,
     {R"(<svg width="30" height="30" viewBox="0 0 30 30"><rect width="8" height="8" fill="#00f"/></svg>)"}},
    {kBorder,
     {R"(<svg width="40" height="40" viewBox="0 0 40 40"><rect width="40" height="40" fill="#f00"/></svg>)"}},
};

class DialogHelpers : public DialogTest {
protected:
    DialogHelpers() { dialog.show(); }

    /// The colours along the picture control's diagonal.
    std::vector<COLORREF> diagonal(std::initializer_list<int> steps) {
        std::vector<COLORREF> colours;
        for (const int step : steps) colours.push_back(User(dialog).pixel(kArea, {step, step}));
        return colours;
    }

    // Declared before the button, which is constructed from it and must be destroyed first.
    CDialog dialog{kHostDialog};
    CRoundButton round{dialog, kRound};
};

TEST_F(DialogHelpers, ABitmapIsClippedToTheControlAndToItself) {
    PaintPic(&dialog.item(kArea), kGreen);
    ChangePic(&dialog, kArea, kFigure, 2);
    // The figure starts at offset 2 and is 30 pixels wide, so it covers 2 to 31 and the green fill
    // shows again at 32.
    EXPECT_EQ(diagonal({0, 1, 2, 31, 32}), (std::vector{kBlack, kGreen, kBlue, kWhite, kGreen}));

    PaintPic(&dialog.item(kArea), kGreen);
    ChangePicHighLight(&dialog, kArea, kFigure, kBorder, 1, 1, 6, 3);
    // The border starts at 6 and ends before 40 − 6 = 34; the figure lies 3 further in, from 9 to
    // 30. White at 14 shows that less than the full 8-pixel blue corner is left.
    EXPECT_EQ(diagonal({5, 6, 9, 14, 30, 31, 34}),
              (std::vector{kGreen, kRed, kBlue, kWhite, kWhite, kRed, kGreen}));
}

TEST_F(DialogHelpers, AnInactiveBitmapIsDimmedAndNoRoomDrawsNothing) {
    // A margin of 25 on both sides leaves nothing of 40 pixels, and the next call names a picture
    // that is not in the resources. Both must leave the template's red picture alone.
    ChangePicHighLight(&dialog, kArea, kFigure, kBorder, 0, 1, 25, 0);
    ChangePicHighLight(&dialog, kArea, 12345, kBorder, 0, 1, 0, 0);
    EXPECT_EQ(diagonal({15, 25}), (std::vector{kRed, kRed}));
    ChangePicHighLight(&dialog, kArea, kFigure, kBorder, 0, 1, 0, 0);
    // Dimming takes 255 down to 170, two thirds, and stops at the figure's edge: pixel 30 is still
    // full red.
    EXPECT_EQ(diagonal({0, 29, 30}), (std::vector{RGB(0, 0, 170), RGB(170, 170, 170), kRed}));
}

TEST_F(DialogHelpers, TheFocusMayNotLeaveARefusedNumber) {
    User user(dialog);
    user.type(kAmount, "2");
    EXPECT_FALSE(CheckChangeQEditFocus(&dialog));
    user.type(kAmount, "0.5");
    EXPECT_TRUE(CheckChangeQEditFocus(&dialog));
    EXPECT_TRUE(SetClipboardText(user.text(kAmount)));
    EXPECT_EQ(clipboardText(), "0.500");
}

TEST_F(DialogHelpers, APageInsertedBeforeAnotherKeepsToItsTab) {
    auto& tabs = dialog.item<CTabCtrl>(kTabs);
    CDialog first(kPage), second(kPage);
    // Inserted at index 0 and then pushed to index 1 by the next insertion, so a page that
    // remembered its first index would open on the wrong tab.
    SetTabPage(&second, &tabs, "結果", kPage, 0);
    SetTabPage(&first, &tabs, "条件", kPage, 0);
    tabs.select(0);
    first.item<CListBox>(kLog).add("( 1 / 3 ) 降雨時間 = 0.00");
    EXPECT_TRUE(User(first).isOpen());
    EXPECT_FALSE(User(second).isOpen());
    EXPECT_EQ(GetTabPicRect(&dialog, &tabs, kTabs), tabs.clientRect());
    EXPECT_EQ(GetDlgClientRect(&dialog, kArea).size(), (CSize{40, 40}));
    User(dialog).savePicture();
}

TEST_F(DialogHelpers, ADialogLargerThanTheWindowIsCentredOnIt) {
    struct : CWnd {
        CRect windowRect() const override { return {100, 100, 111, 110}; }
    } small;
    const CRect centred = GetDlgCenterRect(&small, &dialog);
    EXPECT_EQ(centred.size(), dialog.windowRect().size());
    // A dialog 301 wide, for example, overhangs the 11-pixel window by 145 on each side and starts
    // at −45.
    EXPECT_EQ(centred.left, 100 - (centred.Width() - 11) / 2);
}

TEST_F(DialogHelpers, ARoundButtonShowsItsColoursAndWrapsItsCaption) {
    round.highlighted = true;
    // A COLORREF keeps blue in the high byte: this is red 0x54, green 0xA0, blue 0xE6.
    EXPECT_EQ(User(dialog).pixel(kRound, {4, 20}), 0xE6A054U);

    RecordingDC dc;
    DRAWITEMSTRUCT item{&dc, {0, 0, 50, 40}};
    round.DrawItem(&item);
    // The caption has one line break but gives three pieces, because its first line is too wide
    // for 50 pixels and wraps. The x of 25 is the middle of that width.
    EXPECT_TRUE(dc.wrote("宅地基準") && dc.wrote("に") && dc.wrote("ついて"));
    EXPECT_EQ(dc.texts.front().at, (CPoint{25, 8}));
}

}  // namespace
}  // namespace oru::test
