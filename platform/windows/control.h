#pragma once

#include <functional>

#include "platform/windows/dialog_template.h"
#include "platform/windows/window.h"

namespace oru {

class CDialog;

/// What a control calls when the user has done something. Setting a control from code calls nothing.
template <class... Arguments>
using Event = std::function<void(Arguments...)>;

/// A control. It keeps its own state, so it can be filled before its dialog opens and read after it has
/// closed. Every kind of control has these three constructors.
class Control : public CWnd {
public:
    /// The control with that id in the dialog's template, as a member of the dialog.
    /// Raises std::logic_error when the template has none, or another member stands for it.
    Control(CDialog& dialog, int id);
    /// A control outside any dialog, for a host to place.
    Control() : Control(ui::Item{}) {}
    explicit Control(ui::Item description, CDialog* dialog = nullptr);
    ~Control() override;

    int id() const { return description_.id; }
    const ui::Item& description() const { return description_; }
    CDialog* dialog() const { return dialog_; }

    /// The caption, or an edit's contents.
    const CString& text() const { return text_; }
    void setText(CString text);

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isVisible() const { return visible_; }
    void setVisible(bool visible);

    /// Whether the keys go here while the dialog is active.
    bool hasFocus() const;
    /// Also selects an edit's text.
    void setFocus();

    /// Takes over what the user is still typing; false when that is refused.
    virtual bool commit();
    /// Forgets what commit() refused.
    virtual void revert() {}

protected:
    /// Commits the dialog's edits ahead of an event. False when the event must not be raised.
    [[nodiscard]] bool beginUserAction();

    /// Calls a copy of the handler, which may thus delete this control. A closed dialog hears nothing.
    template <class... Arguments>
    // NOLINTNEXTLINE(performance-unnecessary-value-param): the copy must outlive the control
    void raise(Event<Arguments...> event, std::type_identity_t<Arguments>... arguments) const {
        if (event && isLive()) event(arguments...);
    }

private:
    friend class CDialog;

    bool isLive() const;

    ui::Item description_;
    CDialog* dialog_;
    CString text_ = description_.text;
    bool enabled_ = !description_.isDisabled;
    bool visible_ = !description_.isHidden;
};

}  // namespace oru
