#include "dialogs/strengths/strength_choices.h"
#include "model/cases/condition_list.h"
#include "model/values/units.h"
#include "orucalc/strength_dialogs.h"

namespace oru {
namespace {

using namespace res::slip_strength;

constexpr StrengthChoices kChoices{StrengthType::Stratum};

CString describe(const SCF& strength) {
    return format(CUnitFilter::IsEnableSIUnit() ? "Ｃ=%s(kN/㎡) φ=%s(°)" : "Ｃ=%s(tf/㎡) φ=%s(°)",
                  CUnitFilter::ValidValStr(strength.cohesion, Quantity::Cohesion),
                  CUnitFilter::ValidValStr(strength.frictionAngle, Quantity::FrictionAngle));
}

}  // namespace

CRepeateStrengthDlg::CRepeateStrengthDlg(CWnd* parent) : CDialog(kTemplate, parent) {}

int CRepeateStrengthDlg::TransStrengthTypeToRadio(StrengthType type) {
    return kChoices.indexOf(type);
}

StrengthType CRepeateStrengthDlg::TransStrengthRadioToType(int choice) {
    return kChoices.typeAt(choice);
}

void CRepeateStrengthDlg::SetData(StrengthType type, const CConditionList* list) {
    conditions_ = list;
    initialChoice_ = TransStrengthTypeToRadio(type);
    choice_.select(initialChoice_);
}

void CRepeateStrengthDlg::OnInitDialog() {
    item(kNote).setText(m_bOnlyStratum ? m_strOnlyStratumNote : CString());
    item(kNote).setVisible(m_bOnlyStratum);
    UpdateStrengthCaption();
    changed_ = false;
}

void CRepeateStrengthDlg::UpdateStrengthCaption() {
    for (const auto& [index, labelId] : {std::pair(1, kSpecified1Values), std::pair(2, kSpecified2Values)}) {
        const SCF* strength = conditions_ ? conditions_->specifiedStrength(kChoices.typeAt(index)) : nullptr;
        const bool given = strength && (isvalids(strength->cohesion) || isvalids(strength->frictionAngle));
        choice_[index].setEnabled(given && !m_bOnlyStratum);
        item(labelId).setEnabled(!m_bOnlyStratum);
        item(labelId).setText(given ? describe(*strength) : CString());
    }
    if (m_bOnlyStratum) choice_.select(kChoices.indexOf(StrengthType::Stratum));
}

void CRepeateStrengthDlg::OnOK() {
    changed_ = CheckModified();
    acceptIfChanged(changed_, confirmation_);
}

}  // namespace oru
