#pragma once

#include <memory>

#include "platform/graphics/device_context.h"

namespace oru {

class WindowPeer;
struct Bitmap;

/// What one window tells another. It is delivered at once, and nothing is answered.
struct WindowMessage {
    int id = 0;
    int wParam = 0;
    int lParam = 0;

    friend bool operator==(const WindowMessage&, const WindowMessage&) = default;
};

/// A window: a dialog, a control, or a main window or view that the host derives from this class.
/// The object holds the window's state; while it is on the screen, a peer of the window system shows it.
class CWnd {
public:
    /// True while the window exists. Whoever receives a message or an event may delete its sender,
    /// so a sender with more to do afterwards takes one of these first.
    class [[nodiscard]] Watch {
    public:
        explicit Watch(const CWnd& window) : life_(window.life_) {}
        explicit operator bool() const { return !life_.expired(); }

    private:
        std::weak_ptr<const void> life_;
    };

    CWnd();
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;
    virtual ~CWnd();

    /// Handles a message; the default ignores it.
    virtual void receive(const WindowMessage& message);

    /// Has the whole window erased and painted again, soon.
    virtual void invalidate();

    /// A context that draws over what the window shows, until it is next painted; null where there is
    /// nothing to draw on.
    virtual std::unique_ptr<CDC> clientDC();

    /// Copies a bitmap over what the window shows, likewise.
    void drawBitmap(CPoint at, const Bitmap& bitmap);

    /// Where the window is, in screen coordinates; empty while it has no peer.
    virtual CRect windowRect() const;

    /// The window's size, at the origin.
    CRect clientRect() const;

    /// A rectangle of the screen in this window's coordinates.
    CRect screenToClient(const CRect& rect) const;

    /// Places a dialog on the screen, or a control in its dialog, whose template then places nothing.
    void moveTo(const CRect& rect);

    // For the window system.
    WindowPeer* peer() const { return peer_.get(); }
    void setPeer(std::unique_ptr<WindowPeer> peer);

protected:
    /// Has the peer show the present state.
    void refresh();

private:
    std::unique_ptr<WindowPeer> peer_;
    std::shared_ptr<const void> life_;
};

/// The host's main window, borrowed; null until the host names one, and after its destruction.
CWnd* mainWindow();
void setMainWindow(CWnd* window);

/// Hands the message to the main window, if there is one.
void sendToMainWindow(const WindowMessage& message);

}  // namespace oru
