#pragma once

#include "model/cases/formula_codes.h"
#include "platform/base/arrays.h"

namespace oru {

class CCase;
class CConditionList;

/// Runs the modal dialogs that set, case by case, what a formula needs besides the section.
/// Whatever the user registers is written into the cases at once, and stays.
class CCalcSelectDriver {
public:
    virtual ~CCalcSelectDriver() = default;

    /// The crown crack or the wall of the collapse belt, for simplified Janbu or SHIN-Janbu.
    static void ShowJanbuDlg(CPtrArray<CCase>* cases, CConditionList* list, FormulaType formulaType,
                             JanbuVariant janbuVariant, ShinJanbuVariant shinVariant);
    /// The impounding water level. The list and the last argument play no part.
    static void ShowTansuiDlg(CPtrArray<CCase>* cases, CConditionList* list, FormulaType formulaType,
                              ImpoundingSubType impoundingSubType, int reserved = 0);
};

}  // namespace oru
