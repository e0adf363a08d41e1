#include "orucalc/line_style_dialogs.h"

#include "orucalc/host_messages.h"
#include "res/dialogs/result_styles.h"

namespace oru {
namespace {

enum Row : int { kOnlyRow = 1, kPassRow = 1, kNotPassRow = 2 };

/// Sets the headings of the settings' two one-cell sheets apart from their colours.
constexpr COLORREF kSettingHeadings = 0xFFFFE8;

}  // namespace

void LineStyleDialog::OnInitDialog() {
    if (list_) backup_ = {list_->passLineColour, list_->notPassLineColour, list_->passRule};
    DataToCtrl(backup_);
}

void LineStyleDialog::applyChoicesOf(ColourSheet& sheet) {
    sheet.onChoose = [this] {
        applyControls();
        sendToMainWindow(kRedrawMessage);
    };
}

void LineStyleDialog::applyControls() {
    Style style = backup_;
    CtrlToData(style);
    apply(style);
}

void LineStyleDialog::apply(const Style& style) {
    if (!list_) return;
    list_->passLineColour = style.passColour;
    list_->notPassLineColour = style.notPassColour;
    list_->passRule = style.passRule;
    list_->SetPassLineColor();
}

void LineStyleDialog::OnOK() {
    applyControls();
    endDialog(IDOK);
}

void LineStyleDialog::OnCancel() {
    apply(backup_);
    endDialog(IDCANCEL);
}

CColorPassLineNotLineDlg::CColorPassLineNotLineDlg(CWnd* parent)
    : LineStyleDialog(res::line_colours::kTemplate, parent), colours_(*this, res::line_colours::kColours) {
    applyChoicesOf(colours_);
}

void CColorPassLineNotLineDlg::DataToCtrl(const Style& style) {
    colours_.setColour(kPassRow, style.passColour);
    colours_.setColour(kNotPassRow, style.notPassColour);
}

void CColorPassLineNotLineDlg::CtrlToData(Style& style) const {
    style.passColour = colours_.colour(kPassRow);
    style.notPassColour = colours_.colour(kNotPassRow);
}

CSettingPassNotLineDlg::CSettingPassNotLineDlg(CWnd* parent)
    : LineStyleDialog(res::line_settings::kTemplate, parent, kEnterAdvancesToOk),
      passColour_(*this, res::line_settings::kPassColour),
      passAll_(*this, res::line_settings::kPassAll),
      notPassColour_(*this, res::line_settings::kNotPassColour) {
    applyChoicesOf(passColour_);
    applyChoicesOf(notPassColour_);
}

void CSettingPassNotLineDlg::OnInitDialog() {
    for (ColourSheet* sheet : {&passColour_, &notPassColour_}) sheet->setHeadingColour(kSettingHeadings);
    LineStyleDialog::OnInitDialog();
}

void CSettingPassNotLineDlg::DataToCtrl(const Style& style) {
    passColour_.setColour(kOnlyRow, style.passColour);
    notPassColour_.setColour(kOnlyRow, style.notPassColour);
    passAll_.setChecked(style.passRule == LineRule::All);
}

void CSettingPassNotLineDlg::CtrlToData(Style& style) const {
    style = {passColour_.colour(kOnlyRow), notPassColour_.colour(kOnlyRow),
             passAll_.isChecked() ? LineRule::All : LineRule::Any};
}

}  // namespace oru
