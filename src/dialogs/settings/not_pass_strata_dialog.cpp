// The dialog that closes strata to a case's slip surfaces.

#include "dialogs/strata_sheet.h"
#include "orucalc/arc_case.h"
#include "orucalc/host_messages.h"
#include "orucalc/setting_dialog.h"
#include "platform/windows/dialog.h"
#include "res/dialogs/search_barriers.h"

namespace oru {
namespace {

namespace ids = res::not_pass_strata;

class CRepeatNotStratumDlg : public CDialog {
public:
    explicit CRepeatNotStratumDlg(CWnd* parent = nullptr) : CDialog(ids::kTemplate, parent) {}

    void SetData(CArcCase* arcCase, const CShapeArray* strata) {
        arcCase_ = arcCase;
        strata_ = strata;
    }

    void OnOK() override {
        for (int i = 0; i < sheet_.rowCount(); ++i) {
            arcCase_->SetActive(SettingType::NotPassStratum, i,
                                sheet_.isChecked({ids::kSwitchColumn, i + 1}));
        }
        sendToMainWindow(kSettingsChangedMessage);
        endDialog(IDOK);
    }

private:
    void OnInitDialog() override {
        showStrata(sheet_, strata_, {.colour = ids::kColourColumn, .name = ids::kNameColumn});
        for (int i = 0; i < sheet_.rowCount(); ++i) {
            sheet_.setChecked({ids::kSwitchColumn, i + 1},
                              arcCase_->IsActive(SettingType::NotPassStratum, i));
        }
    }

    CSpreadSheet7 sheet_{*this, ids::kStrata};
    CArcCase* arcCase_ = nullptr;
    const CShapeArray* strata_ = nullptr;
};

}  // namespace

DialogResult runNotPassStratumDialog(CArcCase& arcCase, CShapeArray& strata) {
    CRepeatNotStratumDlg dialog;
    dialog.SetData(&arcCase, &strata);
    return dialog.DoModal();
}

}  // namespace oru
