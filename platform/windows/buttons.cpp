/*
 * Turns the clicks that the window system reports into state and events, after beginUserAction()
 * has had the dialog's edits committed. A radio button stores no check mark: it compares its index
 * with the selection of its group, which refreshes all its buttons at every select().
 */
#include "platform/windows/buttons.h"

#include "platform/windows/dialog.h"

namespace oru {

void CButton::OnClicked() {
    if (onClick || !dialog()) return raise(onClick);
    if (id() == IDOK) dialog()->OnOK();
}

void CButton::userClicked() {
    // Cancel must work even while an entry stands refused.
    if (id() == IDCANCEL && dialog() && !onClick) return dialog()->close();
    if (beginUserAction()) OnClicked();
}

void CheckBox::setChecked(bool checked) {
    checked_ = checked;
    refresh();
}

void CheckBox::userClicked() {
    if (!beginUserAction()) return;
    // Toggled before the event, so that the handler reads the new state.
    setChecked(!checked_);
    raise(onClick);
}

bool RadioButton::isChecked() const {
    return group_ && group_->selection() == index_;
}

void RadioButton::userClicked() {
    if (!group_) return refresh();
    const Watch alive(*this);
    const bool accepted = beginUserAction();
    // Committing the edits can run code that deletes this button, so its members are read only
    // after this check.
    if (!alive) return;
    // After a refusal the old index is selected again, which makes the widgets drop the mark that
    // the click has set.
    group_->select(accepted ? index_ : group_->selection());
    if (accepted) raise(group_->onClick);
}

RadioGroup::RadioGroup(CDialog& dialog, std::initializer_list<int> ids) {
    for (const int id : ids) {
        auto button = std::make_unique<RadioButton>(dialog, id);
        button->group_ = this;
        button->index_ = static_cast<int>(buttons_.size());
        buttons_.push_back(std::move(button));
    }
}

void RadioGroup::select(int index) {
    selection_ = index >= 0 && index < std::ssize(buttons_) ? index : kNone;
    for (const auto& button : buttons_) button->refresh();
}

void RadioGroup::setEnabled(bool enabled) {
    for (const auto& button : buttons_) button->setEnabled(enabled);
}

}  // namespace oru
