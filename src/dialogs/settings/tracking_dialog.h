#pragma once

#include <optional>

#include "platform/windows/dialog.h"
#include "res/dialogs/search_settings.h"

namespace oru {

class CArcSetRadius;

/// The modal dialog of a setting's secondary tracking.
class CRepeatExtMeshDlg : public CDialog {
public:
    explicit CRepeatExtMeshDlg(CWnd* parent = nullptr);

    void SetData(CArcSetRadius* setting) { setting_ = setting; }
    void OnOK() override;

private:
    void OnInitDialog() override;
    void UpdateUI();
    /// Nothing when the count is needed and is not a whole number from 0 up.
    std::optional<int> perimeterGrids() const;

    CheckBox halfPitch_{*this, res::tracking::kHalfPitch};
    CheckBox perimeter_{*this, res::tracking::kPerimeter};
    CheckBox noLimit_{*this, res::tracking::kNoLimit};
    CEdit count_{*this, res::tracking::kCount};
    CArcSetRadius* setting_ = nullptr;
};

}  // namespace oru
