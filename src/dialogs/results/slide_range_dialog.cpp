#include "orucalc/slide_range_dialog.h"

#include "model/values/grid_cells.h"
#include "orucalc/result_key.h"
#include "res/dialogs/slide_range.h"

namespace oru {
namespace {

using namespace res::slide_range;

enum Column : int { kSwitch = 1, kLower, kUpper };
enum Row : int { kX = 1, kY };

constexpr COLORREF kLockedColour = 0xC8C8C8;

void showRange(CSpreadSheet7& sheet, Row row, const CoordinateRange& range) {
    sheet.setChecked({kSwitch, row}, range.on);
    SetText(sheet, kLower, row, range.min, kDecimals);
    SetText(sheet, kUpper, row, range.max, kDecimals);
}

/// A limit left as it was shown is the key's own, with all its digits, so that it counts as no change.
CoordinateRange enteredRange(const CSpreadSheet7& sheet, Row row, const CoordinateRange& shown) {
    return {sheet.isChecked({kSwitch, row}), GetTextAsShown(sheet, kLower, row, shown.min, kDecimals),
            GetTextAsShown(sheet, kUpper, row, shown.max, kDecimals)};
}

CoordinateRange ordered(CoordinateRange range) {
    if (range.max != kUndefined && range.min > range.max) std::swap(range.min, range.max);
    return range;
}

/// The limits of a range that is off in both do not count.
bool differ(const CoordinateRange& one, const CoordinateRange& other) {
    return (one.on || other.on) && one != other;
}

}  // namespace

CCalcSetSliderangeDlg::CCalcSetSliderangeDlg(CWnd* parent)
    : CDialog(kTemplate, parent, kButtonsOnly), ranges_(*this, kRanges) {
    ranges_.setLockedColour(kLockedColour);
    ranges_.onCheck = ranges_.onChange = [this](Cell) { SetEnable(); };
}

void CCalcSetSliderangeDlg::OnInitDialog() {
    if (key_) SetDlgData();
    SetEnable();
}

void CCalcSetSliderangeDlg::SetDlgData() {
    showRange(ranges_, kX, key_->xRange);
    showRange(ranges_, kY, key_->yRange);
}

void CCalcSetSliderangeDlg::GetDlgData() {
    key_->xRange = ordered(enteredRange(ranges_, kX, key_->xRange));
    key_->yRange = ordered(enteredRange(ranges_, kY, key_->yRange));
}

void CCalcSetSliderangeDlg::SetEnable() {
    for (const Row row : {kX, kY})
        SetLock(ranges_, kLower, row, kUpper, row, !ranges_.isChecked({kSwitch, row}));
}

bool CCalcSetSliderangeDlg::CheckModified() const {
    return differ(enteredRange(ranges_, kX, key_->xRange), key_->xRange) ||
           differ(enteredRange(ranges_, kY, key_->yRange), key_->yRange);
}

/// A range switched on without a limit would restrict nothing.
bool CCalcSetSliderangeDlg::hasLimits() const {
    const auto empty = [this](Column column, Row row) {
        return !isvalids(GetText(ranges_, column, row, kUndefined));
    };
    for (const Row row : {kX, kY}) {
        if (ranges_.isChecked({kSwitch, row}) && empty(kLower, row) && empty(kUpper, row)) return false;
    }
    return true;
}

void CCalcSetSliderangeDlg::OnOK() {
    if (!hasLimits()) {
        showMessageBox({"値を入力してください。", MessageBox::Icon::None});
        return;
    }
    acceptIfChanged(key_ && CheckModified(), confirmation_, [this] { GetDlgData(); });
}

void CCalcSetSliderangeDlg::onEnterKey() {
    if (!item(IDOK).hasFocus()) focusNext();
}

}  // namespace oru
