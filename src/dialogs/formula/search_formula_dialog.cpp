/*
 * Edits the conditions of a repeated calculation: the shared panel plus the planned Fs for each
 * loading and the place of Pr in the formula. SetData borrows the key, which OnOK later compares
 * with the controls, and GetData writes the result out. A choice in the panel leads to
 * updateControls, which lays this dialog's own restrictions over the panel's rules.
 */
#include "orucalc/search_formula_dialog.h"

#include "orucalc/explanation_dialogs.h"
#include "orucalc/result_key.h"

namespace oru {

using namespace res::formula;
using namespace res::search_formula;

CCalcSelectRepeatDlg::CCalcSelectRepeatDlg(CWnd* parent) : CDialog(kTemplate, parent, kEnterAdvancesToOk) {
    panel_.onChoice = [this] { updateControls(); };
    explainPr_.onClick = [this] { OnBtnRefPr(); };
}

void CCalcSelectRepeatDlg::SetData(const CRepeateKey* key) {
    key_ = key;
    if (!key) return;
    const SearchConditions& conditions = key->conditions;
    panel_.show(conditions);
    plannedFs_.setValue(conditions.plannedFs);
    plannedFsSeismic_.setValue(conditions.plannedFsSeismic);
    prFormula_.select(conditions.prInDenominator ? kInDenominator : kInNumerator);
}

void CCalcSelectRepeatDlg::GetData(CRepeateKey* key) const {
    if (key) key->conditions = appliedTo(key->conditions);
}

SearchConditions CCalcSelectRepeatDlg::appliedTo(const SearchConditions& conditions) const {
    // Starting from the conditions passed in keeps the fields that no control shows, so
    // CheckModified does not take them for changes.
    SearchConditions result = panel_.appliedTo(conditions);
    result.plannedFs = plannedFs_.value();
    result.plannedFsSeismic = plannedFsSeismic_.value();
    result.prInDenominator = prFormula_.selection() == kInDenominator;
    return result;
}

bool CCalcSelectRepeatDlg::CheckModified() const {
    return !key_ || appliedTo(key_->conditions) != key_->conditions;
}

void CCalcSelectRepeatDlg::OnInitDialog() {
    setVisible({kChebotarioff, kImpounded, kLevelLabel, kLevel, kLevelUnit}, !m_bNormalLoadOnly);
    SetRadioQuake(GetRadioQuake());  // normal loading, when the key names none
    updateControls();
    (plannedFs_.isEnabled() ? plannedFs_ : plannedFsSeismic_).setFocus();
}

void CCalcSelectRepeatDlg::updateControls() {
    // This comes first because it may force normal loading; the mode read for the next call has to
    // be the resulting one.
    ChangeEnabledTansui();
    ChangeEnabledKh(GetRadioQuake());
}

void CCalcSelectRepeatDlg::ChangeEnabledKh(LoadingMode mode) {
    setEnabled({kPlannedFs, kNormalLabel}, hasNormal(mode));
    setEnabled({kPlannedFsSeismic, kSeismicLabel, kKhLabel, kKh}, hasSeismic(mode));
}

void CCalcSelectRepeatDlg::ChangeEnabledTansui() {
    panel_.applyRules();
    if (m_bNormalLoadOnly) SetRadioQuake(LoadingMode::Normal);
    setEnabled({kBothLoadings}, !m_bNormalLoadOnly);
    // This is the other half of a mutual exclusion: the panel disables Chebotarioff under seismic
    // loading alone, and here Chebotarioff disables that loading.
    setEnabled({kSeismicLoading}, !m_bNormalLoadOnly && !panel_.isChebotarioff());
    // This has to follow applyRules, which enables these same controls again according to the
    // formula and loading.
    if (m_bDisablePoreChoice) setEnabled({kIgnorePoreWater, kConsiderPoreWater, kChebotarioff}, false);
}

void CCalcSelectRepeatDlg::SetCheboCaption() {
    item(kChebotarioff)
        .setText(panel_.considersPoreWater() ? "チェボタリオフ法（港湾式）に間隙水圧を考慮した式"
                                             : "チェボタリオフ法（港湾式）");
}

void CCalcSelectRepeatDlg::OnBtnRefPr() {
    CRefPrDlg(this).DoModal();
}

void CCalcSelectRepeatDlg::OnOK() {
    if (!panel_.checkEntries()) return;
    // A negative Kh counts as not entered, while zero is accepted. It matters only when the
    // loading includes the seismic case; returning here leaves the dialog open.
    if (hasSeismic(GetRadioQuake()) && panel_.kh() < 0) {
        showMessageBox({"水平震度係数 Kh が入力されていません。"});
        return;
    }
    acceptIfChanged(CheckModified(), confirmation_);
}

}  // namespace oru
