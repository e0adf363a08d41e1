#include <array>

#include "dialogs/strengths/strength_choices.h"
#include "model/cases/condition_list.h"
#include "orucalc/strength_dialogs.h"

namespace oru {
namespace {

using namespace res::crack_face;

constexpr StrengthChoices kChoices{StrengthType::StratumFriction};
constexpr int kStratumChoice = 0;

/// The radio button of the first (0) or the second (1) specified strength.
constexpr int choiceOf(int specified) {
    return specified + 1;
}

bool refuse(CString reason) {
    showMessageBox({std::move(reason), MessageBox::Icon::None});
    return false;
}

}  // namespace

CRepeateCrackDlg::CRepeateCrackDlg(CWnd* parent) : CDialog(kTemplate, parent, kEnterAdvances) {
    useCrack_.onClick = [this] { OnUseCrack(); };
    choice_.onClick = [this] { EnableStrength(); };
    x_.onEdited = [this] { SetEditY(); };
}

int CRepeateCrackDlg::TransStrengthTypeToRadio(StrengthType type) {
    return kChoices.indexOf(type);
}

StrengthType CRepeateCrackDlg::TransStrengthRadioToType(int choice) {
    return kChoices.typeAt(choice);
}

void CRepeateCrackDlg::SetData(CRepStrengthKey* key, const CShape* ground, CConditionList* list,
                               bool noStratumValue) {
    key_ = key;
    ground_ = ground;
    conditions_ = list;
    noStratumValue_ = noStratumValue;
    backup_ = key ? *key : CRepStrengthKey();
    choice_.select(TransStrengthTypeToRadio(backup_.crackStrength));
    useCrack_.setChecked(backup_.hasCrack);
}

void CRepeateCrackDlg::OnInitDialog() {
    UpdateStrength();
    x_.setValue(backup_.crackX);
    inclination_.setValue(backup_.crackInclination);
    length_.setValue(backup_.crackLength);
    if (noStratumValue_ && choice_.selection() == kStratumChoice) choice_.select(choiceOf(0));
    OnUseCrack();
    SetEditY();
}

SCF CRepeateCrackDlg::storedStrength(int specified) const {
    return conditions_ ? conditions_->specifiedStrengths[specified] : SCF();
}

void CRepeateCrackDlg::UpdateStrength() {
    for (const int i : {0, 1}) {
        strengths_[i].setFormat(0, SpecifiedStrengthEdits::greatestBelow(1000, Quantity::Cohesion));
        strengths_[i].show(storedStrength(i));
    }
}

void CRepeateCrackDlg::SetEditY() {
    const double y = ground_ && isvalids(x_.value()) ? ground_->GetY(x_.value()) : kUndefined;
    item(kY).setText(CUnitFilter::ValidValStr(y, Quantity::Y));
}

void CRepeateCrackDlg::OnUseCrack() {
    EnableCrack();
    EnableStrength();
}

void CRepeateCrackDlg::EnableCrack() {
    const bool on = useCrack_.isChecked();
    for (int id = kPositionGroup; id <= kLastPositionCaption; ++id) item(id).setEnabled(on);
    setEnabled({kX, kY, kInclination, kLength, kStrengthGroup, kNote}, on);
    choice_.setEnabled(on);
    choice_[kStratumChoice].setEnabled(on && !noStratumValue_);
}

void CRepeateCrackDlg::EnableStrength() {
    for (const int i : {0, 1})
        strengths_[i].setEnabled(useCrack_.isChecked() && choice_.selection() == choiceOf(i));
}

CRepStrengthKey CRepeateCrackDlg::appliedTo(CRepStrengthKey key) const {
    key.hasCrack = useCrack_.isChecked();
    key.crackX = x_.value();
    key.crackInclination = inclination_.value();
    key.crackLength = length_.value();
    key.crackStrength = TransStrengthRadioToType(choice_.selection());
    return key;
}

bool CRepeateCrackDlg::CheckModified() const {
    const auto differs = [this](int i) {
        return strengths_[i].appliedTo(storedStrength(i)) != storedStrength(i);
    };
    return appliedTo(backup_) != backup_ || differs(0) || differs(1);
}

bool CRepeateCrackDlg::checkEntries() {
    if (choice_.selection() == RadioGroup::kNone) return refuse("亀裂面の強度を選択してください。");
    if (!useCrack_.isChecked()) return true;
    constexpr std::array kMissing{"指定強度 1 を入力してください。", "指定強度 2 を入力してください。"};
    for (const int i : {0, 1}) {
        if (choice_.selection() == choiceOf(i) && !strengths_[i].appliedTo({}).isDefined())
            return refuse(kMissing[i]);
    }
    // The search would run without the crack, or with one in an arbitrary direction.
    for (CQ_Edit* edit : {&x_, &inclination_, &length_}) {
        if (isvalids(edit->value())) continue;
        edit->setFocus();
        return refuse("亀裂面位置を入力してください。");
    }
    return true;
}

void CRepeateCrackDlg::store() const {
    if (key_) *key_ = appliedTo(*key_);
    if (!conditions_) return;
    for (const int i : {0, 1})
        conditions_->specifiedStrengths[i] = strengths_[i].appliedTo(storedStrength(i));
}

void CRepeateCrackDlg::OnOK() {
    if (checkEntries()) acceptIfChanged(CheckModified(), confirmation_, [this] { store(); });
}

}  // namespace oru
