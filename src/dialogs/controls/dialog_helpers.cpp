/*
 * Gathers small functions that dialogs share: drawing bitmaps in controls, placing tab pages and
 * rectangles, and dealing with the focused edit and the clipboard. The drawing functions do
 * nothing for a null window or dialog, and the rectangle functions then return a default
 * rectangle.
 */
#include "orucalc/dialog_helpers.h"

#include "platform/windows/desktop.h"

namespace oru {
namespace {

/// As much of a bitmap as fits the control within `margin`, less a further `border` all round.
Bitmap fittingPart(const Control& control, int bitmapId, int margin, int border = 0) {
    // The bitmap is cropped, not scaled. A 100 by 60 control with margin 5 has room for 90 by 50,
    // and a border of 3 leaves the part from (3, 3) to (87, 47).
    const CSize room = control.clientRect().deflated(margin, margin).size();
    return loadBitmap(bitmapId).part(CRect{0, 0, room.cx, room.cy}.deflated(border, border));
}

Bitmap dimmed(Bitmap bitmap) {
    // Multiplying first matters in whole numbers: 255 becomes 170, while 2 / 3 alone would be 0.
    const auto dim = [](int channel) { return channel * 2 / 3; };
    for (COLORREF& pixel : bitmap.pixels)
        pixel = RGB(dim(redOf(pixel)), dim(greenOf(pixel)), dim(blueOf(pixel)));
    return bitmap;
}

}  // namespace

void ChangePic(CDialog* dlg, int ctrlId, int bitmapId, int margin) {
    // Equal states keep the picture from being dimmed, and kNoFrameBitmap selects the plain
    // branch.
    ChangePicHighLight(dlg, ctrlId, bitmapId, kNoFrameBitmap, 0, 0, margin, 0);
}

void PaintPic(CWnd* wnd, COLORREF colour) {
    const auto dc = wnd ? wnd->clientDC() : nullptr;
    if (!dc) return;
    const ScopedBrush fill(*dc, Brush::solid(colour));
    dc->Rectangle(wnd->clientRect());
}

void ChangePicHighLight(CDialog* dlg, int ctrlId, int bitmapId, int frameBitmapId, int state, int activeState,
                        int margin, int frameMargin) {
    if (!dlg || !dlg->hasItem(ctrlId)) return;
    Control& control = dlg->item(ctrlId);
    const CPoint corner{margin, margin};

    // Dimming goes before framing: an inactive picture gets no frame.
    if (state != activeState) {
        control.drawBitmap(corner, dimmed(fittingPart(control, bitmapId, margin)));
    } else if (frameBitmapId == kNoFrameBitmap) {
        control.drawBitmap(corner, fittingPart(control, bitmapId, margin));
    } else {
        const int border = std::max(frameMargin, 0);
        // The frame goes down first and the picture over it, shifted by the same border that was
        // cut from it, so that the frame shows around it.
        control.drawBitmap(corner, fittingPart(control, frameBitmapId, margin));
        control.drawBitmap(corner + CPoint{border, border}, fittingPart(control, bitmapId, margin, border));
    }
}

bool CheckChangeQEditFocus(CDialog*) {
    // Goes by the focus alone. With no CQ_Edit focused there is nothing to commit, which counts as
    // success.
    auto* edit = dynamic_cast<CQ_Edit*>(focusedControl());
    return !edit || edit->commit();
}

void SetTabPage(CDialog* page, CTabCtrl* tab, CString text, int templateId, int index) {
    if (!tab) return;
    const int inserted = tab->insert(index, std::move(text));
    // The page is created under the position that the insertion returned, not the one asked for.
    if (page) page->createPage(templateId, *tab, inserted);
}

CRect GetTabPicRect(CDialog* dlg, CTabCtrl* tab, int ctrlId) {
    return dlg && tab && dlg->hasItem(ctrlId) ? tab->screenToClient(dlg->item(ctrlId).windowRect()) : CRect{};
}

CRect GetDlgClientRect(CDialog* dlg, int ctrlId) {
    return dlg && dlg->hasItem(ctrlId) ? dlg->screenToClient(dlg->item(ctrlId).windowRect()) : CRect{};
}

CRect GetDlgCenterRect(CWnd* wnd, CDialog* dlg) {
    if (!wnd || !dlg) return {};
    const CRect outer = wnd->windowRect();
    const CSize size = dlg->windowRect().size();
    // An outer window from 100 to 900 and a dialog 300 wide give 100 + 250 = 350. A dialog wider
    // than the window starts to the left of it; nothing is clamped.
    const int left = outer.left + (outer.Width() - size.cx) / 2;
    const int top = outer.top + (outer.Height() - size.cy) / 2;
    return {left, top, left + size.cx, top + size.cy};
}

bool SetClipboardText(const CString& text) {
    return putOnClipboard(text);
}

}  // namespace oru
