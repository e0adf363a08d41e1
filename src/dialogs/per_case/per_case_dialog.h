#pragma once

#include "model/cases/case.h"
#include "platform/windows/dialog.h"
#include "res/dialogs/per_case.h"

namespace oru {

/// A modal dialog that edits one case of a list at a time. Only registering writes into the case, and
/// leaving a case with unregistered edits asks first. Closing undoes nothing.
class PerCaseDialog : public CDialog {
public:
    /// Borrows the cases and the list. The formula is the one being set up, whatever the cases' own.
    void SetData(const CPtrArray<CCase>* cases, const CConditionList* list, const FormulaCodes& formula);

    void OnCancel() override;

protected:
    PerCaseDialog(int templateId, CWnd* parent);

    void OnInitDialog() override;

    /// Fills the controls from a case; there is none when the list is empty.
    virtual void showCase(const CCase* shown) = 0;
    /// Writes the controls into the case, or says what is wrong with them and writes nothing.
    virtual bool RegisterData(CCase& target) = 0;
    /// Empties the controls.
    virtual void clearControls() = 0;
    /// Writes the emptied controls into the case.
    virtual void registerCleared(CCase& target) { RegisterData(target); }
    virtual bool isEdited() const { return edited_; }

    void noteEdit() { edited_ = true; }
    const CCase* currentCase() const { return current_; }
    const CConditionList* conditions() const { return conditions_; }
    const FormulaCodes& formula() const { return formula_; }

private:
    void OnSelchangeCase();
    bool OnRegister();
    void OnClearValues();
    /// Whether the current case may be left.
    bool ConfirmSave();
    void openCase(int index);

    DropDown caseList_{*this, res::per_case::kCases};
    CButton register_{*this, res::per_case::kRegister};
    CButton clear_{*this, res::per_case::kClear};

    CPtrArray<CCase> cases_;
    const CConditionList* conditions_ = nullptr;
    FormulaCodes formula_;
    int currentIndex_ = DropDown::kNone;
    CCase* current_ = nullptr;
    bool edited_ = false;
};

}  // namespace oru
