#pragma once

// Helpers for the host's own dialogs. A bitmap is a picture resource, the host's or the library's, and is
// drawn into a canvas or picture control. All lengths are pixels.

#include "platform/windows/dialog.h"

namespace oru {

/// The `frameBitmapId` that draws no frame.
inline constexpr int kNoFrameBitmap = -1;

/// Draws a bitmap into a control, `margin` in from its edges.
void ChangePic(CDialog* dlg, int ctrlId, int bitmapId, int margin);

/// Fills a canvas with a colour, outlined in black.
void PaintPic(CWnd* wnd, COLORREF colour);

/// Like ChangePic(), but dimmed unless `state` is `activeState`; then a border of `frameMargin` is
/// taken from the frame bitmap.
void ChangePicHighLight(CDialog* dlg, int ctrlId, int bitmapId, int frameBitmapId, int state, int activeState,
                        int margin, int frameMargin);

/// Whether the focus may leave its control: a numeric edit must accept what was typed into it.
bool CheckChangeQEditFocus(CDialog* dlg);

/// Inserts a tab and creates its page from a template.
void SetTabPage(CDialog* page, CTabCtrl* tab, CString text, int templateId, int index);

/// A control's rectangle, from the corner of a tab control.
CRect GetTabPicRect(CDialog* dlg, CTabCtrl* tab, int ctrlId);

/// A control's rectangle in its dialog.
CRect GetDlgClientRect(CDialog* dlg, int ctrlId);

/// The rectangle of the screen that centres a dialog on a window.
CRect GetDlgCenterRect(CWnd* wnd, CDialog* dlg);

/// Puts a text on the clipboard; false when there is none.
bool SetClipboardText(const CString& text);

}  // namespace oru
