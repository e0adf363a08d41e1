#pragma once

#include "platform/windows/dialog.h"
#include "res/dialogs/slip_name.h"

namespace oru {

class CSpSlideFace;

/// The modal dialog that shows a slip face's centre and radius, and renames it on OK.
class CSlideNameDlg : public CDialog {
public:
    explicit CSlideNameDlg(CWnd* parent = nullptr) : CDialog(res::slip_name::kTemplate, parent) {}

    /// Borrows the slip face; call it before DoModal.
    void SetData(CSpSlideFace* face) { face_ = face; }

    void OnOK() override;

private:
    void OnInitDialog() override;

    CEdit name_{*this, res::slip_name::kName};
    CSpSlideFace* face_ = nullptr;
};

}  // namespace oru
