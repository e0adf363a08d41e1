/*
 * Text and number edits take the user's typing here and check it. A CQ_Edit keeps its value apart
 * from the text: typing only marks it touched, and commit() later turns the text into a value or
 * leaves a complaint. setValue() ends either state and rewrites the text.
 */
#include "platform/windows/edits.h"

#include <algorithm>
#include <cmath>

#include "platform/base/cp932.h"
#include "platform/base/number_text.h"
#include "platform/windows/dialog.h"

namespace oru {

void CEdit::setReadOnly(bool readOnly) {
    readOnly_ = readOnly;
    refresh();
}

bool CEdit::fits(std::string_view candidate) const {
    const auto limit = static_cast<std::size_t>(description().byteLimit);
    return limit == 0 || cp932Length(candidate) <= limit;
}

void CEdit::userTyped(CString typed) {
    setText(std::move(typed));
    raise(onChange);
}

void CQ_Edit::setValue(double value) {
    value_ = std::isfinite(value) ? value : kEmpty;
    touched_ = false;
    complaint_.clear();
    setText(shownText());
}

CString CQ_Edit::textOf(double value, int decimals) {
    return std::isfinite(value) && value != kEmpty ? fixedPointText(value, decimals) : CString();
}

CString CQ_Edit::shownText() const {
    return textOf(value_, decimals_);
}

void CQ_Edit::setDecimals(int decimals) {
    decimals_ = decimals;
    // setValue() would overwrite an entry still being typed, so that text stays until it is
    // committed.
    if (!touched_) setValue(value_);
}

void CQ_Edit::userTyped(CString typed) {
    touched_ = true;
    complaint_.clear();
    setText(std::move(typed));
}

// With two decimals 1.23456 shows as 1.23, and typing 1.23 again keeps 1.23456 and raises nothing.
// Other numbers are rounded before the range check. Spaces alone mean kEmpty and skip that check.
// A refusal leaves value_ and touched_ alone, so the next commit refuses again.
bool CQ_Edit::commit() {
    // Typed back as it was shown, the value is left as it was, unrounded.
    if (touched_ && readsAs(text(), value_, decimals_)) setValue(value_);
    if (!touched_) return true;

    double entered = kEmpty;
    if (text().find_first_not_of(' ') != CString::npos) {
        auto number = parseEnteredNumber(text());
        if (number) number = asShown(*number);
        if (!number || *number < minimum_ || *number > maximum_) {
            complainBeyond(minimum_, maximum_);
            return false;
        }
        entered = *number;
    }
    setValue(entered);
    raise(onEdited);
    return true;
}

bool CQ_Edit::offer(double value) {
    if (value == kEmpty || (value >= minimum_ && value <= maximum_)) {
        setValue(value);
        return true;
    }
    // The typed path rounds first: with one decimal and a maximum of 10, 10.04 becomes 10.0 and is
    // accepted.
    userTyped(textOf(value, decimals_));
    return commit();
}

bool CQ_Edit::require(double least, double most) {
    least = std::max(least, minimum_);
    most = std::min(most, maximum_);
    const double shown = asShown(value_);
    if (value_ != kEmpty && std::isfinite(value_) && shown >= least && shown <= most) return true;
    complainBeyond(least, most);
    setFocus();
    return false;
}

CString CQ_Edit::complaintAbout(double least, double most) {
    CString range;
    // Item's default bounds lie beyond ±kEmpty and so count as none. Bounds 0 and 10 give "0 以上 10
    // 以下 ", whose last space then becomes "の".
    if (least > kEmpty) range += format("%.10g 以上 ", least);
    if (most < -kEmpty) range += format("%.10g 以下 ", most);
    if (!range.empty()) range.replace(range.size() - 1, 1, "の");
    return range + "数値を入力してください。";
}

void CQ_Edit::complainBeyond(double least, double most) {
    complaint_ = complaintAbout(least, most);
    refresh();
}

void UpDown::userStepped(int step) {
    if (!dialog()) return;
    auto& edit = dialog()->item<CEdit>(description().buddyId);
    if (!edit.isEnabled()) return;
    // Unreadable text counts as 0, and a fraction is cut off before the step: 2.7 goes up to 3 and
    // down to 1.
    const double next = std::trunc(parseEnteredNumber(edit.text()).value_or(0)) + step;
    edit.userTyped(fixedPointText(std::clamp(next, description().minimum, description().maximum), 0));
}

}  // namespace oru
