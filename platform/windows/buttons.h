#pragma once

#include <initializer_list>
#include <memory>
#include <vector>

#include "platform/windows/control.h"

namespace oru {

/// A push button.
class CButton : public Control {
public:
    using Control::Control;

    Event<> onClick;

    /// What a click does: raises onClick. Without a handler, OK and Cancel reach the dialog's own.
    virtual void OnClicked();

    // For the window system.
    void userClicked();
};

/// What an owner-drawn button is asked to draw.
struct DRAWITEMSTRUCT {
    CDC* dc = nullptr;
    CRect rect;
    bool pressed = false;
    bool disabled = false;
};

/// A push button that draws itself; its template gives it a size.
class OwnerDrawnButton : public CButton {
public:
    using CButton::CButton;

    virtual void DrawItem(DRAWITEMSTRUCT* item) = 0;
};

class CheckBox : public Control {
public:
    using Control::Control;

    Event<> onClick;

    bool isChecked() const { return checked_; }
    void setChecked(bool checked);

    // For the window system.
    void userClicked();

private:
    bool checked_ = false;
};

class RadioGroup;

class RadioButton : public Control {
public:
    using Control::Control;

    bool isChecked() const;
    const RadioGroup* group() const { return group_; }

    // For the window system.
    void userClicked();

private:
    friend class RadioGroup;

    RadioGroup* group_ = nullptr;
    int index_ = 0;
};

/// Radio buttons of which at most one is checked, wherever the template puts them.
class RadioGroup {
public:
    static constexpr int kNone = -1;

    /// The order of the ids gives the buttons their indices.
    RadioGroup(CDialog& dialog, std::initializer_list<int> ids);
    RadioGroup(const RadioGroup&) = delete;
    RadioGroup& operator=(const RadioGroup&) = delete;

    /// Raised by every click, even on the button that was checked.
    Event<> onClick;

    int selection() const { return selection_; }
    /// An index that no button has checks none.
    void select(int index);

    RadioButton& operator[](int index) { return *buttons_.at(static_cast<std::size_t>(index)); }
    void setEnabled(bool enabled);

private:
    std::vector<std::unique_ptr<RadioButton>> buttons_;
    int selection_ = kNone;
};

}  // namespace oru
