/*
 * Edits one crack line per case, either the crown crack or the wall of a collapse belt, together
 * with the extra values the chosen formula needs. showCase builds a CrackDraft from the case; each
 * edit of the crack goes into the draft, and showCrack copies the draft back to the fields and
 * repaints the preview. RegisterData checks the entries and only then stores them in the case,
 * taking the crack from the draft and the other values from their controls.
 */
#include "dialogs/per_case/janbu_crack_dialog.h"

#include "dialogs/strengths/strength_choices.h"
#include "model/cases/condition_list.h"
#include "model/values/unit_captions.h"

namespace oru {
namespace {

using namespace res::janbu_crack;

constexpr StrengthChoices kFaceStrengths{StrengthType::CaseSet};
constexpr double kSteepestAngle = 89;  // degrees

/// What the dialog calls the line that it edits.
struct Wording {
    const char* name;
    const char* legend;
    const char* considered;
};
constexpr Wording kCrownWording{"冠頭部亀裂", "ピンク：冠頭部亀裂", "冠頭部亀裂を考慮する"};
constexpr Wording kWallWording{"陥没帯下流壁", "ピンク：陥没帯下流壁", "陥没帯下流壁を考慮する"};

CString describe(const SCF* strength) {
    if (!strength || !strength->isDefined()) return " ";
    return format("C = %s, φ = %s", CUnitFilter::ValidValStr(strength->cohesion, Quantity::Cohesion),
                  CUnitFilter::ValidValStr(strength->frictionAngle, Quantity::FrictionAngle));
}

const SCF* specifiedStrength(const CConditionList* list, StrengthType type) {
    return list ? list->specifiedStrength(type) : nullptr;
}

}  // namespace

CCalcJanbuDlg::CCalcJanbuDlg(CWnd* parent) : PerCaseDialog(kTemplate, parent) {
    // The preview paints whatever the draft holds at that moment, so a change to the draft becomes
    // visible once showCrack invalidates the canvas.
    preview_.onPaint = [this](CDC& dc) { draft_.DrawPreview(dc, preview_.clientRect()); };
    groundX_.onChange = [this] { OnChangeGroundX(); };
    angle_.onChange = [this] { OnChangeAngle(); };
    slipX_.onChange = [this] { OnChangeSlipX(); };
    lastSection_.onClick = [this] { OnLastSectionAsCrack(); };
    directWaterForce_.onClick = [this] { OnDirectWaterForce(); };
    // The water force is missing from this chain; isEdited detects a change to it by comparison.
    faceStrength_.onClick = frictionAngle_.onChange = wetWeight_.onChange =
        saturatedWeight_.onChange = [this] { noteEdit(); };
    for (QuantityEdit* edit :
         {&groundX_, &angle_, &slipX_, &frictionAngle_, &wetWeight_, &saturatedWeight_, &waterForce_}) {
        // Writing the parsed value back on leaving a field replaces the typed text with the
        // field's own format. The pointer is captured by value because the loop variable is gone
        // by the time this runs.
        edit->onLeave = [edit] { edit->setValue(edit->value()); };
    }
}

// Showing

void CCalcJanbuDlg::OnInitDialog() {
    const Wording& wording = editsWall() ? kWallWording : kCrownWording;
    crackGroup_.setText(wording.name);
    item(kLegend).setText(wording.legend);
    considered_.setText(wording.considered);
    item(kWetWeightUnit).setText(unitWeightCaption());
    item(kSaturatedWeightUnit).setText(unitWeightCaption());
    item(kWaterForceUnit).setText(forceUnitCaption());
    item(kSpecified1Values).setText(describe(specifiedStrength(conditions(), StrengthType::Specified1)));
    item(kSpecified2Values).setText(describe(specifiedStrength(conditions(), StrengthType::Specified2)));

    lastSection_.setVisible(!editsWall());
    item(kStrengthGroup).setVisible(hasFaceStrength());
    item(kSoilGroup).setVisible(hasCollapsedSoil());
    setVisible({kDirectWaterForce, kWaterForceName, kWaterForce, kWaterForceUnit}, hasWaterForce());
    PerCaseDialog::OnInitDialog();
}

void CCalcJanbuDlg::showCase(const CCase* shown) {
    // With no case to show, a default one supplies the values, so the same path fills the
    // controls.
    const CCase none;
    const CCase& values = shown ? *shown : none;
    // The cast to the shared base gives both branches one type, so a single reference can stand
    // for either line.
    const Crack& crack = editsWall() ? static_cast<const Crack&>(values.collapseWall) : values.crownCrack;

    draft_ = CrackDraft(values, conditions(), editsWall() ? CrackKind::CollapseWall : CrackKind::Crown);
    considered_.setChecked(crack.considered);
    considered_.setEnabled(shown != nullptr);
    lastSection_.setEnabled(draft_.hasLastSection());
    // The stored flag counts only if this case's slip surface really ends in a usable section;
    // otherwise the crack is traced from the stored x and angle.
    lastSection_.setChecked(draft_.hasLastSection() && values.crownCrack.alongLastSection);
    if (lastSection_.isChecked()) {
        draft_.followLastSection();
    } else {
        draft_.SetCrackByGroundX(crack.x, crack.angle);
    }
    showCrack();
    // A strength that is not among the choices selects the first button.
    faceStrength_.select(std::max(kFaceStrengths.indexOf(values.crownCrack.faceStrength), 0));
    showCollapsedSoil(values.collapseWall);
    showWaterForce(values.crownCrack);
}

void CCalcJanbuDlg::showCrack(const CEdit* typedIn) {
    const auto fill = [typedIn](QuantityEdit& edit, double value) {
        // Rewriting the field in use would replace a half-typed entry such as "1." with its
        // formatted value under the user's hands.
        if (&edit != typedIn) edit.setValue(value);
    };
    fill(groundX_, draft_.groundSide().x);
    fill(groundY_, draft_.groundSide().y);
    fill(angle_, draft_.GetCrackAngle());
    fill(slipX_, draft_.slipSide().x);
    fill(slipY_, draft_.slipSide().y);
    // While the crack follows the last section, its position comes from the slip surface and
    // cannot be typed.
    for (CEdit* edit : {&groundX_, &angle_, &slipX_}) edit->setReadOnly(lastSection_.isChecked());
    preview_.invalidate();
}

void CCalcJanbuDlg::showCollapsedSoil(const CollapseWall& wall) {
    frictionAngle_.setValue(wall.frictionAngle);
    wetWeight_.setValue(wall.wetUnitWeight);
    saturatedWeight_.setValue(wall.saturatedUnitWeight);
}

void CCalcJanbuDlg::showWaterForce(const CrownCrack& crack) {
    directWaterForce_.setChecked(crack.directWaterForce);
    waterForce_.setValue(crack.waterForce);
    EnableWaterForceCtrls();
}

void CCalcJanbuDlg::EnableWaterForceCtrls() {
    setEnabled({kWaterForceName, kWaterForce, kWaterForceUnit}, directWaterForce_.isChecked());
}

void CCalcJanbuDlg::clearControls() {
    considered_.setChecked(false);
    // The tick has to go before showCrack, which derives the read-only state of the crack's fields
    // from it.
    lastSection_.setChecked(false);
    draft_.clear();
    showCrack();
    // What this form does not show is not this form's to clear.
    if (hasCollapsedSoil()) showCollapsedSoil({});
    if (hasWaterForce()) showWaterForce({});
}

// Editing

void CCalcJanbuDlg::OnChangeGroundX() {
    noteEdit();
    // The current angle is kept, even one derived from a slip x, so moving the ground end moves
    // the slip end as well.
    draft_.SetCrackByGroundX(groundX_.value(), draft_.GetCrackAngle());
    showCrack(&groundX_);
}

void CCalcJanbuDlg::OnChangeAngle() {
    noteEdit();
    // The ground x is kept and the slip end is traced anew, which replaces any slip x entered
    // earlier.
    draft_.SetCrackByGroundX(draft_.groundSide().x, angle_.value());
    showCrack(&angle_);
}

void CCalcJanbuDlg::OnChangeSlipX() {
    noteEdit();
    // The ground end is kept and the angle is derived, so of the angle and the slip x the one
    // entered last decides.
    draft_.setSlipX(slipX_.value());
    showCrack(&slipX_);
}

void CCalcJanbuDlg::OnLastSectionAsCrack() {
    noteEdit();
    if (lastSection_.isChecked()) {
        draft_.followLastSection();
    } else {
        // Unticking empties the crack instead of leaving the section's coordinates behind as if
        // they had been typed; showCrack then makes the fields editable again.
        draft_.clear();
    }
    showCrack();
}

void CCalcJanbuDlg::OnDirectWaterForce() {
    noteEdit();
    EnableWaterForceCtrls();
}

// The water force is compared as text, at the precision shown, so digits that the field drops do
// not count as an edit.
bool CCalcJanbuDlg::isEdited() const {
    return PerCaseDialog::isEdited() || waterForce_.textOf(waterForce_.value()) !=
                                            waterForce_.textOf(currentCase()->crownCrack.waterForce);
}

// Registering

bool CCalcJanbuDlg::RegisterData(CCase& target) {
    const bool considered = !isBlank();
    // The checks stop at the first failure, so the user sees one message at a time. Returning
    // before store leaves the case untouched.
    if (considered && !(checkCrack() && checkCollapsedSoil() && checkFaceStrength())) return false;
    if (!considered) {
        // A form counts as blank even if a slip x was entered, so that leftover is cleared before
        // the draft is stored.
        draft_.clear();
        showCrack();
    }
    // The tick is set from the entries and not read: a filled form that passes its checks turns
    // the crack on, a blank one turns it off.
    considered_.setChecked(considered);
    store(target, considered);
    return true;
}

bool CCalcJanbuDlg::isBlank() const {
    const bool soilGiven = isvalids(frictionAngle_.value()) || isvalids(wetWeight_.value()) ||
                           isvalids(saturatedWeight_.value());
    // The soil counts only when its fields are shown. showCase fills them even while they are
    // hidden, and those values would otherwise keep the form from ever being blank.
    return !isvalids(groundX_.value()) && !isvalids(angle_.value()) && !(hasCollapsedSoil() && soilGiven);
}

bool CCalcJanbuDlg::checkCrack() {
    // The last section lies on the slip surface itself and its fields are read-only, so there is
    // no typed value to check.
    if (lastSection_.isChecked()) return true;
    const CString& name = crackGroup_.text();
    const auto [left, right] = draft_.slipRange();
    const CString least = groundX_.textOf(left);
    const CString most = groundX_.textOf(right);
    return checkRange(
               groundX_, left, right,
               format("%sの地形側の X 座標は、\n%sm ～ %sm の範囲で入力してください。", name, least, most)) &&
           checkRange(angle_, 0, kSteepestAngle,
                      format("%sの傾斜角は、\n%s°～%s°の範囲で入力してください。", name, angle_.textOf(0),
                             angle_.textOf(kSteepestAngle))) &&
           checkRange(slipX_, left, right,
                      format("%sのすべり面側の X 座標は、\n%sm ～ %sm の範囲で入力してください。", name,
                             least, most));
}

bool CCalcJanbuDlg::checkCollapsedSoil() {
    if (!hasCollapsedSoil()) return true;
    const double heaviest = CUnitFilter::IsEnableSIUnit() ? 999.99 : 99.999;
    // Both weights are bounded by the same number, shown as a wet unit weight.
    const CString most = wetWeight_.textOf(heaviest);
    return checkRange(frictionAngle_, 0, kSteepestAngle,
                      format("陥没土塊の内部摩擦角は、\n%s°～%s°の範囲で入力してください。",
                             frictionAngle_.textOf(0), frictionAngle_.textOf(kSteepestAngle))) &&
           checkRange(wetWeight_, 0, heaviest,
                      format("陥没土塊の湿潤重量は、\n%s ～ %s の範囲で入力してください。",
                             wetWeight_.textOf(0), most)) &&
           checkRange(saturatedWeight_, 0, heaviest,
                      format("陥没土塊の飽和重量は、\n%s ～ %s の範囲で入力してください。",
                             saturatedWeight_.textOf(0), most));
}

bool CCalcJanbuDlg::checkFaceStrength() {
    const StrengthType type = chosenFaceStrength();
    // The case's own strength needs nothing from the condition list; the specified ones must have
    // been defined there first.
    if (!hasFaceStrength() || type == StrengthType::CaseSet) return true;
    const SCF* strength = specifiedStrength(conditions(), type);
    if (strength && strength->isDefined()) return true;
    complain(faceStrength_[faceStrength_.selection()].text() + "は値が設定されていません。");
    return false;
}

bool CCalcJanbuDlg::checkRange(QuantityEdit& edit, double least, double most, CString message) {
    const double value = edit.value();
    // The limits are rounded as the field rounds. If a field keeps two decimals, a limit of 24.996
    // is shown as 25.00, and typing 25.00 would fail against the unrounded number.
    if (isvalids(value) && edit.rounded(least) <= value && value <= edit.rounded(most)) return true;
    complain(std::move(message));
    edit.setFocus();
    return false;
}

void CCalcJanbuDlg::complain(CString text) const {
    showMessageBox({.text = std::move(text), .caption = caption()});
}

StrengthType CCalcJanbuDlg::chosenFaceStrength() const {
    return kFaceStrengths.typeAt(faceStrength_.selection());
}

// Copies the draft and the controls into the case without checking them; RegisterData must have
// done so. When the crack is not considered, the draft has been cleared, so undefined coordinates
// are stored.
void CCalcJanbuDlg::store(CCase& target, bool considered) const {
    CrownCrack& crown = target.crownCrack;
    CollapseWall& wall = target.collapseWall;
    Crack& crack = editsWall() ? static_cast<Crack&>(wall) : crown;
    crack.considered = considered;
    crack.x = draft_.groundSide().x;
    crack.angle = draft_.GetCrackAngle();

    if (!editsWall()) crown.alongLastSection = lastSection_.isChecked();
    // For a crack that is not considered, the choice of strength went unchecked, so the case keeps
    // its earlier one.
    if (hasFaceStrength() && considered) crown.faceStrength = chosenFaceStrength();
    if (hasCollapsedSoil()) {
        wall.frictionAngle = frictionAngle_.value();
        wall.wetUnitWeight = wetWeight_.value();
        wall.saturatedUnitWeight = saturatedWeight_.value();
    }
    // These two are written for every formula. Where the controls are hidden they still hold what
    // showCase loaded, since clearControls passes over them.
    crown.directWaterForce = directWaterForce_.isChecked();
    crown.waterForce = waterForce_.value();
}

}  // namespace oru
