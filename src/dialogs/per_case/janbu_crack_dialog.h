#pragma once

#include "dialogs/per_case/crack_draft.h"
#include "dialogs/per_case/per_case_dialog.h"
#include "dialogs/per_case/quantity_edit.h"

namespace oru {

/// Sets each case's crown crack or the wall of its collapse belt, with what the Janbu form needs besides:
/// the water force, the strength of the crack face or the collapsed soil.
class CCalcJanbuDlg : public PerCaseDialog {
public:
    explicit CCalcJanbuDlg(CWnd* parent = nullptr);

private:
    bool editsWall() const { return formula().hasCollapseBelt(); }
    bool hasWaterForce() const { return formula().type == FormulaType::Janbu; }
    bool hasFaceStrength() const { return formula().is(ShinJanbuVariant::Irregular); }
    bool hasCollapsedSoil() const { return formula().is(ShinJanbuVariant::Single); }

    // Showing.
    void OnInitDialog() override;
    void showCase(const CCase* shown) override;
    void showCollapsedSoil(const CollapseWall& wall);
    void showWaterForce(const CrownCrack& crack);
    /// Fills the crack's edits, but for the one in which the user is typing, and redraws the preview.
    void showCrack(const CEdit* typedIn = nullptr);
    void EnableWaterForceCtrls();
    void clearControls() override;

    // Editing.
    void OnChangeGroundX();
    void OnChangeAngle();
    void OnChangeSlipX();
    void OnLastSectionAsCrack();
    void OnDirectWaterForce();
    bool isEdited() const override;

    // Registering.
    bool RegisterData(CCase& target) override;
    bool isBlank() const;
    bool checkCrack();
    bool checkCollapsedSoil();
    bool checkFaceStrength();
    /// Unless the edit's value lies in the range, shows the message and selects the edit.
    bool checkRange(QuantityEdit& edit, double least, double most, CString message);
    void complain(CString text) const;
    StrengthType chosenFaceStrength() const;
    void store(CCase& target, bool considered) const;

    CrackDraft draft_;
    Canvas preview_{*this, res::janbu_crack::kPreview};
    GroupBox crackGroup_{*this, res::janbu_crack::kCrackGroup};
    CheckBox considered_{*this, res::janbu_crack::kConsidered};
    CheckBox lastSection_{*this, res::janbu_crack::kLastSection};
    QuantityEdit groundX_{*this, res::janbu_crack::kGroundX, Quantity::X};
    QuantityEdit groundY_{*this, res::janbu_crack::kGroundY, Quantity::Y};
    QuantityEdit angle_{*this, res::janbu_crack::kAngle, Quantity::Angle};
    QuantityEdit slipX_{*this, res::janbu_crack::kSlipX, Quantity::X};
    QuantityEdit slipY_{*this, res::janbu_crack::kSlipY, Quantity::Y};
    RadioGroup faceStrength_{
        *this,
        {res::janbu_crack::kBackCalculated, res::janbu_crack::kSpecified1, res::janbu_crack::kSpecified2}};
    QuantityEdit frictionAngle_{*this, res::janbu_crack::kFrictionAngle, Quantity::FrictionAngle};
    QuantityEdit wetWeight_{*this, res::janbu_crack::kWetWeight, Quantity::WetUnitWeight};
    QuantityEdit saturatedWeight_{*this, res::janbu_crack::kSaturatedWeight, Quantity::SaturatedUnitWeight};
    CheckBox directWaterForce_{*this, res::janbu_crack::kDirectWaterForce};
    QuantityEdit waterForce_{*this, res::janbu_crack::kWaterForce, Quantity::CrackWaterForce};
};

}  // namespace oru
