/*
 * Shows a guide document in an embedded browser within a resizable window. OnInitDialog registers
 * the controls with the resizer, applies the requested size and then loads the guide, or reports
 * that it cannot be opened.
 */
#include "orucalc/remark_dialog.h"

#include "model/files/paths.h"

namespace oru {

CRemarkDlg::CRemarkDlg(CWnd* parent) : CDialog(res::remark::kTemplate, parent) {}

bool CRemarkDlg::IsExistGuide() const {
    return IsFileRead(m_strGuidePath);
}

void CRemarkDlg::OnInitDialog() {
    // The resizer must record the template's layout before moveTo changes the window, since growth
    // is measured from that layout.
    SetResizeManage();
    setCaption(m_strTitle);
    const CRect place = windowRect();
    moveTo({place.left, place.top, place.left + m_width, place.top + m_height});

    if (IsExistGuide()) {
        browser_.Navigate2(m_strGuidePath);
    } else {
        showMessageBox({.text = "ガイドが開けません", .icon = MessageBox::Icon::None, .caption = "説明"});
    }
}

void CRemarkDlg::SetResizeManage() {
    constexpr int kMostGrowth = 9999;
    const CRect place = windowRect();
    resizer_.SetInitRect(place.left, place.top, place.right, place.bottom, place.Width(), place.Height(),
                         place.Width() + kMostGrowth, place.Height() + kMostGrowth);
    // The browser grows with the window, while the close button keeps its size and follows the
    // bottom right corner.
    resizer_.AddControl(this, &browser_, false, false, true, true, true);
    resizer_.AddControl(this, &close_, true, true, false, false, false);
    setSizeLimits(resizer_.GetMinTrackSize(), resizer_.GetMaxTrackSize());
}

void CRemarkDlg::onResized(CSize size) {
    resizer_.Resize({0, 0, size.cx, size.cy});
}

}  // namespace oru
