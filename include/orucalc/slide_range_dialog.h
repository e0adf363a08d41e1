#pragma once

#include "platform/windows/dialog.h"
#include "platform/windows/spreadsheet.h"

namespace oru {

class CRepeateKey;

/// The modal dialog of the X and Y ranges to which a search keeps its slip surfaces. It ends with IDOK only
/// when it has changed the key.
class CCalcSetSliderangeDlg : public CDialog {
public:
    explicit CCalcSetSliderangeDlg(CWnd* parent = nullptr);

    /// Borrows the key.
    void SetData(CRepeateKey* key) { key_ = key; }
    /// Has OK ask this question before it stores a change.
    void SetConfirmMessage(bool on, CString text) { confirmation_ = {on, std::move(text)}; }

    void OnOK() override;

protected:
    void OnInitDialog() override;
    void onEnterKey() override;

private:
    void SetDlgData();
    void GetDlgData();
    void SetEnable();
    bool CheckModified() const;
    bool hasLimits() const;

    CSpreadSheet7 ranges_;
    CRepeateKey* key_ = nullptr;
    Confirmation confirmation_;
};

}  // namespace oru
