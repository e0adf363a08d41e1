#include "orucalc/area_polygon_dialog.h"

#include <algorithm>
#include <cmath>

#include "orucalc/arc_set_radius.h"
#include "orucalc/host_messages.h"

namespace oru {
namespace {

namespace ids = res::area_polygon;

/// Moves both ends of an axis by whole pitches, to beyond `low` and `high`.
GridAxis onLatticeAround(const GridAxis& axis, double low, double high) {
    const auto stepsPast = [&axis](double distance) {
        return axis.pitch == 0 ? 0 : axis.pitch * (std::trunc(distance / axis.pitch) + 1);
    };
    return {axis.start - stepsPast(axis.start - low), axis.start + stepsPast(high - axis.start), axis.pitch};
}

GridAxis inWholeMetresAround(const GridAxis& axis, double low, double high) {
    return {std::floor(low), std::trunc(high) + 1, axis.pitch};
}

void fitAround(CCenterMesh& centres, const CShape& area) {
    if (area.GetSize() == 0) return;
    const bool hasLattice = isvalids(centres.x.start) && isvalids(centres.x.pitch) &&
                            isvalids(centres.y.start) && isvalids(centres.y.pitch);
    const auto around = hasLattice ? onLatticeAround : inWholeMetresAround;
    centres.x = around(centres.x, area.Left().x, area.Right().x);
    centres.y = around(centres.y, area.Bottom().y, area.Top().y);
}

}  // namespace

CRepertAreaPolygonDlg::CRepertAreaPolygonDlg(CWnd* parent) : CDialog(ids::kTemplate, parent) {
    vertices_.onChange = [this](Cell) { takeEdit(); };
    item<CButton>(ids::kCopy).onClick = [this] { vertices_.copy(); };
    item<CButton>(ids::kPaste).onClick = [this] { OnButtonPaste(); };
    item<CButton>(ids::kClear).onClick = [this] { OnButtonClear(); };
}

void CRepertAreaPolygonDlg::SetData(CArcSetRadius* setting, CWnd* owner) {
    setting_ = setting;
    owner_ = owner;
    if (setting) backup_.CopyPoints(setting->area);
}

void CRepertAreaPolygonDlg::OnShowWindow(bool shown) {
    if (setting_) setting_->enteringArea = shown;
    DataToCtrl();
}

void CRepertAreaPolygonDlg::DataToCtrl() {
    vertices_.setPoints(setting_ ? setting_->area : CPolygon());
}

void CRepertAreaPolygonDlg::CtrlToData() {
    // A row without both coordinates is left out alone; the vertices after it stay.
    if (setting_) setting_->area.CopyPoints(vertices_.points());
}

bool CRepertAreaPolygonDlg::commitVertices() {
    if (vertices_.commit()) return true;
    vertices_.setFocus();
    return false;
}

void CRepertAreaPolygonDlg::UpdateView() {
    sendToMainWindow(kRedrawMessage);
}

void CRepertAreaPolygonDlg::takeEdit() {
    CtrlToData();
    UpdateView();
}

void CRepertAreaPolygonDlg::SetPolyVertex(CDPoint vertex) {
    const int activeRow = vertices_.activeCell().row;
    if (!setting_ || activeRow < 1) return;
    const int index = std::min(activeRow - 1, setting_->area.GetSize());
    setting_->area.SetAtGrow(index, vertex);
    vertices_.enterPoint(index + 1, vertex);
    UpdateView();
}

void CRepertAreaPolygonDlg::OnButtonClear() {
    vertices_.clear(vertices_.allCells());
    takeEdit();
}

void CRepertAreaPolygonDlg::OnButtonPaste() {
    vertices_.paste();
    takeEdit();
}

void CRepertAreaPolygonDlg::OnOK() {
    CtrlToData();
    if (setting_) {
        fitAround(setting_->centres, setting_->area);
        setting_->centres.reset_flag();  // an area of under three vertices restricts nothing
        setting_->centres.set_flag_by_poly(&setting_->area);
    }
    endDialog(IDOK);
    if (owner_) owner_->receive({WM_CLOSE_REPERTAREAPOLY_DLG});
}

void CRepertAreaPolygonDlg::OnCancel() {
    if (setting_) setting_->area.CopyPoints(backup_);
    endDialog(IDCANCEL);
    UpdateView();
}

}  // namespace oru
