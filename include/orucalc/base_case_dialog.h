#pragma once

#include "platform/base/arrays.h"
#include "platform/windows/dialog.h"
#include "platform/windows/spreadsheet.h"
#include "res/dialogs/construction.h"

namespace oru {

class CCase;
class CCaseArray;
class CConstructionData;
class CShape;

/// The modal dialog that lists and previews the cases whose ground may be that of the plan case before its
/// cut or fill. It changes nothing: the host copies the case chosen into the construction model.
class CConstructionBaseCaseDlg : public CDialog {
public:
    explicit CConstructionBaseCaseDlg(CWnd* parent = nullptr);

    CCaseArray* m_pCaseArray = nullptr;            ///< The cases of the document; set by the host.
    CCase* m_pSelectCase = nullptr;                ///< The one that OK has chosen.
    CConstructionData* m_pConstruction = nullptr;  ///< The model, bound to the plan case; set by the host.

    /// Lists the candidates, by the rule for the plan case's kind.
    void ControlInitialize();
    /// Lists those for a fixed slip surface: they share the plan case's method and strength set.
    void ControlInitializeSitei();
    /// Lists those for a search: they use neither impounded water nor a Janbu method.
    void ControlInitializeRepeat();
    /// Whether two ground lines differ anywhere.
    static bool CheckCrossShape(const CShape* a, const CShape* b);
    /// Draws the section of a case over the whole of a window; for null, only a white panel.
    void DrawCase(CWnd* wnd, const CCase* analysisCase) const;

    void OnOK() override;

private:
    void OnInitDialog() override { ControlInitialize(); }

    const CCase* planCase() const;
    void list(const std::function<bool(const CCase&)>& suitsCalculation);
    void showCandidates();
    CCase* activeCandidate() const;

    CSpreadSheet7 sheet_{*this, res::base_case::kCases};
    Canvas preview_{*this, res::base_case::kPreview};
    CPtrArray<CCase> candidates_;  ///< one for each row
};

}  // namespace oru
