#pragma once

#include "orucalc/arc_set_radius.h"
#include "orucalc/area_polygon_dialog.h"
#include "orucalc/live_dialog.h"

namespace oru {

/// The controls of a setting's centre grid, its area polygon and its secondary tracking.
class CentreGridPanel {
public:
    explicit CentreGridPanel(CDialog& dialog);

    void bind(CArcSetRadius* setting) { setting_ = setting; }
    CSpreadSheet7& sheet() { return centres_; }
    CRepertAreaPolygonDlg& polygonDialog() { return polygonDialog_; }
    bool isEnteringPolygon() const { return polygonDialog_.IsShow(); }

    void fill();
    void read();
    void enablePolygonButton();

    // The two clicks of a rectangle. Each rounds its point in place.
    void setStartCorner(CDPoint& corner);
    void setEndCorner(CDPoint& corner);

private:
    void showCorners();
    void OnCheckUsepolygon();
    void OnButtonRepertPolygon();
    void OnExtmesh();

    CDialog& dialog_;
    CSpreadSheet7 centres_{dialog_, res::search_setting::kCentres};
    CheckBox restrict_{dialog_, res::search_setting::kRestrict};
    CButton polygon_{dialog_, res::search_setting::kPolygon};
    CQ_Label trackingCaption_{dialog_, res::search_setting::kTrackingCaption};
    CRepertAreaPolygonDlg polygonDialog_{&dialog_};
    CArcSetRadius* setting_ = nullptr;
};

/// The dialog of a setting that has a centre grid. A derived class adds what gives the radii.
template <class Setting>
class CentreGridDialog : public LiveDialog<Setting> {
    using Base = LiveDialog<Setting>;

public:
    void SetData(Setting* setting) override {
        Base::SetData(setting);
        panel_.bind(setting);
    }
    void SetSpreadData() final {
        panel_.fill();
        showRadii();
    }
    /// Writes the centre grid and the area switch into the setting, and marks the centres.
    void GetSpreadMesh() { panel_.read(); }
    /// Enables the polygon button while the area switch is on.
    void UpdateUI() { panel_.enablePolygonButton(); }

    void SetStartPoint(CDPoint* point) override { panel_.setStartCorner(*point); }
    void SetEndPoint(CDPoint* point) override { panel_.setEndCorner(*point); }
    bool IsInputPolyNow() const final { return panel_.isEnteringPolygon(); }
    void SetPolyVertex(CDPoint vertex) final {
        if (IsInputPolyNow()) panel_.polygonDialog().SetPolyVertex(vertex);
    }

    void receive(const WindowMessage& message) final {
        if (message.id != WM_CLOSE_REPERTAREAPOLY_DLG) return;
        panel_.fill();  // the polygon has moved the grid; what was typed for the radii stays
        sendToMainWindow(kRedrawMessage);
    }

    /// Waits, as the polygon dialog's own OK does, while that dialog holds an entry that it refuses.
    void OnOK() final {
        if (IsInputPolyNow() && !panel_.polygonDialog().commitVertices()) return;
        Base::OnOK();
    }

    /// Also cancels an open polygon dialog.
    void OnCancel() final {
        const CWnd::Watch alive(*this);
        panel_.polygonDialog().close();
        if (alive) Base::OnCancel();
    }

protected:
    CentreGridDialog(int templateId, CWnd* parent) : Base(templateId, parent) {}

    CSpreadSheet7& centreSheet() { return panel_.sheet(); }

    virtual void showRadii() = 0;
    virtual void storeRadii() = 0;

private:
    void store() final {
        panel_.polygonDialog().hide();  // its vertices are in the setting already
        GetSpreadMesh();
        storeRadii();
        this->setting().NormalizeMesh();
        this->setting().set_flag_by_poly();
    }
    void restore() final {
        Base::restore();
        this->setting().set_flag_by_poly();
    }

    CentreGridPanel panel_{*this};
};

}  // namespace oru
