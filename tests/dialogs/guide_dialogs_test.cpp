/*
 * Checks the dialogs that only inform: the explanation pages with their pictures, the remark
 * window that shows an HTML guide, and the progress window of a long calculation. The first two
 * run modally under a script, while the progress window is driven from outside through its range,
 * position and message pump, the way a calculation loop would. The pump's result is how such a
 * loop learns that the user has cancelled.
 */
#include <gmock/gmock.h>

#include "orucalc/explanation_dialogs.h"
#include "orucalc/remark_dialog.h"
#include "platform/windows/desktop.h"
#include "platform/windows/resources.h"
#include "search/progress_dialog.h"
#include "support/dialog_driver.h"
#include "support/test_files.h"

namespace oru::test {
namespace {

using namespace std::chrono_literals;
using ::testing::HasSubstr;

using GuideDialogs = DialogTest;
using ProgressDialog = DialogTest;

// Descends into nested items, since rows and groups hold their controls as children. An id of 0
// means no picture, and a picture that cannot be loaded is recognised by its empty pixels.
void expectPicturesExist(const std::vector<ui::Item>& items) {
    for (const ui::Item& item : items) {
        EXPECT_TRUE(item.pictureId == 0 || !loadBitmap(item.pictureId).pixels.empty()) << item.pictureId;
        expectPicturesExist(item.children);
    }
}

TEST_F(GuideDialogs, EveryTemplateOfTheLibraryHasItsPictures) {
    for (int id = 9001; id <= 9062; ++id) {
        // The range has gaps, and ids without a template are skipped.
        if (const DialogTemplate* layout = DialogResource::find(id)) expectPicturesExist(layout->items);
    }
    EXPECT_EQ(loadBitmap(9053).size, (CSize{735, 481}));
}

TEST_F(GuideDialogs, ExplanationsOpenAndClose) {
    // The rvalue reference lets temporaries of different dialog classes be passed without slicing
    // them to the base class.
    const auto opens = [this](CDialog&& dialog, int templateId) {
        const auto script = [=](User& user) {
            EXPECT_EQ(user.templateId(), templateId);
            user.savePicture();
            user.press(Key::Enter);
        };
        EXPECT_EQ(runModal(dialog, script), IDOK);
    };
    opens(CRefCrackDlg(), 9045);
    opens(CRefPrDlg(), 9055);
    opens(CRefAncCalcDlg(), 9056);
    opens(CRefRepeatCalc1Dlg(), 9059);
    opens(CRefTakuchiCalc1Dlg(), 9060);
    opens(CRefTakuchiCalc2Dlg(), 9061);
    opens(CRefTakuchiCalc3Dlg(), 9062);
}

TEST_F(GuideDialogs, ARemarkShowsItsGuideAndFollowsTheWindowsSize) {
    const TemporaryFolder folder;
    CRemarkDlg dialog;
    dialog.m_strTitle = "Fellenius法について";
    dialog.m_strGuidePath = folder.write(
        "guide #1.html",
        toCp932("<h2>Fellenius法</h2><p>スライス間の力を無視し、円弧すべりの安全率を求めます。</p>"));
    // Relative to the client area, so that places can be compared even if the window itself moves.
    const auto placeOf = [&](int id) { return dialog.screenToClient(dialog.item(id).windowRect()); };

    runModal(dialog, [&](User& user) {
        EXPECT_EQ(user.caption(), dialog.m_strTitle);
        EXPECT_THAT(user.text(res::remark::kBrowser), HasSubstr("円弧すべりの安全率"));
        EXPECT_EQ(dialog.clientRect().size(), (CSize{600, 400}));
        user.savePicture();

        const CRect browser = placeOf(res::remark::kBrowser);
        const CRect button = placeOf(IDOK);
        EXPECT_EQ(600 - browser.right, browser.left);
        user.resize({700, 450});
        // The window grows by 100 and 50: the browser takes up the extra room, while the button
        // keeps its size and moves with the corner.
        EXPECT_EQ(placeOf(res::remark::kBrowser),
                  (CRect{browser.left, browser.top, browser.right + 100, browser.bottom + 50}));
        EXPECT_EQ(placeOf(IDOK),
                  (CRect{button.left + 100, button.top + 50, button.right + 100, button.bottom + 50}));

        // Far too small on purpose. The window has to stop at a minimum that leaves the browser
        // usable and the button inside.
        user.resize({10, 10});
        EXPECT_GT(placeOf(res::remark::kBrowser).Height(), 50);
        EXPECT_LT(placeOf(IDOK).bottom, dialog.clientRect().bottom);
    });
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(GuideDialogs, AMissingGuideIsReportedAndTheWindowStillOpens) {
    CRemarkDlg dialog;
    dialog.m_strGuidePath = "/no/such/guide.html";
    EXPECT_EQ(runModal(dialog, [](User& user) { user.click(IDOK); }), IDOK);
    EXPECT_EQ(messages.lastText(), "ガイドが開けません");
}

TEST(RemainingTime, HasHoursOnlyWhenThereAreAny) {
    // 10 of 40 steps took 30 s, so the other 30 need 90 s. Below, half the work took 3700 s and
    // the other half needs as long, 1 h 1 min 40 s.
    EXPECT_EQ(CCalcProgressDlg::remainingTimeText(30s, 10, 40), "残りおよそ 01分 30秒 で終了");
    EXPECT_EQ(CCalcProgressDlg::remainingTimeText(3700s, 50'000, 100'000),
              "残りおよそ 01時間 01分 40秒 で終了");
}

// Runs without the dialog fixture: the same calls must then be harmless, and the pump must let the
// calculation go on.
TEST(ProgressWithoutWindows, OpensNothingAndNeverCancels) {
    CCalcProgressDlg dialog;
    dialog.show();
    dialog.SetRange(40);
    dialog.SetPos(10);
    EXPECT_FALSE(dialog.isCreated() || dialog.isShown());
    EXPECT_FALSE(dialog.PumpMessages());
}

TEST_F(ProgressDialog, ShowsProgressUntilCancelled) {
    CCalcProgressDlg dialog;
    dialog.show();
    // Larger than 65,535, so a range kept in 16 bits would give a wrong percentage.
    dialog.SetRange(200'000);
    User user(dialog);
    dialog.SetPos(0);
    EXPECT_EQ(user.text(res::search_progress::kPercent), "");
    dialog.SetPos(50'000);
    EXPECT_EQ(user.text(res::search_progress::kPercent), "25%");
    EXPECT_FALSE(dialog.PumpMessages());
    user.savePicture();

    user.click(IDCANCEL);
    EXPECT_FALSE(user.isOpen());
    EXPECT_TRUE(dialog.PumpMessages());
}

TEST_F(ProgressDialog, ClosingItselfIsNoCancelAndTheNextOpensInItsPlace) {
    CCalcProgressDlg first;
    first.show();
    const CSize size = first.windowRect().size();
    const CRect place{123, 77, 123 + size.cx, 77 + size.cy};
    first.moveTo(place);
    // Closed by the program and not by the user, so the pump must not report a cancel.
    first.DestroyWindow();
    EXPECT_FALSE(first.PumpMessages());

    CCalcProgressDlg second;
    second.show();
    // The remembered place outlives the first object; messages are pumped before the second
    // window's position is read.
    second.PumpMessages();
    EXPECT_EQ(second.windowRect(), place);
}

}  // namespace
}  // namespace oru::test
