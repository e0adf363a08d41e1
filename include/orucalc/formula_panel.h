#pragma once

#include "orucalc/result_key_parts.h"
#include "orucalc/round_button.h"
#include "platform/windows/dialog.h"

namespace oru {

/// The controls by which both formula dialogs choose the loading, the formula, impounded water and pore
/// water. Only Chebotarioff's formula takes impounded water, and it takes neither pore water nor seismic
/// loading alone.
class FormulaPanel {
public:
    explicit FormulaPanel(CDialog& dialog);

    /// The index of the formula's radio button; −1 for a formula that has none.
    static int indexOf(FormulaType formula);
    /// The formula of a radio button; None for an index that no button has.
    static FormulaType formulaAt(int index);

    /// The user has made a choice, and the rules have been applied to it.
    Event<> onChoice;

    /// Shows the conditions as they are; applyRules() settles what conflicts.
    void show(const SearchConditions& conditions);
    /// The conditions with what the panel shows; while it shows no formula, theirs stays.
    SearchConditions appliedTo(SearchConditions conditions) const;

    LoadingMode loading() const;
    void setLoading(LoadingMode mode) { loading_.select(static_cast<int>(mode)); }
    double kh() const { return kh_.value(); }
    bool isChebotarioff() const { return formula() == FormulaType::Chebotarioff; }
    bool considersPoreWater() const { return poreWater_.selection() == kConsidered; }

    /// Drops the choices that the others exclude, and enables what can be chosen. Kh is the dialog's.
    void applyRules();
    /// False, after telling the user, when the impounding level or the formula is missing.
    bool checkEntries() const;

private:
    enum PoreWater { kIgnored, kConsidered };

    FormulaType formula() const { return formulaAt(formula_.selection()); }

    CDialog& dialog_;
    RadioGroup loading_;
    RadioGroup formula_;
    RadioGroup poreWater_;
    CQ_Edit kh_;
    CheckBox impounded_;
    CQ_Edit level_;
    CRoundButton guide_;
};

}  // namespace oru
