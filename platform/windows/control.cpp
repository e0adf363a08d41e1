/*
 * Keeps a control's state apart from its widget: setters store the value and then refresh, while
 * focus and commit requests go to the peer if there is one. A control enters its dialog's list
 * when constructed and leaves it when destroyed; that list's order is also the order in which
 * edits are committed.
 */
#include "platform/windows/control.h"

#include <stdexcept>

#include "platform/windows/dialog.h"
#include "platform/windows/window_system.h"

namespace oru {

Control::Control(CDialog& dialog, int id) : Control(dialog.itemWithId(id), &dialog) {}

Control::Control(ui::Item description, CDialog* dialog)
    : description_(std::move(description)), dialog_(dialog) {
    if (!dialog_) return;
    // Id 0 is exempt, so a dialog can hold several controls without an id.
    if (id() != 0 && dialog_->findControl(id())) {
        throw std::logic_error(format("control %d of dialog %d is taken", id(), dialog_->templateId()));
    }
    dialog_->controls_.push_back(this);
}

Control::~Control() {
    // A dialog that is destroyed first has set dialog_ to null, so its list is not touched.
    if (dialog_) std::erase(dialog_->controls_, this);
}

void Control::setText(CString text) {
    text_ = std::move(text);
    refresh();
}

void Control::setEnabled(bool enabled) {
    enabled_ = enabled;
    refresh();
}

void Control::setVisible(bool visible) {
    visible_ = visible;
    refresh();
}

bool Control::hasFocus() const {
    return peer() && peer()->hasFocus();
}

void Control::setFocus() {
    if (peer()) peer()->setFocus();
}

bool Control::commit() {
    if (peer()) peer()->commit();
    return true;
}

bool Control::beginUserAction() {
    const Watch alive(*this);
    // Even a successful commit may have deleted this control, and then no event may follow.
    if (!dialog_ || dialog_->commitEdits()) return static_cast<bool>(alive);
    if (alive) refresh();  // the widget has run ahead of the refused action
    return false;
}

bool Control::isLive() const {
    return !dialog_ || dialog_->isShown();
}

}  // namespace oru
