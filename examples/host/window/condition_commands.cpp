/*
 * Performs the commands that edit the formula, the back analysis and the construction stages. They
 * report Input when the results no longer hold and Nothing when a dialog was cancelled or left its
 * values as they were. The formula commands leave their choice in the search's result key, from
 * which adoptConditions passes it to the section's case. Marks set by markUnknownStrata stay in
 * the arc case until backAnalyse reads them through UnknownStrata, so a formula and at least one
 * mark must precede a back analysis.
 */
#include "examples/host/window/condition_commands.h"

#include "model/cases/case_array.h"
#include "orucalc/base_case_dialog.h"
#include "orucalc/calc_select_reverse.h"
#include "orucalc/construction.h"
#include "orucalc/search_formula_dialog.h"
#include "orucalc/slip_name_dialog.h"
#include "orucalc/stage_slip_dialog.h"
#include "platform/base/scoped.h"
#include "res/strings.h"

namespace oru::host {
namespace {

/// Has the case and the display follow the conditions that a dialog has left in the key.
Change adoptConditions(Document& document) {
    CRepeateKey& key = document.search->arcCase().resultKey;
    key.SetParamToCase(&document.section.analysisCase);
    // Derived from the seismic value in the key, so this must run after the dialog has written
    // there.
    key.display.seismic = hasSeismic(key.GetQuake());
    return Change::Input;
}

/// Has the slices treat the strata that the arc case marks as unknown, until the end of the scope.
class UnknownStrata {
public:
    // Keeps pointers to the properties of the marked strata, so the strata must outlive this
    // object. The names are joined for display: a marked "Clay" and an unnamed third stratum give
    // "Clay, No. 3".
    UnknownStrata(const CArcCase& arcCase, const CShapeArray& strata) {
        for (int i = 0; i < strata.GetSize(); ++i) {
            if (!arcCase.GetGyaku(i)) continue;
            CStratumProp& soil = strata.at<CSpStratum>(i)->prop();
            soil.usesBackCalculatedStrength = true;
            soils_.push_back(&soil);
            names_ +=
                (names_.empty() ? "" : ", ") + (soil.name.empty() ? format("No. %d", i + 1) : soil.name);
        }
    }
    // A copy would clear the flags when it ended, while the original still needed them.
    UnknownStrata(const UnknownStrata&) = delete;
    UnknownStrata& operator=(const UnknownStrata&) = delete;
    ~UnknownStrata() {
        // Clears the flag rather than restoring an earlier value, and only on the strata that the
        // constructor marked.
        for (CStratumProp* soil : soils_) soil->usesBackCalculatedStrength = false;
    }

