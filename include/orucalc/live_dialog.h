#pragma once

#include "orucalc/host_messages.h"
#include "orucalc/setting_dialog.h"
#include "platform/windows/dialog.h"

namespace oru {

/// The modeless dialog of a setting or a line. What the view shows is written into the object as it is
/// edited; OK writes the rest, and Cancel puts back what the object's CopyInput saved. Either hides the
/// dialog and tells the host. `Input` is the interface through which the object passes on view clicks.
template <class Setting, class Input = SearchSettingDialog>
class LiveDialog : public CDialog, public Input {
public:
    /// Borrows the object to edit and takes its backup. It comes before every other operation.
    virtual void SetData(Setting* setting) {
        setting_ = setting;
        backup_.CopyInput(setting);
    }
    /// Fills the controls from the object.
    virtual void SetSpreadData() = 0;

    void beginEditing() final {
        SetData(setting_);
        show();
    }
    bool isEditing() const final { return isShown(); }
    void cancelEditing() final { close(); }

    void OnOK() override {
        store();
        finish(IDOK);
    }
    void OnCancel() override {
        restore();
        finish(IDCANCEL);
    }

protected:
    LiveDialog(int templateId, CWnd* parent) : CDialog(templateId, parent, kEnterAdvancesToOk) {}

    Setting& setting() const { return *setting_; }

    /// Writes every control into the object.
    virtual void store() = 0;
    virtual void restore() { setting_->CopyInput(&backup_); }

    void OnShowWindow(bool shown) override {
        if (!shown) return;
        SetSpreadData();
        sendToMainWindow(kRedrawMessage);
    }

private:
    void finish(DialogResult result) {
        setting_->rubberBand.started = false;  // or the next showing would begin with a second click
        endDialog(result);
        sendToMainWindow(kSettingDialogClosedMessage);  // the host may now delete this dialog
        if (result == IDOK) sendToMainWindow(kSettingsChangedMessage);
    }

    Setting* setting_ = nullptr;
    Setting backup_;
};

}  // namespace oru
