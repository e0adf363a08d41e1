/*
 * Turns the count of finished nodes into a bar, a percentage and an estimate of the time left.
 * SetRange must come first, as SetPos relies on its total and start time.
 */
#include "search/progress_dialog.h"

#include "platform/windows/desktop.h"

namespace oru {
namespace {

// Shared by all instances and kept only while the program runs.
CRect rememberedRect;

}  // namespace

CCalcProgressDlg::CCalcProgressDlg(CWnd* parent) : CDialog(res::search_progress::kTemplate, parent) {}

CCalcProgressDlg::~CCalcProgressDlg() {
    // The base destructor cannot reach this override, so it is called here to save the position.
    CCalcProgressDlg::DestroyWindow();
}

void CCalcProgressDlg::OnInitDialog() {
    if (!rememberedRect.empty()) moveTo(rememberedRect);
}

void CCalcProgressDlg::DestroyWindow() {
    // Must precede the base call, while the window still has a rectangle.
    if (isCreated()) rememberedRect = windowRect();
    CDialog::DestroyWindow();
}

void CCalcProgressDlg::SetRange(int total) {
    bar_.setTotal(total);
    start_ = std::chrono::steady_clock::now();
}

void CCalcProgressDlg::SetPos(int position) {
    if (!isShown()) return;
    bar_.setPosition(position);
    // Prevents a division by zero here and in remainingTimeText.
    if (position <= 0 || bar_.total() <= 0) return;

    const auto elapsed = std::chrono::floor<std::chrono::seconds>(std::chrono::steady_clock::now() - start_);
    remaining_.setText(remainingTimeText(elapsed, position, bar_.total()));
    percent_.setText(format("%.0lf%%", 100.0 * position / bar_.total()));
}

CString CCalcProgressDlg::remainingTimeText(std::chrono::seconds elapsed, int position, int total) {
    // Assumes equal time per node: 10 of 40 nodes in 30 s give 30 * 40 / 10 - 30 = 90 s, shown as
    // 01分 30秒. Multiplying first limits the loss from whole-second division.
    const std::chrono::hh_mm_ss left(elapsed * total / position - elapsed);
    const CString hours = left.hours().count() == 0 ? "" : format("%02d時間 ", left.hours().count());
    return format("残りおよそ %s%02d分 %02d秒 で終了", hours, left.minutes().count(), left.seconds().count());
}

bool CCalcProgressDlg::PumpMessages() {
    pumpEvents();
    return cancelled_;
}

void CCalcProgressDlg::OnCancel() {
    cancelled_ = true;
    CDialog::OnCancel();
}

}  // namespace oru
