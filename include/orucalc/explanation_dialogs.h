#pragma once

// Modal dialogs that show a fixed explanation and do nothing but close.

#include "platform/windows/dialog.h"
#include "res/dialogs/explanations.h"

namespace oru {

template <int TemplateId>
class ExplanationDialog : public CDialog {
public:
    explicit ExplanationDialog(CWnd* parent = nullptr) : CDialog(TemplateId, parent) {}
};

/// The two formulas of the required restraining force.
using CRefPrDlg = ExplanationDialog<res::explanation::kRequiredForce>;
/// The anchor formulas.
using CRefAncCalcDlg = ExplanationDialog<res::explanation::kAnchorFormulas>;
/// Where to find the slip-circle search, coming from the residential-land calculation.
using CRefRepeatCalc1Dlg = ExplanationDialog<res::explanation::kCircleSearch>;
/// How to meet the residential-land standard with a fixed slip surface.
using CRefTakuchiCalc1Dlg = ExplanationDialog<res::explanation::kResidentialFixedSlip>;
/// How to meet it with a slip-circle search.
using CRefTakuchiCalc2Dlg = ExplanationDialog<res::explanation::kResidentialSearch>;
/// How to meet it with a search for a Newmark analysis.
using CRefTakuchiCalc3Dlg = ExplanationDialog<res::explanation::kResidentialNewmark>;
/// The two ways to give the depth of a tension crack.
using CRefCrackDlg = ExplanationDialog<res::explanation::kTensionCrack>;

}  // namespace oru
