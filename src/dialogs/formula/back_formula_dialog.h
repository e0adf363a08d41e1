#pragma once

#include "orucalc/formula_panel.h"
#include "res/dialogs/formula_choice.h"
#include "res/strings.h"

namespace oru {

class CRepeateKey;

/// The modal dialog for the calculation conditions of a back analysis. It ends with IDOK only when they
/// have changed.
class CReverseSelectSikiDlg : public CDialog {
public:
    explicit CReverseSelectSikiDlg(CWnd* parent = nullptr);

    /// Shows the conditions of a key, which it borrows.
    void SetData(const CRepeateKey* key);
    /// Writes the conditions shown into a key.
    void GetData(CRepeateKey* key) const;
    /// When on, OK asks whether the old results may go.
    void SetConfirm(bool on) { confirmation_.asks = on; }

    void OnOK() override;

private:
    void OnInitDialog() override;
    void enableKh();
    bool CheckModified() const;

    FormulaPanel panel_{*this};
    CQ_Edit assumedFs_{*this, res::back_formula::kAssumedFs};

    const CRepeateKey* key_ = nullptr;
    Confirmation confirmation_{false, res::kEraseResultsQuestion};
};

}  // namespace oru
