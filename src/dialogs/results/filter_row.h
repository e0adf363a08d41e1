#pragma once

#include <optional>

#include "model/values/units.h"
#include "orucalc/result_key_parts.h"
#include "platform/windows/dialog.h"
#include "res/dialogs/result_filters.h"

namespace oru {

/// The controls of one filter in a result-filter dialog: its switch, its bounds and its comparison.
class FilterRow {
public:
    struct Kind {
        res::result_filter::RowIds ids;
        BoundFilter ResultFilters::*filter;
        std::optional<Quantity> quantity;  ///< gives the bounds their decimals; without one they have three
        const char* name = "";             ///< stands between the signs where one label shows them both
    };

    FilterRow(CDialog& dialog, const Kind& kind);

    /// With its switch disabled, the whole row is.
    void show(const ResultFilters& filters);
    /// The bounds of a filter that is on are stored in order.
    void store(ResultFilters& filters) const;

    bool lacksBounds() const;

private:
    BoundFilter entered() const;
    bool hasOneLabel() const;
    void showEnabled();
    void showSigns();

    CDialog& dialog_;
    Kind kind_;
    CheckBox switch_{dialog_, kind_.ids.check};
    CQ_Edit lower_{dialog_, kind_.ids.lower};
    CQ_Edit upper_{dialog_, kind_.ids.upper};
    DropDown comparison_{dialog_, kind_.ids.comparison};
};

}  // namespace oru
