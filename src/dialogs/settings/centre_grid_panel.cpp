#include "dialogs/settings/setting_helpers.h"
#include "dialogs/settings/tracking_dialog.h"
#include "orucalc/centre_grid_dialog.h"

namespace oru {
namespace {

enum : int { kStartColumn = 1, kEndColumn, kPitchColumn };
enum : int { kXRow = 1, kYRow };

GridAxis axisIn(const CSpreadSheet7& sheet, int row) {
    return {lengthIn(sheet, {kStartColumn, row}), lengthIn(sheet, {kEndColumn, row}),
            lengthIn(sheet, {kPitchColumn, row})};
}

void showExtent(CSpreadSheet7& sheet, int row, const GridAxis& axis) {
    showLength(sheet, {kStartColumn, row}, axis.start);
    showLength(sheet, {kEndColumn, row}, axis.end);
}

}  // namespace

CentreGridPanel::CentreGridPanel(CDialog& dialog) : dialog_(dialog) {
    centres_.onLeaveCell = [this](Cell, Cell) {
        read();
        sendToMainWindow(kRedrawMessage);
    };
    restrict_.onClick = [this] { OnCheckUsepolygon(); };
    polygon_.onClick = [this] { OnButtonRepertPolygon(); };
    dialog.item<CButton>(res::search_setting::kTracking).onClick = [this] { OnExtmesh(); };
}

void CentreGridPanel::fill() {
    showCorners();
    showLength(centres_, {kPitchColumn, kXRow}, setting_->centres.x.pitch);
    showLength(centres_, {kPitchColumn, kYRow}, setting_->centres.y.pitch);
    restrict_.setChecked(setting_->restrictsToArea);
    enablePolygonButton();
    trackingCaption_.setText(setting_->GetExtMeshCaption());
}

void CentreGridPanel::showCorners() {
    showExtent(centres_, kXRow, setting_->centres.x);
    showExtent(centres_, kYRow, setting_->centres.y);
}

void CentreGridPanel::read() {
    setting_->centres.x = axisIn(centres_, kXRow);
    setting_->centres.y = axisIn(centres_, kYRow);
    setting_->restrictsToArea = restrict_.isChecked();
    setting_->set_flag_by_poly();
}

void CentreGridPanel::enablePolygonButton() {
    polygon_.setEnabled(setting_->restrictsToArea);
}

void CentreGridPanel::setStartCorner(CDPoint& corner) {
    CArcSetRadius::RoundMesh(&corner);
    setting_->centres.SetMeshStartPos(&corner);
    showCorners();
    setting_->set_flag_by_poly();
}

void CentreGridPanel::setEndCorner(CDPoint& corner) {
    CArcSetRadius::RoundMesh(&corner);
    CCenterMesh& centres = setting_->centres;
    if (corner.x < centres.x.start) std::swap(corner.x, centres.x.start);
    if (corner.y < centres.y.start) std::swap(corner.y, centres.y.start);
    centres.SetMeshEndPos(&corner);
    showCorners();
    setting_->set_flag_by_poly();
}

void CentreGridPanel::OnCheckUsepolygon() {
    setting_->restrictsToArea = restrict_.isChecked();
    enablePolygonButton();
}

void CentreGridPanel::OnButtonRepertPolygon() {
    setting_->rubberBand.started = false;
    polygonDialog_.SetData(setting_, &dialog_);
    polygonDialog_.show();
}

void CentreGridPanel::OnExtmesh() {
    const CWnd::Watch alive(dialog_);
    CRepeatExtMeshDlg tracking(&dialog_);
    tracking.SetData(setting_);
    if (tracking.DoModal() == IDOK && alive) trackingCaption_.setText(setting_->GetExtMeshCaption());
}

}  // namespace oru
