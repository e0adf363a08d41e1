/*
 * Opens the modal dialogs of the back analysis and returns how the user closed them. A missing
 * case or key reads as Cancel, with no dialog shown.
 */
#include "orucalc/calc_select_reverse.h"

#include "dialogs/back_analysis/strength_choice_dialog.h"
#include "dialogs/back_analysis/unknown_strata_dialog.h"
#include "dialogs/formula/back_formula_dialog.h"
#include "orucalc/arc_case.h"

namespace oru {

DialogResult CCalcSelectReverse::SelectSikiDlgShow(CRepeateKey* key, CArcCase* arcCase) const {
    if (!key || !arcCase) return IDCANCEL;
    CReverseSelectSikiDlg dialog;
    dialog.SetData(key);
    // Asks the dialog to confirm only where the case already has a result mesh.
    dialog.SetConfirm(arcCase->GetResultMesh() != nullptr);
    const DialogResult result = dialog.DoModal();
    // The key is written on OK alone, so after Cancel it holds what the caller passed.
    if (result == IDOK) dialog.GetData(key);
    return result;
}

DialogResult CCalcSelectReverse::FumeiSouDlgShow(CArcCase* arcCase, CShapeArray* strata) const {
    if (!arcCase) return IDCANCEL;
    CRepeatFumeiSouDlg dialog;
    dialog.SetData(arcCase, strata);
    dialog.SetConfirm(arcCase->GetResultMesh() != nullptr);
    return dialog.DoModal();
}

DialogResult CCalcSelectReverse::CFaiDlgShow(CArcCase* arcCase, CShapeArray* strata,
                                             CString strataName) const {
    if (!arcCase) return IDCANCEL;
    CRepeatCFaiDlg dialog;
    dialog.SetData(arcCase, strata, std::move(strataName));
    // Nothing is copied back here, since the dialog works directly on the arc case and undoes its
    // own changes on Cancel.
    return dialog.DoModal();
}

}  // namespace oru
