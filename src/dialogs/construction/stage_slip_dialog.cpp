/*
 * Copies the slip choice and the cut-toe flag into the controls on opening, and back on OK.
 */
#include "orucalc/stage_slip_dialog.h"

namespace oru {

void CSlidefaceCondAncDlg::OnInitDialog() {
    choice_.select(m_slipChoice);
    passCutToe_.setChecked(m_bPassPointCutBottom);
}

void CSlidefaceCondAncDlg::OnOK() {
    m_slipChoice = choice_.selection();
    m_bPassPointCutBottom = passCutToe_.isChecked();
    endDialog(IDOK);
}

}  // namespace oru
