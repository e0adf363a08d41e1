/*
 * Edits a key's calculation conditions and its assumed Fs. SetData fills the controls and keeps
 * the pointer, OnOK compares the controls with that same key, and GetData writes them into a key,
 * so the key passed to SetData must stay alive while the dialog runs.
 */
#include "dialogs/formula/back_formula_dialog.h"

#include "orucalc/result_key.h"

namespace oru {

CReverseSelectSikiDlg::CReverseSelectSikiDlg(CWnd* parent)
    : CDialog(res::back_formula::kTemplate, parent, kEnterAdvancesToOk) {
    panel_.onChoice = [this] { enableKh(); };
}

void CReverseSelectSikiDlg::SetData(const CRepeateKey* key) {
    key_ = key;
    if (!key) return;
    panel_.show(key->conditions);
    assumedFs_.setValue(key->backAnalysisFs);
}

void CReverseSelectSikiDlg::GetData(CRepeateKey* key) const {
    if (!key) return;
    key->conditions = panel_.appliedTo(key->conditions);
    key->backAnalysisFs = assumedFs_.value();
}

bool CReverseSelectSikiDlg::CheckModified() const {
    // With no key there is nothing to compare against, which counts as modified.
    return !key_ || panel_.appliedTo(key_->conditions) != key_->conditions ||
           assumedFs_.value() != key_->backAnalysisFs;
}

void CReverseSelectSikiDlg::OnInitDialog() {
    panel_.applyRules();
    enableKh();
}

void CReverseSelectSikiDlg::enableKh() {
    setEnabled({res::formula::kKhLabel, res::formula::kKh}, panel_.loading() == LoadingMode::Seismic);
}

void CReverseSelectSikiDlg::OnOK() {
    if (panel_.checkEntries()) acceptIfChanged(CheckModified(), confirmation_);
}

}  // namespace oru
