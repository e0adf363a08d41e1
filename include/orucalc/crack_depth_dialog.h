#pragma once

#include "orucalc/point_grid.h"
#include "orucalc/strength_key.h"
#include "platform/windows/dialog.h"
#include "res/dialogs/crack_depth.h"
#include "res/strings.h"

namespace oru {

class CShapeArray;

/// Sets how deep the tension cracks in a fill reach: to a line, to one depth, or not at all. Modal or
/// modeless. The method and the line go into the arc case at once, so that the view shows them, and Cancel
/// puts them back.
class CRepeatWeakStratumDlg : public CDialog {
public:
    explicit CRepeatWeakStratumDlg(CWnd* parent = nullptr);

    /// While this is −1 the choice "no cracks" is not offered, and a case that has it gets the depth line.
    int m_nNoCrackOption = -1;

    /// Borrows the arc case, without which the dialog does not open, and the strata to choose a soil from.
    void SetData(CArcCase* arcCase, const CShapeArray* strata);
    /// Borrows the window that gets WM_CLOSE_WEAKSTRATUM_DLG and the view to redraw; either may be null.
    void SetParentDlg(CWnd* parent, CWnd* view);
    /// When on, OK asks before it accepts a change.
    void SetConfirmMessage(bool on) { confirmation_.asks = on; }
    /// Whether the last OK found a change.
    bool IsChanged() const { return changed_; }

    /// A click in the view (m): enters the active vertex of the depth line, while that is being edited.
    void SetShapeMousePoint(CDPoint point);

    /// Checks the radio button of a method.
    void SetRdoType(FillCrackType type) { method_.select(static_cast<int>(type)); }
    /// The checked method; the depth line when none is.
    FillCrackType GetRdoType() const { return static_cast<FillCrackType>(std::max(method_.selection(), 0)); }
    /// Fills every control from the arc case and the strata.
    void SetSpreadData();
    /// Enables and colours the controls that a method uses.
    void SetControlData(FillCrackType type);
    /// Gives a shape the vertices of the sheet; a row that lacks a coordinate is skipped.
    void GetEditCrackLine(CShape* line) const;

    void OnOK() override;
    void OnCancel() override;

private:
    void OnInitDialog() override { beginEditing(); }
    void OnShowWindow(bool shown) override;
    void beginEditing();
    void finish(DialogResult result);

    void OnRadioWeak();
    void OnButtonValueReturn();
    void OnContextMenu(CPoint at);
    void rebuildLine();
    bool editsLine() const { return editing_ && GetRdoType() == FillCrackType::DepthLine; }

    RadioGroup method_{*this,
                       {res::crack_depth::kByLine, res::crack_depth::kByDepth, res::crack_depth::kNoCrack}};
    PointGrid lineSheet_{*this, res::crack_depth::kDepthLine};
    CQ_Edit depth_{*this, res::crack_depth::kDepth};
    CButton substitute_{*this, res::crack_depth::kSubstitute};
    CSpreadSheet7 strataSheet_{*this, res::crack_depth::kStrata};
    CButton help_{*this, res::crack_depth::kHelp};

    CArcCase* arcCase_ = nullptr;
    const CShapeArray* strata_ = nullptr;
    CWnd* listener_ = nullptr;
    CWnd* view_ = nullptr;
    Confirmation confirmation_{false, res::kEraseResultsQuestion};

    CRepWeakCrackKey backup_;
    CShape backupAsShown_;  ///< its line, cut to the sheet's decimals
    bool editing_ = false;
    bool changed_ = false;
};

}  // namespace oru
