/*
 * Runs the dialogs for strengths, cracks and impounded water, and answers with a Change that tells
 * the window whether the present results still hold. Some commands find this by comparing the data
 * with a copy taken beforehand, others by the dialog's answer. Only the crack-depth dialog
 * outlives its command: beginCrackDepth leaves it open in the document, and endCrackDepth has to
 * follow once it closes.
 */
#include "examples/host/window/crack_commands.h"

#include "model/shapes/topograph.h"
#include "orucalc/calc_select_driver.h"
#include "orucalc/strength_dialogs.h"

namespace oru::host {
namespace {

/// Runs a dialog that registers values into the cases of a list; a section has only one.
template <class Show>
Change editCase(Section& section, Show show) {
    // The formula codes handed to the dialog come from this copy, so they stay as they were while
    // the dialog writes into the case itself.
    const CCase before = section.analysisCase;
    CPtrArray<CCase> cases{&section.analysisCase};
    show(&cases, before.formula);
    return section.analysisCase == before ? Change::Nothing : Change::Input;
}

}  // namespace

Change editSpecifiedStrengths(Document& document) {
    auto& strengths = document.section.conditions.specifiedStrengths;
    const auto before = strengths;
    CReserevedCFaiDlg dialog(document.window);
    dialog.SetCF(strengths.data());
    if (dialog.DoModal() == IDOK) dialog.GetCF(strengths.data());
    return strengths == before ? Change::Nothing : Change::Input;
}

Change editJanbuCrack(Document& document) {
    Section& section = document.section;
    if (!section.analysisCase.formula.isJanbuFamily())
        return decline("Only the Janbu methods have this crack.");
    return editCase(section, [&](CPtrArray<CCase>* cases, const FormulaCodes& formula) {
        CCalcSelectDriver::ShowJanbuDlg(cases, &section.conditions, formula.type, formula.janbu,
                                        formula.shinJanbu);
    });
}

Change editImpoundingLevel(Document& document) {
    Section& section = document.section;
    const FormulaType type = section.analysisCase.formula.type;
    if (type != FormulaType::Impounded && type != FormulaType::Chebotarioff)
        return decline("This method takes no impounded water.");
    return editCase(section, [&](CPtrArray<CCase>* cases, const FormulaCodes& formula) {
        CCalcSelectDriver::ShowTansuiDlg(cases, &section.conditions, formula.type, formula.impounding);
    });
}

Change editSlipStrength(Document& document) {
    // Only a search has an arc case: document.search is null for a given slip surface, so this
    // command must not be offered there.
    CArcCase& arcCase = document.search->arcCase();
    CRepeateStrengthDlg dialog(document.window);
    dialog.SetData(arcCase.strengthKey.slipStrength, &document.section.conditions);
    dialog.SetConfirmMessage(arcCase.IsArcCalcExist(), res::kEraseResultsQuestion);
    if (dialog.DoModal() != IDOK) return Change::Nothing;
    arcCase.strengthKey.slipStrength = dialog.GetType();
    return Change::Input;
}

Change editCrackFace(Document& document) {
    CArcCase& arcCase = document.search->arcCase();
    if (arcCase.hasFillCrack)
        return decline("The cracks in the fill take the place of this one; turn them off first.");
    CRepeateCrackDlg dialog(document.window);
    dialog.SetData(&arcCase.strengthKey, &document.section.ground(), &document.section.conditions, false);
    dialog.SetConfirmMessage(arcCase.IsArcCalcExist(), res::kEraseResultsQuestion);
    return ifAccepted(dialog.DoModal(), Change::Input);
}

Change beginCrackDepth(Document& document) {
    // The dialog's third choice stands for the switch, which stays on meanwhile so that the line is drawn.
    CArcCase& arcCase = document.search->arcCase();
    // If the switch was off, an old crack type is cleared first. A type still None at the end then
    // makes endCrackDepth turn the switch off again, whereas a switch that was on keeps its type.
    if (!std::exchange(arcCase.hasFillCrack, true)) arcCase.fillCrack.type = FillCrackType::None;

    auto& dialog = document.crackDepth = std::make_unique<CRepeatWeakStratumDlg>(document.window);
    dialog->m_nNoCrackOption = 1;
    dialog->SetData(&arcCase, document.section.ground().GetPolyArray());
    dialog->SetParentDlg(document.window, document.view);
    dialog->SetConfirmMessage(arcCase.IsArcCalcExist());
    dialog->show();
    return Change::Nothing;
}

Change endCrackDepth(Document& document, DialogResult result) {
    CArcCase& arcCase = document.search->arcCase();
    // Settles the switch from the type whatever the result, since beginCrackDepth turned it on
    // without asking.
    arcCase.hasFillCrack = arcCase.fillCrack.type != FillCrackType::None;
    // Taking the dialog out of the document ends the editing state, while the local pointer keeps
    // it alive until IsChanged has been asked.
    const auto dialog = std::move(document.crackDepth);
    return ifAccepted(result, dialog->IsChanged() ? Change::Input : Change::Nothing);
}

}  // namespace oru::host
