#include "dialogs/settings/tracking_dialog.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "orucalc/arc_set_radius.h"
#include "orucalc/host_messages.h"
#include "platform/base/number_text.h"

namespace oru {

namespace ids = res::tracking;

CRepeatExtMeshDlg::CRepeatExtMeshDlg(CWnd* parent) : CDialog(ids::kTemplate, parent, kEnterAdvances) {
    perimeter_.onClick = noLimit_.onClick = [this] { UpdateUI(); };
}

void CRepeatExtMeshDlg::OnInitDialog() {
    const SecondaryTracking& tracking = setting_->tracking;
    halfPitch_.setChecked(tracking.halfPitch);
    perimeter_.setChecked(tracking.perimeterGrids != 0);
    noLimit_.setChecked(tracking.perimeterGrids == SecondaryTracking::kUnlimited);
    count_.setText(format("%d", std::max(tracking.perimeterGrids, 0)));
    UpdateUI();
}

void CRepeatExtMeshDlg::UpdateUI() {
    noLimit_.setEnabled(perimeter_.isChecked());
    setEnabled({ids::kCountLabel, ids::kCount, ids::kCountArrows},
               perimeter_.isChecked() && !noLimit_.isChecked());
}

std::optional<int> CRepeatExtMeshDlg::perimeterGrids() const {
    if (!perimeter_.isChecked()) return 0;
    if (noLimit_.isChecked()) return SecondaryTracking::kUnlimited;
    const double count = parseEnteredNumber(count_.text()).value_or(-1);
    if (count < 0 || count > std::numeric_limits<int>::max() || count != std::trunc(count)) return {};
    return static_cast<int>(count);
}

void CRepeatExtMeshDlg::OnOK() {
    const std::optional<int> grids = perimeterGrids();
    if (!grids) {
        count_.setFocus();
        showMessageBox({"0 以上の整数を入力してください。"});
        return;
    }
    setting_->tracking = {halfPitch_.isChecked(), *grids};
    sendToMainWindow(kSettingsChangedMessage);
    endDialog(IDOK);
}

}  // namespace oru