    const CString& names() const { return names_; }

private:
    CPtrArray<CStratumProp> soils_;
    CString names_;
};

}  // namespace

Change editFormula(Document& document) {
    CArcCase& arcCase = document.search->arcCase();
    CCalcSelectRepeatDlg dialog(document.window);
    dialog.SetData(&arcCase.resultKey);
    dialog.SetConfirmMessage(arcCase.IsArcCalcExist(), res::kEraseResultsQuestion);
    if (dialog.DoModal() != IDOK) return Change::Nothing;
    // Fetched only after an OK, so a cancel leaves the key as it was.
    dialog.GetData(&arcCase.resultKey);
    return adoptConditions(document);
}

Change editBackFormula(Document& document) {
    CArcCase& arcCase = document.search->arcCase();
    if (CCalcSelectReverse().SelectSikiDlgShow(&arcCase.resultKey, &arcCase) != IDOK) return Change::Nothing;
    return adoptConditions(document);
}

Change markUnknownStrata(Document& document) {
    CArcCase& arcCase = document.search->arcCase();
    CShapeArray* strata = document.section.ground().GetPolyArray();
    // The dialog writes its marks at every OK; only new ones outdate the results.
    const auto marks = [&] {
        // Pairs a stratum's unknown mark with its not-pass mark, so that a change in either one
        // counts as new input.
        std::vector<std::pair<bool, bool>> marked;
        for (int i = 0; i < strata->GetSize(); ++i)
            marked.emplace_back(arcCase.GetGyaku(i) != 0, arcCase.IsActive(SettingType::NotPassStratum, i));
        return marked;
    };
    const auto before = marks();
    if (CCalcSelectReverse().FumeiSouDlgShow(&arcCase, strata) != IDOK) return Change::Nothing;
    return marks() == before ? Change::Nothing : Change::Input;
}

Change backAnalyse(Document& document) {
    CArcCase& arcCase = document.search->arcCase();
    CShapeArray* strata = document.section.ground().GetPolyArray();
    // Built before the check because its names show whether a stratum is marked. If the command
    // declines, the destructor clears the flags again.
    const UnknownStrata unknown(arcCase, *strata);
    // Only the formulas on offer are linear in c and tan φ, as the graph assumes.
    if (unknown.names().empty() || FormulaPanel::indexOf(arcCase.resultKey.conditions.formula) < 0)
        return decline("Choose a formula and mark the unknown strata first.");

    // Both modes are set before the search and stay on while the graph dialog is open.
    const ScopedValue searchMode(arcCase.backAnalysis.on, true);
    const ScopedValue filterMode(arcCase.resultKey.backAnalysis, true);
    // A setting that cannot be searched answers null and leaves the earlier result.
    if (document.search->search() && document.search->searchedWhole()) {
        // Runs only after a search that gave a result and covered the whole range. The dialog
        // comes last, after the results have been serialised and c and φ calculated.
        arcCase.SerialResult(&arcCase.resultList);
        arcCase.CalcCFai();
        CCalcSelectReverse().CFaiDlgShow(&arcCase, strata, unknown.names());
    }
    // Reported even without a graph, since the arc case may now hold results found in
    // back-analysis mode.
    return Change::Input;
}

Change nameSlipFace(Document& document) {
    CSlideNameDlg dialog(document.window);
    dialog.SetData(document.section.analysisCase.slipFace(&document.section.conditions));
    // The answer is not needed: a new name leaves the results valid, so OK and cancel both report
    // Nothing.
    dialog.DoModal();
    return Change::Nothing;
}

Change chooseBaseCase(Document& document) {
    Section& section = document.section;
    CCaseArray cases;
    if (section.cut) {
        // One case for each earlier ground of the cut. The list and the stage data are declared
        // before the dialog, which keeps pointers to them, and so outlive it.
        for (const int ground : section.cut->earlierGrounds) cases.Add(caseOnGround(section, ground));
    }
    CConstructionData stages;
    stages.SetOruData(&section.analysisCase, &section.conditions, nullptr, nullptr);
    stages.m_nFlow = ANC_FLOW_CONSTRUCTION;

    CConstructionBaseCaseDlg dialog(document.window);
    dialog.m_pCaseArray = &cases;
    dialog.m_pConstruction = &stages;
    if (dialog.DoModal() != IDOK || !dialog.m_pSelectCase) return Change::Nothing;
    // A case is identified by the index of its active ground, which is what the cut stores as its
    // base.
    const int chosen = dialog.m_pSelectCase->GetActive(ShapeKind::Topograph);
    // Without a cut there was no case to choose.
    return std::exchange(required(section.cut, "cut").baseGround, chosen) == chosen ? Change::Nothing
                                                                                    : Change::Input;
}

Change editStageSlip(Document& document) {
    std::optional<CutPlan>& cut = document.section.cut;
    if (!cut) return decline("This section has no cut.");
    CSlidefaceCondAncDlg dialog(document.window);
    dialog.m_slipChoice = static_cast<int>(cut->slipChoice);
    dialog.item(res::stage_slip::kPassCutToe).setEnabled(false);  // the cut has a given surface, no search
    if (dialog.DoModal() != IDOK) return Change::Nothing;
    // The choice passes through the dialog as an int, so the dialog's numbering must match the
    // values of SlipChoice.
    const auto chosen = static_cast<SlipChoice>(dialog.m_slipChoice);
    // The exchange stores the new choice and yields the old one, so picking the same choice again
    // reports Nothing.
    return std::exchange(cut->slipChoice, chosen) == chosen ? Change::Nothing : Change::Input;
}

}  // namespace oru::host
