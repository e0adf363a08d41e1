#include "dialogs/results/filter_row.h"

namespace oru {
namespace {

/// The entries of the comparison's list.
enum : int { kInclusive, kExclusive };

}  // namespace

FilterRow::FilterRow(CDialog& dialog, const Kind& kind) : dialog_(dialog), kind_(kind) {
    switch_.onClick = [this] { showEnabled(); };
    comparison_.onSelect = [this] { showSigns(); };
}

void FilterRow::show(const ResultFilters& filters) {
    if (kind_.quantity) {
        for (CQ_Edit* bound : {&lower_, &upper_})
            bound->setDecimals(CUnitFilter::ValidDigit(*kind_.quantity));
    }
    const BoundFilter& filter = filters.*kind_.filter;
    switch_.setChecked(filter.on);
    lower_.setValue(filter.lower);
    upper_.setValue(filter.upper);
    comparison_.select(filter.exclusive ? kExclusive : kInclusive);
    showEnabled();
    showSigns();
}

BoundFilter FilterRow::entered() const {
    return {switch_.isChecked(), lower_.value(), upper_.value(), comparison_.selection() == kExclusive};
}

void FilterRow::store(ResultFilters& filters) const {
    BoundFilter& filter = filters.*kind_.filter = entered();
    if (filter.hasLower() && filter.hasUpper() && filter.lower > filter.upper) {
        std::swap(filter.lower, filter.upper);
    }
}

bool FilterRow::lacksBounds() const {
    const BoundFilter filter = entered();
    return filter.on && !filter.hasLower() && !filter.hasUpper();
}

bool FilterRow::hasOneLabel() const {
    return !dialog_.hasItem(kind_.ids.upperSign);
}

void FilterRow::showEnabled() {
    const bool editable = switch_.isChecked() && switch_.isEnabled();
    dialog_.setEnabled({lower_.id(), upper_.id(), comparison_.id()}, editable);
    if (hasOneLabel()) dialog_.setEnabled({kind_.ids.lowerSign}, editable);
}

void FilterRow::showSigns() {
    const CString& sign = comparison_.entries().at(comparison_.selection());
    if (hasOneLabel()) return dialog_.item(kind_.ids.lowerSign).setText(sign + kind_.name + sign);
    for (const int id : {kind_.ids.lowerSign, kind_.ids.upperSign}) dialog_.item(id).setText(sign);
}

}  // namespace oru
