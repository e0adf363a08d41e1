#pragma once

#include "platform/windows/dialog.h"
#include "platform/windows/spreadsheet.h"
#include "res/dialogs/back_analysis.h"
#include "res/strings.h"

namespace oru {

class CArcCase;
class CShapeArray;

/// The modal dialog that marks each stratum as of unknown strength, as one that no circle may pass, or
/// as neither. OK writes the marks into the arc case.
class CRepeatFumeiSouDlg : public CDialog {
public:
    explicit CRepeatFumeiSouDlg(CWnd* parent = nullptr);

    /// Borrows both; the arc case must not be null.
    void SetData(CArcCase* arcCase, const CShapeArray* strata);
    /// When on, OK asks whether the old results may go.
    void SetConfirm(bool on) { confirmation_.asks = on; }

    void OnOK() override;

private:
    void OnInitDialog() override { SetSpreadData(); }
    void SetSpreadData();
    void OnButtonClickedSpread(Cell cell);
    void shadeStrength(int row);

    bool isUnknown(int row) const { return sheet_.isChecked({res::unknown_strata::kUnknown, row}); }
    bool isNotPass(int row) const { return sheet_.isChecked({res::unknown_strata::kNotPass, row}); }
    /// Why the marks of a row cannot be calculated; empty when they can.
    CString objectionTo(int row) const;

    CSpreadSheet7 sheet_{*this, res::unknown_strata::kSheet};

    CArcCase* arcCase_ = nullptr;
    const CShapeArray* strata_ = nullptr;
    Confirmation confirmation_{false, res::kEraseResultsQuestion};
};

}  // namespace oru
