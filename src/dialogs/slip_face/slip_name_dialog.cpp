#include "orucalc/slip_name_dialog.h"

#include "model/shapes/slide_face.h"
#include "model/values/units.h"

namespace oru {

using namespace res::slip_name;

void CSlideNameDlg::OnInitDialog() {
    if (!face_) return;
    double x = kUndefined;
    double y = kUndefined;
    double radius = kUndefined;
    face_->GetOR(x, y, radius);
    name_.setText(face_->GetName());
    item(kX).setText(CUnitFilter::ValidValStr(x, Quantity::X));
    item(kY).setText(CUnitFilter::ValidValStr(y, Quantity::Y));
    item(kRadius).setText(CUnitFilter::ValidValStr(radius, Quantity::X));
}

void CSlideNameDlg::OnOK() {
    // The user cannot type too long a name, but the face may have come with one.
    if (!name_.fits(name_.text())) {
        showMessageBox({format("名称は半角 %d 文字以内で入力してください。", name_.description().byteLimit)});
        name_.setFocus();
        return;
    }
    if (face_) face_->SetName(name_.text());
    endDialog(IDOK);
}

}  // namespace oru
