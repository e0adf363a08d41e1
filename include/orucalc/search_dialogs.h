#pragma once

// The dialogs of the five kinds of search setting. A setting opens its own with ShowSetDlg.

#include "orucalc/arc_set_pass.h"
#include "orucalc/centre_grid_dialog.h"

namespace oru {

/// A centre grid and a range of radii. The range is written only by OK.
class CRepeatRadiusDlg : public CentreGridDialog<CArcSetRadius> {
public:
    explicit CRepeatRadiusDlg(CWnd* parent = nullptr);

private:
    void showRadii() override;
    void storeRadii() override;

    CSpreadSheet7 radii_{*this, res::search_setting::kRange};
};

/// A centre grid and a range of depths. The range is written only by OK.
class CRepeatDepthDlg : public CentreGridDialog<CArcSetDepth> {
public:
    explicit CRepeatDepthDlg(CWnd* parent = nullptr);

private:
    void showRadii() override;
    void storeRadii() override;

    CSpreadSheet7 depths_{*this, res::search_setting::kRange};
};

/// A centre grid and a pass point. The view's clicks go to the sheet that was clicked last.
class CRepeatPass1Dlg : public CentreGridDialog<CArcSetPass1> {
public:
    /// That sheet is the pass point's; shared by every such dialog, and kept between showings.
    static inline bool m_bActSpread2 = false;

    explicit CRepeatPass1Dlg(CWnd* parent = nullptr);

    /// Writes the pass point into the setting.
    void GetSpreadPoint();
    void SetStartPoint(CDPoint* point) override;
    void SetEndPoint(CDPoint* point) override;
    bool takesSingleClicks() const override { return m_bActSpread2; }

private:
    void showRadii() override;
    void storeRadii() override { GetSpreadPoint(); }

    CSpreadSheet7 point_{*this, res::search_setting::kPassPoint};
};

/// Two pass points and a range of radii, which only OK writes, in the order typed.
class CRepeatPass2Dlg : public LiveDialog<CArcSetPass2> {
public:
    explicit CRepeatPass2Dlg(CWnd* parent = nullptr);

    void SetSpreadData() override;
    /// Writes the two pass points into the setting.
    void GetSpreadPoint();
    void SetStartPoint(CDPoint* point) override;
    void SetEndPoint(CDPoint* point) override;

private:
    void store() override;

    CSpreadSheet7 points_{*this, res::search_setting::kTwoPoints};
    CSpreadSheet7 radii_{*this, res::search_setting::kRange};
};

/// A centre grid, a pass segment and a radius pitch, which only OK writes. The view's clicks go to the
/// sheet that was clicked last.
class CRepeatPass3Dlg : public CentreGridDialog<CArcSetPass3> {
public:
    explicit CRepeatPass3Dlg(CWnd* parent = nullptr);

    /// Also gives the view's clicks to the centre grid.
    void SetData(CArcSetPass3* setting) override;
    /// Writes the segment's ends into the setting.
    void GetSpreadPoint();
    void SetStartPoint(CDPoint* point) override;
    void SetEndPoint(CDPoint* point) override;

private:
    void showRadii() override;
    void storeRadii() override;

    CSpreadSheet7 ends_{*this, res::search_setting::kSegment};
    CQ_Edit pitch_{*this, res::search_setting::kRadiusPitch};
};

}  // namespace oru
