/*
 * Passes a window's screen work to its peer; while there is none, queries give an empty result and
 * commands do nothing. Installing a peer refreshes it at once, so it starts from the state the
 * object already holds. One borrowed pointer to the main window serves the whole program.
 */
#include "platform/windows/window.h"

#include "platform/windows/window_system.h"

namespace oru {
namespace {

CWnd* theMainWindow = nullptr;

}  // namespace

// The char is never read; only its ownership counts, since a Watch tells from its expiry that the
// window is gone.
CWnd::CWnd() : life_(std::make_shared<char>()) {}

CWnd::~CWnd() {
    // The check keeps the main window registered when some other window is destroyed.
    if (theMainWindow == this) theMainWindow = nullptr;
}

void CWnd::receive(const WindowMessage&) {}

void CWnd::invalidate() {
    if (peer_) peer_->invalidate();
}

std::unique_ptr<CDC> CWnd::clientDC() {
    return peer_ ? peer_->clientDC() : nullptr;
}

void CWnd::drawBitmap(CPoint at, const Bitmap& bitmap) {
    if (peer_ && !bitmap.pixels.empty()) peer_->drawBitmap(at, bitmap);
}

CRect CWnd::windowRect() const {
    return peer_ ? peer_->screenRect() : CRect{};
}

CRect CWnd::clientRect() const {
    return screenToClient(windowRect());
}

// With the window's corner at (100, 50) on the screen, the screen point (130, 70) becomes (30,
// 20).
CRect CWnd::screenToClient(const CRect& rect) const {
    const CRect own = windowRect();
    return {rect.left - own.left, rect.top - own.top, rect.right - own.left, rect.bottom - own.top};
}

void CWnd::moveTo(const CRect& rect) {
    if (peer_) peer_->moveTo(rect);
}

void CWnd::setPeer(std::unique_ptr<WindowPeer> peer) {
    peer_ = std::move(peer);
    refresh();
}

void CWnd::refresh() {
    if (peer_) peer_->refresh();
}

CWnd* mainWindow() {
    return theMainWindow;
}

void setMainWindow(CWnd* window) {
    theMainWindow = window;
}

void sendToMainWindow(const WindowMessage& message) {
    if (theMainWindow) theMainWindow->receive(message);
}

}  // namespace oru
