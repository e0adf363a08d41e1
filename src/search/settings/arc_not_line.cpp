/*
 * Stores, draws and edits a polyline that is either a pass line or a not-pass line, one flag
 * deciding which. ShowSetDlg opens the dialog, and mouse messages have an effect only while that
 * dialog is editing. SetCapturePoint chooses the vertex that mouse moves then drag, until
 * CloseSetDlg ends the editing and releases it.
 */
#include "orucalc/arc_not_line.h"

#include "model/files/document_version.h"
#include "model/geometry/view.h"
#include "orucalc/setting_dialog.h"
#include "platform/base/archive.h"
#include "platform/graphics/device_context.h"
#include "platform/windows/window.h"

namespace oru {

CArcNotLine::CArcNotLine() = default;
CArcNotLine::CArcNotLine(bool isPassLine, COLORREF colour) : isPassLine_(isPassLine), colour_(colour) {}
CArcNotLine::~CArcNotLine() = default;

int CArcNotLine::WhatKind() const {
    return static_cast<int>(typeOf(WhatKind2()));
}

SettingKind CArcNotLine::WhatKind2() const {
    return isPassLine_ ? SettingKind::PassLine : SettingKind::NotPassLine;
}

CString CArcNotLine::GetTypeName() const {
    return isPassLine_ ? "通過線" : "不通過線";
}

void CArcNotLine::InitData() {
    polyline.RemoveAll();
}

// Takes the vertices alone; the kind of line and its colour stay.
void CArcNotLine::CopyInput(const CArcNotLine* source) {
    if (source) polyline.CopyPoints(source->polyline);
}

void CArcNotLine::Serialize(CArchive& ar) {
    // Vertices are appended while loading an older document, so old ones must go first.
    if (ar.IsLoading()) InitData();
    if (DazaGetDocVer() >= 461) return ar(polyline);

    // An older document has room for exactly two vertices, and holds a missing one as undefined.
    for (int i = 0; i < 2; ++i) {
        CDPoint vertex = i < polyline.GetSize() ? polyline.GetAt(i) : CDPoint();
        // The same call writes the vertex or overwrites it, depending on the direction. A line of
        // one vertex is stored with an undefined second one, which loading skips.
        ar(vertex.x, vertex.y);
        if (ar.IsLoading() && vertex.IsValidPoint()) polyline.Add(vertex);
    }
}

void CArcNotLine::Draw(CDC* dc, ViewInf* view) {
    polyline.DrawSegment(dc, view, Pen::solid(colour_, 2));
}

std::unique_ptr<LineDialog> CArcNotLine::createDialog() {
    return createLineDialog(*this);
}

void CArcNotLine::ShowSetDlg() {
    // The dialog is kept and used again until CloseSetDlg.
    if (!dialog_) dialog_ = createDialog();
    if (dialog_) dialog_->beginEditing();
}

void CArcNotLine::CloseSetDlg() {
    // Taken out first, because the host may answer the dialog's last message by calling this again.
    const std::unique_ptr<LineDialog> dialog = std::move(dialog_);
    if (!dialog) return;
    // isEditing() is already false here, because dialog_ was emptied above; the dialog itself
    // lives until the method returns.
    if (dialog->isEditing()) dialog->cancelEditing();
    rubberBand.started = false;
    capturePoint_ = -1;
}

bool CArcNotLine::isEditing() const {
    return dialog_ && dialog_->isEditing();
}

// The index is not checked here but in OnMouseMove, when it is used.
void CArcNotLine::SetCapturePoint(int index) {
    rubberBand.started = true;
    capturePoint_ = index;
}

void CArcNotLine::OnLButtonDown(CDC*, ViewInf*, CDPoint point) {
    if (!isEditing()) return;
    // The first click puts both ends of the rubber band on the same point; later clicks move just
    // the start.
    if (!rubberBand.started) rubberBand.end = point;
    rubberBand.start = point;
    rubberBand.started = true;
    dialog_->SetPoint(&rubberBand.start);
}

void CArcNotLine::OnMouseMove(CDC*, ViewInf* view, CDPoint point) {
    // The index test covers both -1, for no captured vertex, and an index beyond the present
    // vertices.
    if (!isEditing() || !rubberBand.started || !hasIndex(polyline.points(), capturePoint_)) return;
    polyline.SetAt(capturePoint_, point);
    if (view && view->window) view->window->invalidate();
}

}  // namespace oru
