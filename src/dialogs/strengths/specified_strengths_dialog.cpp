#include <limits>

#include "model/values/unit_captions.h"
#include "orucalc/strength_dialogs.h"

namespace oru {
namespace {

double unsetIfNegative(double value) {
    return value >= 0 ? value : kUndefined;
}

}  // namespace

SpecifiedStrengthEdits::SpecifiedStrengthEdits(CDialog& dialog, const res::specified_strength::Ids& ids)
    : dialog_(dialog), ids_(ids), cohesion_(dialog, ids.cohesion), frictionAngle_(dialog, ids.friction) {}

void SpecifiedStrengthEdits::setFormat(double least, double greatestCohesion) {
    cohesion_.setDecimals(CUnitFilter::ValidDigit(Quantity::Cohesion));
    cohesion_.setMinimum(least);
    cohesion_.setMaximum(greatestCohesion);
    frictionAngle_.setDecimals(CUnitFilter::ValidDigit(Quantity::FrictionAngle));
    frictionAngle_.setMinimum(least);
    frictionAngle_.setMaximum(greatestBelow(90, Quantity::FrictionAngle));
    dialog_.item(ids_.cohesionUnit).setText(cohesionUnitCaption());
}

double SpecifiedStrengthEdits::greatestBelow(double limit, Quantity quantity) {
    const int decimals = CUnitFilter::ValidDigit(quantity);
    return RoundValue(limit - std::pow(10.0, -decimals), decimals);
}

void SpecifiedStrengthEdits::setEnabled(bool enabled) {
    dialog_.setEnabled({ids_.group, ids_.cohesionName, ids_.cohesion, ids_.cohesionUnit, ids_.frictionName,
                        ids_.friction, ids_.frictionUnit},
                       enabled);
}

void SpecifiedStrengthEdits::show(const SCF& strength) {
    cohesion_.setValue(strength.cohesion);
    frictionAngle_.setValue(strength.frictionAngle);
}

SCF SpecifiedStrengthEdits::appliedTo(SCF strength) const {
    strength.cohesion = cohesion_.value();
    strength.frictionAngle = frictionAngle_.value();
    return strength;
}

CReserevedCFaiDlg::CReserevedCFaiDlg(CWnd* parent)
    : CDialog(res::specified_strength::kTemplate, parent, kEnterAdvancesToOk) {}

void CReserevedCFaiDlg::SetCF(const SCF* strengths) {
    if (strengths) values_ = {strengths[0], strengths[1]};
}

void CReserevedCFaiDlg::GetCF(SCF* strengths) const {
    if (!strengths) return;
    for (const int i : {0, 1}) {
        strengths[i].cohesion = values_[i].cohesion;
        strengths[i].frictionAngle = values_[i].frictionAngle;
    }
}

void CReserevedCFaiDlg::OnInitDialog() {
    constexpr double kGreatestCohesion = 9999.9;
    for (const int i : {0, 1}) {
        // A negative entry, however large, unsets the value.
        edits_[i].setFormat(std::numeric_limits<double>::lowest(), kGreatestCohesion);
        edits_[i].show(values_[i]);
    }
}

void CReserevedCFaiDlg::OnOK() {
    for (const int i : {0, 1}) {
        const SCF entered = edits_[i].appliedTo({});
        values_[i].cohesion = unsetIfNegative(entered.cohesion);
        values_[i].frictionAngle = unsetIfNegative(entered.frictionAngle);
    }
    CDialog::OnOK();
}

}  // namespace oru
