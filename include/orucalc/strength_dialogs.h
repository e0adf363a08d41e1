#pragma once

// The modal dialogs that choose the strength of a search's slip faces and of its crack, and that edit the
// two specified strengths. The host makes and runs them.

#include <array>

#include "model/cases/strength_set.h"
#include "model/values/units.h"
#include "orucalc/strength_key.h"
#include "platform/windows/dialog.h"
#include "res/dialogs/strengths.h"

namespace oru {

class CConditionList;

/// Chooses the strength of the slip face. It ends with IDOK only for a new choice, and writes nothing.
class CRepeateStrengthDlg : public CDialog {
public:
    explicit CRepeateStrengthDlg(CWnd* parent = nullptr);

    bool m_bOnlyStratum = false;   ///< Only the stratum values can be chosen.
    CString m_strOnlyStratumNote;  ///< Says why.

    /// Gives the present choice, and borrows the list that holds the specified strengths.
    void SetData(StrengthType type, const CConditionList* list);
    /// Whether OK asks before it accepts a change, and in what words.
    void SetConfirmMessage(bool asks, CString question) { confirmation_ = {asks, std::move(question)}; }
    /// The chosen type; None while no button is checked.
    StrengthType GetType() const { return TransStrengthRadioToType(choice_.selection()); }
    /// Whether the last OK found a new choice.
    bool IsChanged() const { return changed_; }
    /// Whether the choice differs from the one given.
    bool CheckModified() const { return choice_.selection() != initialChoice_; }
    /// Shows the specified strengths, and disables what cannot be chosen.
    void UpdateStrengthCaption();

    /// The radio button of a type; −1 for one that is not offered.
    static int TransStrengthTypeToRadio(StrengthType type);
    /// The type of a radio button; None for any other number.
    static StrengthType TransStrengthRadioToType(int choice);

    void OnOK() override;

private:
    void OnInitDialog() override;

    RadioGroup choice_{
        *this,
        {res::strength_type::kStratum, res::strength_type::kSpecified1, res::strength_type::kSpecified2}};
    int initialChoice_ = RadioGroup::kNone;
    bool changed_ = false;
    const CConditionList* conditions_ = nullptr;
    Confirmation confirmation_;
};

/// The cohesion and the friction angle of one specified strength, as a part of the dialogs below.
class SpecifiedStrengthEdits {
public:
    SpecifiedStrengthEdits(CDialog& dialog, const res::specified_strength::Ids& ids);

    /// The greatest number below a limit that a quantity's decimals can spell.
    static double greatestBelow(double limit, Quantity quantity);

    /// Takes the decimals and the unit now in force, and bounds what may be entered.
    void setFormat(double least, double greatestCohesion);
    void setEnabled(bool enabled);
    void show(const SCF& strength);
    /// The record with the two entries in place of its own values.
    SCF appliedTo(SCF strength) const;

private:
    CDialog& dialog_;
    res::specified_strength::Ids ids_;
    CQ_Edit cohesion_;
    CQ_Edit frictionAngle_;
};

/// Edits the straight crack of a search. It writes, and ends with IDOK, only when something has changed.
class CRepeateCrackDlg : public CDialog {
public:
    explicit CRepeateCrackDlg(CWnd* parent = nullptr);

    /// Borrows the key and the list to edit, and the ground, if any. `noStratumValue` leaves only the
    /// specified strengths to choose from.
    void SetData(CRepStrengthKey* key, const CShape* ground, CConditionList* list, bool noStratumValue);
    /// Whether OK asks before it accepts a change, and in what words.
    void SetConfirmMessage(bool asks, CString question) { confirmation_ = {asks, std::move(question)}; }
    /// Whether any control differs from the key as it was given, or from the list.
    bool CheckModified() const;
    /// Shows the list's specified strengths.
    void UpdateStrength();
    /// Shows the ground's elevation at the crack (m).
    void SetEditY();
    /// Enables the crack's position and its choice of strength while it is switched on.
    void EnableCrack();
    /// Enables the values of the chosen specified strength likewise.
    void EnableStrength();

    /// The radio button of a type; −1 for one that is not offered.
    static int TransStrengthTypeToRadio(StrengthType type);
    /// The type of a radio button; None for any other number.
    static StrengthType TransStrengthRadioToType(int choice);

    void OnOK() override;

private:
    void OnInitDialog() override;
    void OnUseCrack();
    bool checkEntries();
    void store() const;
    CRepStrengthKey appliedTo(CRepStrengthKey key) const;
    SCF storedStrength(int specified) const;

    CheckBox useCrack_{*this, res::crack_face::kUseCrack};
    CQ_Edit x_{*this, res::crack_face::kX};
    CQ_Edit inclination_{*this, res::crack_face::kInclination};
    CQ_Edit length_{*this, res::crack_face::kLength};
    RadioGroup choice_{
        *this,
        {res::strength_type::kStratum, res::strength_type::kSpecified1, res::strength_type::kSpecified2}};
    SpecifiedStrengthEdits strengths_[2] = {{*this, res::specified_strength::kFirst},
                                            {*this, res::specified_strength::kSecond}};

    CRepStrengthKey* key_ = nullptr;
    CRepStrengthKey backup_;
    const CShape* ground_ = nullptr;
    CConditionList* conditions_ = nullptr;
    bool noStratumValue_ = false;
    Confirmation confirmation_;
};

/// Edits the two specified strengths.
class CReserevedCFaiDlg : public CDialog {
public:
    explicit CReserevedCFaiDlg(CWnd* parent = nullptr);

    /// Takes the cohesions (kN/m²) and the friction angles (degrees) of two consecutive records.
    void SetCF(const SCF* strengths);
    /// Writes them back as OK left them, a negative one as undefined, and touches nothing else.
    void GetCF(SCF* strengths) const;

    void OnOK() override;

private:
    void OnInitDialog() override;

    SpecifiedStrengthEdits edits_[2] = {{*this, res::specified_strength::kFirst},
                                        {*this, res::specified_strength::kSecond}};
    std::array<SCF, 2> values_;
};

}  // namespace oru
