/*
 * Lets the user give c, φ or both and shows the strength that the back analysis finds to go with
 * them. Each edit is written straight into the arc case's analysis, and Recalc then has the case
 * complete it, refreshes the fields and repaints the graph. The fields thus only mirror the
 * analysis, apart from the text being typed. SetData must come before the dialog is shown, as
 * nearly every method reaches through the arc case. Registration writes the pair into the strata
 * marked as unknown.
 */
#include "dialogs/back_analysis/strength_choice_dialog.h"

#include <algorithm>
#include <cmath>

#include "model/shapes/shape_array.h"
#include "model/shapes/stratum.h"
#include "model/values/unit_captions.h"
#include "orucalc/strength_graph.h"
#include "orucalc/trial_circle.h"

namespace oru {
namespace {

using namespace res::strength_choice;

constexpr COLORREF kGraphGround = RGB(192, 192, 192);

// An undefined angle stays undefined instead of yielding the tangent of a placeholder number;
// angleOf does the same the other way round.
double tangentOf(double phi) {
    return isvalids(phi) ? round(std::tan(toRadians(phi)), Quantity::TanFriction) : kUndefined;
}

double angleOf(double tanPhi) {
    return isvalids(tanPhi) ? round(toDegrees(std::atan(tanPhi)), Quantity::FrictionAngle) : kUndefined;
}

}  // namespace

CRepeatCFaiDlg::CRepeatCFaiDlg(CWnd* parent) : CDialog(kTemplate, parent, kEnterAdvancesToOk) {
    fixMode_.onClick = [this] { OnRadioFix(); };
    cohesion_.onEdited = [this] { OnKillFocusC(); };
    phi_.onEdited = [this] { OnKillFocusFai(); };
    tanPhi_.onEdited = [this] { OnKillFocusTanFai(); };
    register_.onClick = [this] { OnButtonRegistCFai(); };
    graph_.onPaint = [this](CDC& dc) { DrawGraph(dc); };
}

void CRepeatCFaiDlg::SetData(CArcCase* arcCase, CShapeArray* strata, CString strataName) {
    arcCase_ = arcCase;
    strata_ = strata;
    strataName_ = std::move(strataName);
    // Taken after arcCase_ is set, because analysis() reads through it. OnCancel puts this copy
    // back.
    backup_ = analysis();
}

void CRepeatCFaiDlg::OnInitDialog() {
    cohesion_.setDecimals(CUnitFilter::ValidDigit(Quantity::Cohesion));
    phi_.setDecimals(CUnitFilter::ValidDigit(Quantity::FrictionAngle));
    tanPhi_.setDecimals(CUnitFilter::ValidDigit(Quantity::TanFriction));
    item(kCohesionUnit).setText(cohesionUnitCaption());
    // The enum value serves as the button index, here and in OnRadioFix, so the order of the
    // buttons and that of FixMode must agree.
    fixMode_.select(static_cast<int>(analysis().fixMode));
    showValues();
    UpdateUI();
}

void CRepeatCFaiDlg::UpdateUI() {
    const FixMode mode = analysis().fixMode;
    // A field is locked when its value is to be found from the other one. With both given, all
    // fields stay open.
    setEnabled({kCohesionLabel, kCohesion, kCohesionUnit}, mode != FixMode::FrictionGiven);
    setEnabled({kPhiLabel, kPhi, kPhiUnit, kTanPhiLabel, kTanPhi}, mode != FixMode::CohesionGiven);
}

void CRepeatCFaiDlg::showValues() {
    const BackStrength& strength = analysis().given;
    cohesion_.setValue(strength.c);
    phi_.setValue(strength.phi);
    tanPhi_.setValue(strength.tanPhi);
    item(kMinFs).setText(CUnitFilter::ValidValStr(analysis().minFs, Quantity::SafetyFactor));
}

void CRepeatCFaiDlg::Recalc() {
    // The calculation comes first, as the fields and the graph both show what it leaves in the
    // analysis.
    arcCase_->CalcCFai();  // completes the given strength with the part that it finds
    showValues();
    graph_.invalidate();
}

void CRepeatCFaiDlg::DrawGraph(CDC& dc) const {
    dc.FillSolidRect(graph_.clientRect(), kGraphGround);
    // The undefined value is below all others, so the first trial replaces it. With no trials both
    // maxima stay undefined, and the graph then draws no axes.
    double maxC = kUndefined;
    double maxTanPhi = kUndefined;
    for (const CRepMeshPoint* trial : arcCase_->resultList) {
        maxC = std::max(maxC, trial->back.c0);
        maxTanPhi = std::max(maxTanPhi, trial->back.tanPhi0);
    }
    CRepeatCFaiGraph graph;
    graph.SetClientArea(&dc, graph_.clientRect(), maxTanPhi, maxC);
    graph.PaintFrame(&dc);
    graph.PaintData(&dc, arcCase_);
}

// The user

void CRepeatCFaiDlg::OnRadioFix() {
    // UpdateUI and Recalc both go by the stored mode, so it is set before them.
    analysis().fixMode = static_cast<FixMode>(fixMode_.selection());
    UpdateUI();
    Recalc();
}

void CRepeatCFaiDlg::OnKillFocusC() {
    analysis().given.c = cohesion_.value();
    Recalc();
}

void CRepeatCFaiDlg::OnKillFocusFai() {
    analysis().given.phi = phi_.value();
    // φ and tan φ are stored as a pair and must change together: 30° brings 0.577, and in
    // OnKillFocusTanFai 0.5 brings 26.6°, before rounding.
    analysis().given.tanPhi = tangentOf(phi_.value());
    Recalc();
}

void CRepeatCFaiDlg::OnKillFocusTanFai() {
    analysis().given.phi = angleOf(tanPhi_.value());
    analysis().given.tanPhi = tanPhi_.value();
    Recalc();
}

void CRepeatCFaiDlg::onEnterKey() {
    // Enter in one of these fields moves on to the register button instead of taking the dialog's
    // usual course.
    if (cohesion_.hasFocus() || phi_.hasFocus() || tanPhi_.hasFocus()) return register_.setFocus();
    CDialog::onEnterKey();
}

void CRepeatCFaiDlg::OnButtonRegistCFai() {
    if (strataName_.empty()) {
        showMessageBox({"逆算層が選択されていないため、C,φを登録できません。"});
        return;
    }
    Recalc();  // what the dialog opened with may stem from an earlier search
    // Copied after the recalculation, so the values checked, shown in the question and registered
    // are the same.
    const BackStrength strength = analysis().given;
    // With only one of the two given, the other comes from the search and stays undefined if that
    // found nothing.
    if (!isvalids(strength.c) || !isvalids(strength.phi)) {
        showMessageBox({"C,φが決定していないため登録できません。"});
        return;
    }
    if (!confirmRegistration(strength) || !strata_) return;
    for (int i = 0; i < strata_->GetSize(); ++i) {
        CSpStratum* stratum = strata_->at<CSpStratum>(i);
        // GetGyaku is asked by position, so the strata must be in the order that the arc case's
        // marks follow. Strata without the mark keep their values.
        if (!stratum || !arcCase_->GetGyaku(i)) continue;
        stratum->prop().cohesion = strength.c;
        stratum->prop().frictionAngle = strength.phi;
    }
}

bool CRepeatCFaiDlg::confirmRegistration(const BackStrength& strength) const {
    const CString question =
        format("%s に,　C = %s %s, φ = %s (°)　を登録します。よろしいですか？", strataName_,
               CUnitFilter::ValidValStr(strength.c, Quantity::Cohesion), plainCohesionUnit(),
               CUnitFilter::ValidValStr(strength.phi, Quantity::FrictionAngle));
    // Any answer but Yes leaves the strata as they are.
    return showMessageBox({question, MessageBox::Icon::None, MessageBox::Buttons::YesNo, "C,φの登録"}) ==
           IDYES;
}

void CRepeatCFaiDlg::OnOK() {
    // Reads all three fields once more, so the text of a field still being edited is taken too. No
    // recalculation follows.
    analysis().given = {cohesion_.value(), phi_.value(), tanPhi_.value()};
    endDialog(IDOK);
}

void CRepeatCFaiDlg::OnCancel() {
    analysis() = backup_;
    // Runs on the restored inputs, so that what the case derives from them matches them again.
    arcCase_->CalcCFai();
    endDialog(IDCANCEL);
}

}  // namespace oru
