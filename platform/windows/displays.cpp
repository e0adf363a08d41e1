/*
 * Replaces superscript marks in texts, and stores what a progress bar or browser is to show before
 * calling refresh() on it.
 */
#include "platform/windows/displays.h"

namespace oru {

CString withSuperscripts(const CString& text) {
    return replaceAll(replaceAll(text, "{^2}", "²"), "{^3}", "³");
}

void CProgressCtrl::setTotal(int total) {
    total_ = total;
    refresh();
}

void CProgressCtrl::setPosition(int position) {
    position_ = position;
    refresh();
}

void CWebBrowser2::Navigate2(CString path) {
    path_ = std::move(path);
    refresh();
}

}  // namespace oru
