/*
 * Passes each desktop service on to the one installed window system, and without one answers null,
 * 0, false or something empty. Menus and pictures are first looked up by id, and an unknown id
 * gets the same answer as a missing system.
 */
#include "platform/windows/desktop.h"

#include "platform/windows/window_system.h"

namespace oru {
namespace {

// Not owned: whoever installs a system must keep it alive until it is replaced or set to null.
WindowSystem* installed = nullptr;

}  // namespace

WindowSystem* windowSystem() {
    return installed;
}

void setWindowSystem(WindowSystem* system) {
    installed = system;
}

void pumpEvents() {
    if (installed) installed->pumpEvents();
}

Control* focusedControl() {
    return installed ? installed->focusedControl() : nullptr;
}

CString clipboardText() {
    return installed ? installed->clipboardText() : CString();
}

bool putOnClipboard(const CString& text) {
    if (installed) installed->putOnClipboard(text);
    return installed != nullptr;
}

std::optional<COLORREF> chooseColour(COLORREF start) {
    return installed ? installed->chooseColour(start) : std::nullopt;
}

int chooseFromMenu(int menuId, CPoint at) {
    const Menu* menu = MenuResource::find(menuId);
    return installed && menu ? installed->chooseFromMenu(*menu, at) : 0;
}

Bitmap loadBitmap(int pictureId) {
    const Picture* picture = PictureResource::find(pictureId);
    return installed && picture ? installed->render(*picture) : Bitmap{};
}

}  // namespace oru
