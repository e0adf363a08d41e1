#pragma once

// What the library tells the host's main window (see setMainWindow), and one dialog another.

#include "platform/windows/window.h"

namespace oru {

/// A command, given by wParam.
inline constexpr int WM_COMMAND = 0x0111;
/// The first message number that an application may use.
inline constexpr int WM_USER = 0x0400;

/// A search-setting or line dialog has closed.
inline constexpr int WM_CLOSE_REPEAT_SETDLG = WM_USER + 11;
/// The not-pass-stratum dialog has ended with OK.
inline constexpr int kNotPassStrataEdited = WM_USER + 22;
/// The not-pass-stratum dialog is about to open; wParam is 1.
inline constexpr int kEditingNotPassStrata = WM_USER + 26;
/// A dialog has stored search settings or filters; wParam is 1.
inline constexpr int WM_REPEAT_SETTINGS_CHANGED = WM_USER + 35;
/// Points are pasted into a line; wParam is 0 before and 1 after.
inline constexpr int WM_PASTE_REPEAT_LINE = WM_USER + 36;
/// To its parent: the tension-crack depth dialog has closed; wParam is IDOK or IDCANCEL.
inline constexpr int WM_CLOSE_WEAKSTRATUM_DLG = WM_USER + 76;
/// To the setting dialog that opened it: the restriction-polygon dialog has ended with OK.
inline constexpr int WM_CLOSE_REPERTAREAPOLY_DLG = 9199;
/// The command to draw the view again after a live change.
inline constexpr int ID_REPEAT_REDRAW = 1039;

// Whole messages, as they are sent: sendToMainWindow(kRedrawMessage).
inline constexpr WindowMessage kRedrawMessage{WM_COMMAND, ID_REPEAT_REDRAW};
inline constexpr WindowMessage kSettingDialogClosedMessage{WM_CLOSE_REPEAT_SETDLG};
inline constexpr WindowMessage kSettingsChangedMessage{WM_REPEAT_SETTINGS_CHANGED, 1};
inline constexpr WindowMessage kEditingNotPassStrataMessage{kEditingNotPassStrata, 1};
inline constexpr WindowMessage kNotPassStrataEditedMessage{kNotPassStrataEdited};

}  // namespace oru
