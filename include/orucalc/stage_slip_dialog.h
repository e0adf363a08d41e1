#pragma once

#include "platform/windows/dialog.h"
#include "res/dialogs/construction.h"

namespace oru {

/// The modal dialog for the slip surfaces of a design by construction stages. The host sets its two
/// members before DoModal and reads them after IDOK.
class CSlidefaceCondAncDlg : public CDialog {
public:
    explicit CSlidefaceCondAncDlg(CWnd* parent = nullptr)
        : CDialog(res::stage_slip::kTemplate, parent, kEnterAdvancesToOk) {}

    /// Which of a stage's slip surfaces counts: 0 the least safe, 1 the uppermost, 2 the lowermost; −1 none.
    int m_slipChoice = 0;
    /// The pass point of a search moves to the bottom of the cut.
    bool m_bPassPointCutBottom = false;

    void OnOK() override;

private:
    void OnInitDialog() override;

    RadioGroup choice_{
        *this, {res::stage_slip::kLeastSafe, res::stage_slip::kUppermost, res::stage_slip::kLowermost}};
    CheckBox passCutToe_{*this, res::stage_slip::kPassCutToe};
};

}  // namespace oru
