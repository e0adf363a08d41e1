#pragma once

// What a window system implements. Dialogs never include this.

#include <memory>
#include <optional>

#include "platform/windows/bitmap.h"
#include "platform/windows/resources.h"
#include "platform/windows/window.h"

namespace oru {

class CDialog;
class Control;
class CTabCtrl;

/// The on-screen half of a window. It shows the window's state and reports what the user does through the
/// window's user...() operations, any of which may destroy the window and this peer with it.
class WindowPeer {
public:
    virtual ~WindowPeer() = default;

    virtual void refresh() = 0;
    virtual CRect screenRect() const = 0;
    virtual void moveTo(const CRect& rect) = 0;
    virtual void invalidate() = 0;
    virtual bool hasFocus() const = 0;
    virtual void setFocus() = 0;

    /// Hands over an entry that the window does not know of yet.
    virtual void commit() {}
    virtual std::unique_ptr<CDC> clientDC() { return nullptr; }
    virtual void drawBitmap(CPoint, const Bitmap&) {}
};

class DialogPeer : public WindowPeer {
public:
    virtual void setShown(bool shown) = 0;
    /// Shows the dialog, with every other window blocked, until it is hidden or this peer destroyed.
    virtual void runModal() = 0;
    virtual void focusNext() = 0;
    virtual void setSizeLimits(CSize least, CSize most) = 0;
};

class WindowSystem {
public:
    virtual ~WindowSystem() = default;

    /// These also give each of the dialog's controls its peer.
    virtual std::unique_ptr<DialogPeer> createDialog(CDialog& dialog) = 0;
    virtual std::unique_ptr<DialogPeer> createPage(CDialog& dialog, CTabCtrl& tabs, int index) = 0;

    virtual void pumpEvents() = 0;
    virtual Control* focusedControl() = 0;
    virtual CString clipboardText() = 0;
    virtual void putOnClipboard(const CString& text) = 0;
    virtual std::optional<COLORREF> chooseColour(COLORREF start) = 0;
    virtual int chooseFromMenu(const Menu& menu, CPoint at) = 0;
    virtual Bitmap render(const Picture& picture) = 0;
};

/// The installed window system, borrowed; null at the start.
WindowSystem* windowSystem();
void setWindowSystem(WindowSystem* system);

}  // namespace oru
