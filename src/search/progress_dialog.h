#pragma once

#include <chrono>

#include "platform/windows/dialog.h"
#include "res/dialogs/progress.h"

namespace oru {

/// Shows how far the search of one grid has come, and lets the user cancel it. The search calls show() and
/// SetRange(), then SetPos() for each node and PumpMessages() after each radius. The dialog goes with its
/// scope, and the next one opens where it was left. Without a window system it does nothing.
class CCalcProgressDlg : public CDialog {
public:
    explicit CCalcProgressDlg(CWnd* parent = nullptr);
    ~CCalcProgressDlg() override;

    /// Sets the number of nodes and starts the clock.
    void SetRange(int total);
    /// `position` nodes are done.
    void SetPos(int position);
    /// Lets every window handle its waiting events; true once the user has cancelled.
    bool PumpMessages();

    void OnCancel() override;
    void DestroyWindow() override;

    /// The estimate of the time left, when `position` of `total` nodes took `elapsed`.
    static CString remainingTimeText(std::chrono::seconds elapsed, int position, int total);

private:
    void OnInitDialog() override;

    CProgressCtrl bar_{*this, res::search_progress::kBar};
    CQ_Label remaining_{*this, res::search_progress::kRemaining};
    CQ_Label percent_{*this, res::search_progress::kPercent};
    std::chrono::steady_clock::time_point start_;
    bool cancelled_ = false;
};

}  // namespace oru
