#pragma once

#include "orucalc/arc_case.h"
#include "platform/windows/dialog.h"
#include "res/dialogs/back_analysis.h"

namespace oru {

class CShapeArray;

/// The modal dialog that fixes c, φ or both, finds the rest from the results of a back analysis, and
/// registers the pair in the unknown strata. Every change goes into the arc case at once. Cancel takes
/// the changes back, but not a registration.
class CRepeatCFaiDlg : public CDialog {
public:
    explicit CRepeatCFaiDlg(CWnd* parent = nullptr);

    /// Borrows the arc case, which must not be null, and the strata; the name is that of the unknown ones.
    void SetData(CArcCase* arcCase, CShapeArray* strata, CString strataName);

    void OnOK() override;
    void OnCancel() override;

private:
    void OnInitDialog() override;
    void onEnterKey() override;

    void OnRadioFix();
    void OnKillFocusC();
    void OnKillFocusFai();
    void OnKillFocusTanFai();
    void OnButtonRegistCFai();

    void UpdateUI();
    void Recalc();
    void showValues();
    void DrawGraph(CDC& dc) const;
    bool confirmRegistration(const BackStrength& strength) const;

    BackAnalysis& analysis() const { return arcCase_->backAnalysis; }

    RadioGroup fixMode_{*this,
                        {res::strength_choice::kFixCohesion, res::strength_choice::kFixFriction,
                         res::strength_choice::kFixBoth}};
    CQ_Edit cohesion_{*this, res::strength_choice::kCohesion};
    CQ_Edit phi_{*this, res::strength_choice::kPhi};
    CQ_Edit tanPhi_{*this, res::strength_choice::kTanPhi};
    CButton register_{*this, res::strength_choice::kRegister};
    Canvas graph_{*this, res::strength_choice::kGraph};

    CArcCase* arcCase_ = nullptr;
    CShapeArray* strata_ = nullptr;
    CString strataName_;
    BackAnalysis backup_;
};

}  // namespace oru
