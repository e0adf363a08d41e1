#pragma once

#include "orucalc/point_grid.h"
#include "platform/windows/dialog.h"
#include "res/dialogs/search_settings.h"

namespace oru {

class CArcSetRadius;

/// The modeless dialog of the polygon that restricts a setting's centres. Every change reaches the polygon
/// at once; OK also fits the centre grid round it.
class CRepertAreaPolygonDlg : public CDialog {
public:
    explicit CRepertAreaPolygonDlg(CWnd* parent = nullptr);

    /// Borrows the setting and the window that hears of OK, and takes the polygon's backup.
    void SetData(CArcSetRadius* setting, CWnd* owner);
    /// Whether it is on the screen, and so takes the view's clicks.
    bool IsShow() const { return isShown(); }
    /// Takes a click as the vertex of the active row, or past the last vertex as a new one.
    void SetPolyVertex(CDPoint vertex);
    /// Lists the polygon's vertices.
    void DataToCtrl();
    /// Rebuilds the polygon from the rows that hold both coordinates; an incomplete row is left out alone.
    void CtrlToData();
    /// Takes what is still being typed; false, with the sheet focused, while it holds a refused entry.
    bool commitVertices();

    void OnOK() override;
    void OnCancel() override;

private:
    void OnInitDialog() override { UpdateView(); }
    void OnShowWindow(bool shown) override;
    void OnButtonClear();
    void OnButtonPaste();
    void takeEdit();
    static void UpdateView();

    PointGrid vertices_{*this, res::area_polygon::kVertices};
    CArcSetRadius* setting_ = nullptr;
    CWnd* owner_ = nullptr;
    CShape backup_;
};

}  // namespace oru
