#pragma once

// The modal dialogs of what a document's pass lines and not-pass lines have in common.

#include "orucalc/colour_controls.h"
#include "orucalc/repeat_list.h"
#include "platform/windows/dialog.h"

namespace oru {

/// Every colour chosen reaches the lines at once, and the host is asked to redraw. Cancel puts the list's
/// values back; the redraw after that is the host's.
class LineStyleDialog : public CDialog {
public:
    /// Borrows the list.
    void SetData(CRepeatList* list) { list_ = list; }

    void OnOK() override;
    void OnCancel() override;

protected:
    struct Style {
        COLORREF passColour = 0x646400;
        COLORREF notPassColour = 0x6464AF;
        LineRule passRule = LineRule::Any;
    };

    using CDialog::CDialog;

    void OnInitDialog() override;
    /// Applies the controls whenever a colour is chosen in the sheet.
    void applyChoicesOf(ColourSheet& sheet);

private:
    virtual void DataToCtrl(const Style& style) = 0;
    /// Replaces what the dialog has controls for.
    virtual void CtrlToData(Style& style) const = 0;

    void applyControls();
    void apply(const Style& style);

    CRepeatList* list_ = nullptr;
    Style backup_;
};

/// Edits the two colours.
class CColorPassLineNotLineDlg : public LineStyleDialog {
public:
    explicit CColorPassLineNotLineDlg(CWnd* parent = nullptr);

private:
    void DataToCtrl(const Style& style) override;
    void CtrlToData(Style& style) const override;

    ColourSheet colours_;
};

/// Edits the two colours, and whether a slip surface has to cross every pass line or just one.
class CSettingPassNotLineDlg : public LineStyleDialog {
public:
    explicit CSettingPassNotLineDlg(CWnd* parent = nullptr);

protected:
    void OnInitDialog() override;

private:
    void DataToCtrl(const Style& style) override;
    void CtrlToData(Style& style) const override;

    ColourSheet passColour_;
    CheckBox passAll_;
    ColourSheet notPassColour_;
};

}  // namespace oru
