#pragma once

#include "orucalc/formula_panel.h"
#include "res/dialogs/formula_choice.h"

namespace oru {

class CRepeateKey;

/// The modal dialog for the calculation conditions of a slip-circle search. It ends with IDOK only when
/// they have changed; the host then takes them with GetData.
class CCalcSelectRepeatDlg : public CDialog {
public:
    explicit CCalcSelectRepeatDlg(CWnd* parent = nullptr);

    bool m_bDisablePoreChoice = false;  ///< Neither pore water nor Chebotarioff's formula can be chosen.
    bool m_bNormalLoadOnly = false;     ///< Only normal loading, without that formula and impounded water.

    /// Shows the conditions of a key, which it borrows.
    void SetData(const CRepeateKey* key);
    /// Writes the conditions shown into a key.
    void GetData(CRepeateKey* key) const;
    /// When on, OK asks that question before it accepts a change.
    void SetConfirmMessage(bool on, CString text) { confirmation_ = {on, std::move(text)}; }
    /// Whether the conditions shown differ from those of the key.
    bool CheckModified() const;

    /// The index of a formula's radio button; −1 for a formula that has none.
    static int TransSikitypeToRadioID(FormulaType type) { return FormulaPanel::indexOf(type); }
    /// The formula of a radio button; None for an index that no button has.
    static FormulaType TransRadioIDToSikitype(int index) { return FormulaPanel::formulaAt(index); }
    /// Checks the radio button of a loading mode.
    void SetRadioQuake(LoadingMode mode) { panel_.setLoading(mode); }
    /// The loading mode that is checked.
    LoadingMode GetRadioQuake() const { return panel_.loading(); }
    /// Enables Kh and the planned safety factors that a loading mode uses.
    void ChangeEnabledKh(LoadingMode mode);
    /// Enables what goes with the formula chosen, as far as the host's two switches allow.
    void ChangeEnabledTansui();
    /// Has the caption of Chebotarioff's formula say whether pore water is considered.
    void SetCheboCaption();

    void OnOK() override;

private:
    enum PrFormula { kInNumerator, kInDenominator };

    void OnInitDialog() override;
    void OnBtnRefPr();
    void updateControls();
    SearchConditions appliedTo(const SearchConditions& conditions) const;

    FormulaPanel panel_{*this};
    CQ_Edit plannedFs_{*this, res::search_formula::kPlannedFs};
    CQ_Edit plannedFsSeismic_{*this, res::search_formula::kPlannedFsSeismic};
    RadioGroup prFormula_{*this,
                          {res::search_formula::kPrInNumerator, res::search_formula::kPrInDenominator}};
    CButton explainPr_{*this, res::search_formula::kExplainPr};

    const CRepeateKey* key_ = nullptr;
    Confirmation confirmation_;
};

}  // namespace oru
