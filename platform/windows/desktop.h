#pragma once

// Services of the window system. Without one, each does nothing and answers nothing.

#include <optional>

#include "platform/base/text.h"
#include "platform/windows/bitmap.h"

namespace oru {

class Control;

/// Handles every event that is waiting, for every window.
void pumpEvents();

/// The control that has the keyboard; null when it is none of ours.
Control* focusedControl();

CString clipboardText();
bool putOnClipboard(const CString& text);

/// Runs the colour dialog; nothing when the user cancels it.
std::optional<COLORREF> chooseColour(COLORREF start);

/// Pops up a menu at a point of the screen and answers the command chosen, or 0.
int chooseFromMenu(int menuId, CPoint at);

/// A picture at its own size, on white; empty when there is none.
Bitmap loadBitmap(int pictureId);

}  // namespace oru
