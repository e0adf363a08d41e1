/*
 * Opens the modal dialogs that edit per-case settings, one for the Janbu crack and one for the
 * impounding level. Each call packs the formula and its variant into one description, hands it
 * over with the cases and condition list before DoModal, and returns nothing about how the dialog
 * ended.
 */
#include "orucalc/calc_select_driver.h"

#include "dialogs/per_case/impounding_level_dialog.h"
#include "dialogs/per_case/janbu_crack_dialog.h"

namespace oru {

void CCalcSelectDriver::ShowJanbuDlg(CPtrArray<CCase>* cases, CConditionList* list, FormulaType formulaType,
                                     JanbuVariant janbuVariant, ShinJanbuVariant shinVariant) {
    CCalcJanbuDlg dialog;
    dialog.SetData(cases, list, {.type = formulaType, .janbu = janbuVariant, .shinJanbu = shinVariant});
    dialog.DoModal();
}

void CCalcSelectDriver::ShowTansuiDlg(CPtrArray<CCase>* cases, CConditionList* list, FormulaType formulaType,
                                      ImpoundingSubType impoundingSubType, int /*reserved*/) {
    CTansuiDlg dialog;
    dialog.SetData(cases, list, {.type = formulaType, .impounding = impoundingSubType});
    dialog.DoModal();
}

}  // namespace oru
