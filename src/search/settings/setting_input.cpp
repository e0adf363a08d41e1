// How the search settings open their dialogs and take the mouse.

#include "model/geometry/view.h"
#include "model/shapes/shape_array.h"
#include "orucalc/arc_set_pass.h"
#include "orucalc/host_messages.h"
#include "orucalc/setting_dialog.h"
#include "platform/base/scoped.h"
#include "platform/graphics/device_context.h"

namespace oru {

// Missing strata are reported to the user, while a missing case cancels silently. Both return
// before the main window is told that editing has begun.
DialogResult CArcSet::SetNotpassStratum(CArcCase* arcCase, CShapeArray* strata) {
    if (!strata || strata->empty()) {
        showMessageBox({"「地層の認識」を先におこなってください"});
        return IDCANCEL;
    }
    if (!arcCase) return IDCANCEL;
    sendToMainWindow(kEditingNotPassStrataMessage);
    const DialogResult result = runNotPassStratumDialog(*arcCase, *strata);
    // Sent on IDOK alone, so a cancelled dialog is not announced as a change.
    if (result == IDOK) sendToMainWindow(kNotPassStrataEditedMessage);
    return result;
}

// The dialog is created on the first call and kept until CloseSetDlg, so a repeated call resumes
// the same one. If createDialog gives none, nothing opens.
void CArcSetRadius::ShowSetDlg() {
    if (!dialog_) dialog_ = createDialog();
    if (dialog_) dialog_->beginEditing();
}

void CArcSetRadius::CloseSetDlg() {
    // Taken out first, because the host may answer the dialog's last message by calling this again.
    const std::unique_ptr<SearchSettingDialog> dialog = std::move(dialog_);
    if (!dialog) return;
    // dialog_ is already null here, so the mouse handlers ignore input and a nested call returns
    // at once. The dialog itself lives until this function ends.
    if (dialog->isEditing()) dialog->cancelEditing();
    enteringArea = false;
    rubberBand.started = false;
}

bool CArcSetRadius::isEditing() const {
    return dialog_ && dialog_->isEditing();
}

void CArcSetRadius::OnLButtonDown(CDC*, ViewInf*, CDPoint point) {
    if (!isEditing()) return;
    // While a polygon is entered, clicks become vertices and leave the rubber band untouched.
    if (dialog_->IsInputPolyNow()) return dialog_->SetPolyVertex(point);

    // Set on the first click too, so that the first mouse move takes back an empty band at the
    // start point and not one reaching to an old end.
    rubberBand.end = point;
    if (rubberBand.started) {
        // Cleared before the dialog is told, so that a mouse move arriving during that call no
        // longer draws a band.
        rubberBand.started = false;
        dialog_->SetEndPoint(&rubberBand.end);
    } else {
        rubberBand.start = point;
        // A dialog that takes single clicks starts no band, so its next click is again a start
        // point and not an end.
        rubberBand.started = !dialog_->takesSingleClicks();
        dialog_->SetStartPoint(&rubberBand.start);
    }
}

void CArcSetRadius::OnMouseMove(CDC* dc, ViewInf* view, CDPoint point) {
    if (!isEditing() || !rubberBand.started) return;
    const BandShape shape = bandShape();
    if (shape == BandShape::None) return;

    const CDPoint previous = std::exchange(rubberBand.end, point);
    if (!dc || !view) return;
    // The view's drawing calls take no device context, so it is lent this one for the duration of
    // the move.
    const ScopedValue target(view->dc, dc);
    const ScopedDrawMode invert(*dc, DrawMode::Invert);
    for (const CDPoint& end : {previous, point}) {  // drawing the previous band again erases it
        if (shape == BandShape::Line) {
            view->Line(rubberBand.start, end);
        } else {
            view->Rectangle(rubberBand.start, end);
        }
    }
}

CArcSetRadius::BandShape CArcSetRadius::bandShape() const {
    return dialog_ && dialog_->IsInputPolyNow() ? BandShape::None : BandShape::Rectangle;
}

// The segment is dragged out as a line; while centres are entered, the base rule applies, with a
// rectangle or, during polygon input, no band.
CArcSetRadius::BandShape CArcSetPass3::bandShape() const {
    return enteringCentres ? CArcSetRadius::bandShape() : BandShape::Line;
}

std::unique_ptr<SearchSettingDialog> CArcSetRadius::createDialog() {
    return createRadiusDialog(*this);
}

std::unique_ptr<SearchSettingDialog> CArcSetDepth::createDialog() {
    return createDepthDialog(*this);
}

std::unique_ptr<SearchSettingDialog> CArcSetPass1::createDialog() {
    return createPassPointDialog(*this);
}

std::unique_ptr<SearchSettingDialog> CArcSetPass2::createDialog() {
    return createTwoPassPointsDialog(*this);
}

std::unique_ptr<SearchSettingDialog> CArcSetPass3::createDialog() {
    return createPassSegmentDialog(*this);
}

}  // namespace oru
