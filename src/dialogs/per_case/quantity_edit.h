#pragma once

#include "model/values/units.h"
#include "platform/windows/edits.h"

namespace oru {

/// A text edit that holds a quantity. Unlike a CQ_Edit it reports every keystroke, so a preview can follow.
class QuantityEdit : public CEdit {
public:
    QuantityEdit(CDialog& dialog, int id, Quantity quantity) : CEdit(dialog, id), quantity_(quantity) {}

    /// The number as it will be shown, whatever the rounding switch; undefined for any other text.
    double value() const { return rounded(CUnitFilter::StrToDbl(text())); }
    void setValue(double value) { setText(textOf(value)); }

    double rounded(double value) const { return RoundValue(value, CUnitFilter::ValidDigit(quantity_)); }
    CString textOf(double value) const { return CUnitFilter::ValidValStr(rounded(value), quantity_); }

private:
    Quantity quantity_;
};

}  // namespace oru
