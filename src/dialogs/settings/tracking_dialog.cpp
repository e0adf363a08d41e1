#include "dialogs/settings/tracking_dialog.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>

#include "orucalc/arc_set_radius.h"
#include "orucalc/host_messages.h"
#include "platform/base/number_text.h"

namespace oru {

namespace ids = res::tracking;

namespace {

/// The text with its full-width digits as plain ones, as every numeric edit takes them.
CString withPlainDigits(const CString& text) {
    constexpr std::string_view kFullWidthLead = "\xEF\xBC";  // ０ to ９ are EF BC 90 to EF BC 99
    CString plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto last = static_cast<unsigned char>(i + 2 < text.size() ? text[i + 2] : 0);
        if (std::string_view(text).substr(i, 2) == kFullWidthLead && last >= 0x90 && last <= 0x99) {
            plain += static_cast<char>('0' + (last - 0x90));
            i += 2;
        } else {
            plain += text[i];
        }
    }
    return plain;
}

}  // namespace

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
    // A count of 0 would store tracking switched off while the box shows it ticked.
    const double count = parseEnteredNumber(withPlainDigits(count_.text())).value_or(-1);
    if (count < 1 || count > std::numeric_limits<int>::max() || count != std::trunc(count)) return {};
    return static_cast<int>(count);
}

void CRepeatExtMeshDlg::OnOK() {
    const std::optional<int> grids = perimeterGrids();
    if (!grids) {
        count_.setFocus();
        showMessageBox({"1 以上の整数を入力してください。"});
        return;
    }
    setting_->tracking = {halfPitch_.isChecked(), *grids};
    sendToMainWindow(kSettingsChangedMessage);
    endDialog(IDOK);
}

}  // namespace oru
