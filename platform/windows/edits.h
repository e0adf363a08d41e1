#pragma once

#include <string_view>

#include "platform/base/number_text.h"
#include "platform/windows/control.h"

namespace oru {

/// One line of text.
class CEdit : public Control {
public:
    using Control::Control;

    Event<> onChange;  ///< after every keystroke that changes the text
    Event<> onLeave;   ///< when it loses the focus

    bool isReadOnly() const { return readOnly_; }
    void setReadOnly(bool readOnly);

    /// Whether a text keeps to the template's maxBytes(). Only one set from code can fail to.
    bool fits(std::string_view candidate) const;

    // For the window system.
    void userTyped(CString typed);
    void userLeft() { raise(onLeave); }

private:
    bool readOnly_ = description().isReadOnly;
};

/// A number. A value set from code is kept exactly, whatever the decimals and the range, and so is one that
/// the user types back as it was shown; what else the user types is rounded to the decimals, and refused
/// unless it is empty or a number within the range.
/// While an entry stands refused, the dialog can only be cancelled.
class CQ_Edit : public Control {
public:
    /// The value of an empty edit: the input model's undefined value.
    static constexpr double kEmpty = -9e32;

    using Control::Control;

    /// How an edit with that many decimals shows a value: empty for kEmpty.
    static CString textOf(double value, int decimals);
    /// Whether a text still reads as the value was shown, and so stands for the value itself, unrounded.
    static bool readsAs(const CString& text, double value, int decimals) {
        return text == textOf(value, decimals);
    }
    /// What a refused entry tells the user when the bounds are `least` and `most`; ±kEmpty is no bound.
    static CString complaintAbout(double least, double most);

    Event<> onEdited;  ///< when the user's entry has been committed

    double value() const { return value_; }
    void setValue(double value);

    void setDecimals(int decimals);
    void setMinimum(double minimum) { minimum_ = minimum; }
    void setMaximum(double maximum) { maximum_ = maximum; }

    /// Offers a value as though the user had typed it: within the range it is kept exactly, beyond it it
    /// stands refused as a typed one would. False when refused.
    bool offer(double value);
    /// Refuses the value unless it is a number, as shown, from `least` to `most` and within the range, with
    /// the complaint that a typed entry beyond those bounds gets. False when refused.
    bool require(double least, double most);
    bool require() { return require(minimum_, maximum_); }

    bool commit() override;
    void revert() override { setValue(value_); }

    // For the window system.
    void userTyped(CString typed);
    /// What to tell the user about a refused entry; empty while there is none.
    const CString& complaint() const { return complaint_; }

private:
    CString shownText() const;
    double asShown(double value) const { return roundToScale(value, std::pow(10.0, decimals_)); }
    void complainBeyond(double least, double most);

    double value_ = kEmpty;
    int decimals_ = description().decimalCount;
    double minimum_ = description().minimum;
    double maximum_ = description().maximum;
    bool touched_ = false;
    CString complaint_;
};

/// Two arrows that step the whole number in a CEdit, while that is enabled.
class UpDown : public Control {
public:
    using Control::Control;

    // For the window system.
    void userStepped(int step);
};

}  // namespace oru
