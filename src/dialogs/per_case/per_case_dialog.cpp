#include "dialogs/per_case/per_case_dialog.h"

#include "methods/method_table.h"

namespace oru {

PerCaseDialog::PerCaseDialog(int templateId, CWnd* parent) : CDialog(templateId, parent, kEnterAdvancesToOk) {
    caseList_.onSelect = [this] { OnSelchangeCase(); };
    register_.onClick = [this] { OnRegister(); };
    clear_.onClick = [this] { OnClearValues(); };
}

void PerCaseDialog::SetData(const CPtrArray<CCase>* cases, const CConditionList* list,
                            const FormulaCodes& formula) {
    cases_ = cases ? *cases : CPtrArray<CCase>();
    conditions_ = list;
    formula_ = formula;
    current_ = nullptr;
}

void PerCaseDialog::OnInitDialog() {
    setCaption(CString(methodNameOf(formula_)) + "の設定");
    caseList_.setEntries({});
    for (const CCase* listed : cases_) caseList_.add(listed->GetCaseName());
    openCase(0);
}

void PerCaseDialog::openCase(int index) {
    caseList_.select(index);
    currentIndex_ = caseList_.selection();
    current_ = hasIndex(cases_, currentIndex_) ? cases_[currentIndex_] : nullptr;
    register_.setEnabled(current_ != nullptr);
    showCase(current_);
    edited_ = false;
}

void PerCaseDialog::OnSelchangeCase() {
    const int chosen = caseList_.selection();
    if (chosen == currentIndex_) return;
    // The question, and any refusal, is about the case that is being left.
    caseList_.select(currentIndex_);
    if (ConfirmSave()) openCase(chosen);
}

bool PerCaseDialog::OnRegister() {
    if (!current_ || !RegisterData(*current_)) return false;
    edited_ = false;
    return true;
}

void PerCaseDialog::OnClearValues() {
    clearControls();
    if (current_) registerCleared(*current_);
    edited_ = false;
}

bool PerCaseDialog::ConfirmSave() {
    if (!current_ || !isEdited()) return true;
    const CString question =
        format("ｹｰｽ \"%s\" への設定が登録されていません。\n登録しますか？", current_->GetCaseName());
    switch (showMessageBox({question, MessageBox::Icon::Exclamation, MessageBox::Buttons::YesNoCancel})) {
        case IDYES: return OnRegister();
        case IDNO: return true;
        default: return false;
    }
}

void PerCaseDialog::OnCancel() {
    if (ConfirmSave()) CDialog::OnCancel();
}

}  // namespace oru
