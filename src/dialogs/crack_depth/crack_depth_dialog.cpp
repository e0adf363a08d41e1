/*
 * Edits the crack setting of an arc case: its type, a uniform depth or a line of points.
 * beginEditing takes a backup and fills the controls; from then on, changes of type and line go
 * straight into the case so that the view can show them. OnOK settles the values after a
 * confirmation, and OnCancel restores type and line from the backup. editing_ is true just for
 * that span and keeps the handlers from writing outside it. SetData must come before the dialog is
 * shown.
 */
#include "orucalc/crack_depth_dialog.h"

#include "dialogs/strata_sheet.h"
#include "model/shapes/shape_array.h"
#include "model/shapes/stratum.h"
#include "model/values/unit_captions.h"
#include "orucalc/arc_case.h"
#include "orucalc/explanation_dialogs.h"
#include "orucalc/host_messages.h"
#include "platform/windows/desktop.h"
#include "res/menus.h"

namespace oru {
namespace {

using namespace res::crack_depth;

constexpr COLORREF kUnusedColour = RGB(224, 224, 224);
constexpr COLORREF kSoilColour = RGB(255, 255, 207);

/// The depth at which Rankine's active pressure is zero: Zt = 2c/γt · tan(45° + φ/2).
std::optional<double> tensionDepthOf(const CStratumProp& soil) {
    // Written as a negated comparison, the weight test also refuses NaN, besides zero and negative
    // weights that would spoil the division.
    if (!isvalids(soil.cohesion) || !isvalids(soil.frictionAngle) || !(soil.wetUnitWeight > 0)) return {};
    // With c = 10, φ = 0 and γt = 20 this is 2 · 10 / 20 · tan 45° = 1.
    return 2 * soil.cohesion / soil.wetUnitWeight * std::tan(toRadians(45 + soil.frictionAngle / 2));
}

}  // namespace

CRepeatWeakStratumDlg::CRepeatWeakStratumDlg(CWnd* parent) : CDialog(kTemplate, parent) {
    method_.onClick = [this] { OnRadioWeak(); };
    substitute_.onClick = [this] { OnButtonValueReturn(); };
    help_.onClick = [this] { CRefCrackDlg(this).DoModal(); };
    lineSheet_.onChange = [this](Cell) { rebuildLine(); };
    lineSheet_.onContextMenu = [this](CPoint at) { OnContextMenu(at); };
}

void CRepeatWeakStratumDlg::SetData(CArcCase* arcCase, const CShapeArray* strata) {
    arcCase_ = arcCase;
    strata_ = strata;
}

// The parent is told of the closing and the view is repainted on edits; either may be null.
void CRepeatWeakStratumDlg::SetParentDlg(CWnd* parent, CWnd* view) {
    listener_ = parent;
    view_ = view;
}

// Opening

void CRepeatWeakStratumDlg::OnShowWindow(bool shown) {
    // Shown again after OK or Cancel, it must not go back to what the case held the time before.
    if (shown && !editing_) beginEditing();
}

void CRepeatWeakStratumDlg::beginEditing() {
    if (!arcCase_) return endDialog(IDCANCEL);
    // The backup comes before the type can be forced to a depth line below, so Cancel brings None
    // back and OnOK counts the forced type as a change.
    backup_.SetData(arcCase_);
    const bool offersNoCrack = m_nNoCrackOption != -1;
    item(kNoCrack).setVisible(offersNoCrack);
    FillCrackType& type = arcCase_->fillCrack.type;
    if (!offersNoCrack && type == FillCrackType::None) type = FillCrackType::DepthLine;

    SetSpreadData();
    SetControlData(type);
    // Read back from the sheet, so it carries the same rounding as what OnOK reads later.
    backupAsShown_ = lineSheet_.points();
    // Set last, so that change callbacks raised while the sheets are being filled write nothing to
    // the case.
    editing_ = true;
}

void CRepeatWeakStratumDlg::SetSpreadData() {
    strataSheet_.setHeading(kCohesionColumn, "C\n" + cohesionUnitCaption());
    strataSheet_.setHeading(kWeightColumn, "γt\n" + unitWeightCaption());
    showStrata(strataSheet_, strata_,
               {kColourColumn, kNameColumn, kCohesionColumn, kFrictionColumn, kWeightColumn});
    if (!arcCase_) return;
    // With 4 rows, an index of 4 or more is dropped to -1.
    if (arcCase_->GetWeakSoil() >= strataSheet_.rowCount()) arcCase_->SetWeakSoil(-1);

    const CRepWeakCrackKey& crack = arcCase_->fillCrack;
    depth_.setValue(crack.uniformDepth);
    SetRdoType(crack.type);
    lineSheet_.setPoints(crack.depthLine);
}

void CRepeatWeakStratumDlg::SetControlData(FillCrackType type) {
    // With the type None both flags are false, and both groups of controls are greyed.
    const bool byLine = type == FillCrackType::DepthLine;
    const bool byDepth = type == FillCrackType::UniformDepth;
    setEnabled({kDepthName, kDepth, kDepthUnit, kFormulaGroup, kFormula, kSubstitute, kFormulaNote}, byDepth);
    lineSheet_.setEnabled(byLine);
    lineSheet_.setBackColour(lineSheet_.allCells(), byLine ? kWhite : kUnusedColour);
    strataSheet_.setBackColour({{kNameColumn, 1}, strataSheet_.allCells().last},
                               byDepth ? kSoilColour : kUnusedColour);
}

// Editing

void CRepeatWeakStratumDlg::OnRadioWeak() {
    if (!editing_) return;
    SetControlData(GetRdoType());
    arcCase_->fillCrack.type = GetRdoType();
    if (view_) view_->invalidate();
}

void CRepeatWeakStratumDlg::OnButtonValueReturn() {
    // The active row supplies the soil. If its values yield no depth, the field stays as it is.
    const CSpStratum* stratum =
        strata_ ? asStratum(strata_->GetAt(strataSheet_.activeCell().row - 1)) : nullptr;
    if (!stratum) {
        showMessageBox({.text = "盛土層を選択してください。", .caption = "クラックの深さ代入"});
    } else if (const auto depth = tensionDepthOf(stratum->prop())) {
        depth_.offer(*depth);  // a depth beyond the field's range is refused as a typed one is
    }
}

void CRepeatWeakStratumDlg::OnContextMenu(CPoint at) {
    namespace menu = res::crack_line_menu;
    if (!editsLine()) return;
    const Watch alive(*this);
    const int command = chooseFromMenu(menu::kMenu, at);
    // The dialog can be destroyed while the menu is open, so its sheet must not be touched before
    // this test.
    if (!alive) return;
    switch (command) {
        // Copying leaves the line unchanged and returns; cutting and pasting go on to rebuild it.
        case menu::kCopy: return lineSheet_.copy();
        case menu::kCut: lineSheet_.cut(); break;
        case menu::kPaste: lineSheet_.paste(); break;
        default: return;
    }
    rebuildLine();
}

void CRepeatWeakStratumDlg::SetShapeMousePoint(CDPoint point) {
    const int row = lineSheet_.activeCell().row;
    if (!editsLine() || row < 1) return;
    // enterPoint moves the active cell down a row, so points picked one after another fill
    // successive rows.
    lineSheet_.enterPoint(row, point);
    rebuildLine();
}

void CRepeatWeakStratumDlg::GetEditCrackLine(CShape* line) const {
    if (line) line->CopyPoints(lineSheet_.points());
}

void CRepeatWeakStratumDlg::rebuildLine() {
    if (!editing_) return;
    // The case gets the line before the view is invalidated, so the repaint finds the new points.
    GetEditCrackLine(&arcCase_->fillCrack.depthLine);
    if (view_) view_->invalidate();
}

// Closing

void CRepeatWeakStratumDlg::OnOK() {
    if (!editing_) return endDialog(IDCANCEL);
    const FillCrackType type = GetRdoType();
    // A uniform depth that is not given would leave the search without a crack, and say nothing.
    if (type == FillCrackType::UniformDepth && !depth_.require()) return;
    // Merely being shown must not round the line, and so cost the user the results.
    const CShape entered = lineSheet_.points();
    // If the sheet still reads as it did at the start, the stored line is used. With two decimals
    // shown, an untouched 1.234 reads 1.23 on both sides and stays 1.234.
    const CShape& line = entered.IsSamePoints(backupAsShown_) ? backup_.depthLine : entered;

    CRepWeakCrackKey& crack = arcCase_->fillCrack;
    // Type and line have been written to the case during editing, so they are compared with the
    // backup. The depth is written only below, so the case still holds the old one. A weak soil
    // still set counts as a change, because OK clears it.
    changed_ = arcCase_->GetWeakSoil() != -1 || type != backup_.type ||
               (type == FillCrackType::UniformDepth && depth_.value() != crack.uniformDepth) ||
               !line.IsSameShape(backup_.depthLine);
    const Watch alive(*this);
    // The question is put only if something changed, and alive is read after the answer because
    // the dialog may go meanwhile. On a refusal the dialog stays open with the edits in place.
    if (changed_ && !(confirmation_.granted() && alive)) return;

    arcCase_->SetWeakSoil(-1);
    crack.type = type;
    crack.uniformDepth = depth_.value();
    crack.depthLine.CopyPoints(line);
    finish(IDOK);
}

void CRepeatWeakStratumDlg::OnCancel() {
    // The depth needs no restoring, since only OnOK writes it to the case.
    if (editing_) {
        arcCase_->fillCrack.type = backup_.type;
        arcCase_->fillCrack.depthLine.CopyPoints(backup_.depthLine);
    }
    finish(IDCANCEL);
}

void CRepeatWeakStratumDlg::finish(DialogResult result) {
    // Cleared first, so late callbacks cannot write to the case and the next showing starts with a
    // new backup. The listener is told last, after the dialog has ended.
    editing_ = false;
    endDialog(result);
    if (listener_) listener_->receive({WM_CLOSE_WEAKSTRATUM_DLG, result});
}

}  // namespace oru
