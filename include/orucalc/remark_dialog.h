#pragma once

#include "orucalc/resize_manager.h"
#include "platform/windows/dialog.h"
#include "res/dialogs/explanations.h"

namespace oru {

/// A resizable modal window that shows a guide document.
class CRemarkDlg : public CDialog {
public:
    explicit CRemarkDlg(CWnd* parent = nullptr);

    CString m_strTitle;      ///< The window's caption.
    CString m_strGuidePath;  ///< The path of the guide document.
    int m_width = 600;       ///< The window's width when it opens (pixels).
    int m_height = 400;      ///< The window's height when it opens (pixels).

    /// Whether the guide document can be read.
    bool IsExistGuide() const;

private:
    void OnInitDialog() override;
    void OnDestroy() override { resizer_.RemoveAll(); }
    void onResized(CSize size) override;
    void SetResizeManage();

    CWebBrowser2 browser_{*this, res::remark::kBrowser};
    CButton close_{*this, IDOK};
    CResizeManager resizer_;
};

}  // namespace oru
