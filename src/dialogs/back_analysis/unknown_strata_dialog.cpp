/*
 * Lists the strata in a sheet with two check marks to a row, and holds the marks there until OnOK
 * writes them to the arc case. SetData must come before the dialog opens, because filling the
 * sheet reads the arc case at once. Sheet rows count from 1 and strata from 0, hence the row - 1
 * wherever the two meet.
 */
#include "dialogs/back_analysis/unknown_strata_dialog.h"

#include "dialogs/strata_sheet.h"
#include "model/shapes/shape_array.h"
#include "model/shapes/stratum.h"
#include "model/values/unit_captions.h"
#include "orucalc/arc_case.h"

namespace oru {
namespace {

using namespace res::unknown_strata;

constexpr COLORREF kUnusedGround = RGB(192, 192, 192);
constexpr COLORREF kUnusedText = RGB(128, 128, 128);

bool hasStrength(const CSpStratum& stratum) {
    return isvalids(stratum.prop().cohesion) && isvalids(stratum.prop().frictionAngle);
}

}  // namespace

CRepeatFumeiSouDlg::CRepeatFumeiSouDlg(CWnd* parent) : CDialog(kTemplate, parent) {
    sheet_.onCheck = [this](Cell cell) { OnButtonClickedSpread(cell); };
    // The callback names one cell, but a paste can cover several rows, so the shading is redone
    // for the whole sheet.
    sheet_.onChange = [this](Cell) {  // marks were pasted or deleted
        for (int row = 1; row <= sheet_.rowCount(); ++row) shadeStrength(row);
    };
}

void CRepeatFumeiSouDlg::SetData(CArcCase* arcCase, const CShapeArray* strata) {
    arcCase_ = arcCase;
    strata_ = strata;
}

void CRepeatFumeiSouDlg::SetSpreadData() {
    sheet_.setHeading(kCohesion, "C " + cohesionUnitCaption());
    showStrata(sheet_, strata_,
               {.colour = kColour, .name = kName, .cohesion = kCohesion, .frictionAngle = kFrictionAngle});
    for (int row = 1; row <= sheet_.rowCount(); ++row) {
        sheet_.setChecked({kUnknown, row}, arcCase_->GetGyaku(row - 1) != 0);
        sheet_.setChecked({kNotPass, row}, arcCase_->IsActive(SettingType::NotPassStratum, row - 1));
        shadeStrength(row);
    }
}

void CRepeatFumeiSouDlg::shadeStrength(int row) {
    const CellBlock strength{{kCohesion, row}, {kFrictionAngle, row}};
    sheet_.setBackColour(strength, isUnknown(row) ? kUnusedGround : kWhite);
    sheet_.setForeColour(strength, isUnknown(row) ? kUnusedText : kBlack);
}

void CRepeatFumeiSouDlg::OnButtonClickedSpread(Cell cell) {
    // Ticking unknown in row 3 clears not-pass in row 3, and the reverse. Clearing a mark leaves
    // the other one alone.
    const Cell otherMark{cell.column == kUnknown ? kNotPass : kUnknown, cell.row};
    if (sheet_.isChecked(cell)) sheet_.setChecked(otherMark, false);
    if (cell.column == kUnknown) shadeStrength(cell.row);
}

CString CRepeatFumeiSouDlg::objectionTo(int row) const {
    // Clicks keep the two marks apart, but pasted marks do not pass through the click handler and
    // can set both.
    if (isUnknown(row) && isNotPass(row)) return "逆算する層 が 不通過層 になっていると計算できません。";
    const CSpStratum* stratum = asStratum(strata_->GetAt(row - 1));
    // Strength is needed only where neither mark is set. A row that holds no stratum raises no
    // objection.
    if (!isUnknown(row) && !isNotPass(row) && stratum && !hasStrength(*stratum)) {
        return "逆算する層 以外で C、φが設定されていない層があります。";
    }
    return {};
}

void CRepeatFumeiSouDlg::OnOK() {
    // The whole sheet is checked, and the question answered, before the first write, so a refusal
    // leaves the arc case as it was.
    for (int row = 1; row <= sheet_.rowCount(); ++row) {
        if (const CString objection = objectionTo(row); !objection.empty()) {
            showMessageBox({objection});
            return;
        }
    }
    if (!confirmation_.granted()) return;
    for (int row = 1; row <= sheet_.rowCount(); ++row) {
        arcCase_->SetGyaku(row - 1, isUnknown(row));
        arcCase_->SetActive(SettingType::NotPassStratum, row - 1, isNotPass(row));
    }
    endDialog(IDOK);
}

}  // namespace oru
