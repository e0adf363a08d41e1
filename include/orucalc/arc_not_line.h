#pragma once

#include <memory>

#include "model/shapes/shape.h"
#include "orucalc/arc_set.h"
#include "platform/graphics/colour.h"

namespace oru {

class LineDialog;

/// A polyline that a trial slip surface must cross (a pass line) or must not (a not-pass line).
class CArcNotLine : public CArcSet {
public:
    /// A not-pass line without points.
    CArcNotLine();
    /// A line without points.
    CArcNotLine(bool isPassLine, COLORREF colour);
    ~CArcNotLine() override;

    /// The vertices (m). A line of fewer than two is not tested.
    CShape polyline;

    /// Whether a surface must cross it, rather than keep clear of it.
    bool isPassLine() const { return isPassLine_; }
    /// "Pass line" or "not-pass line", for captions.
    CString GetTypeName() const;
    /// Copies the other line's points.
    void CopyInput(const CArcNotLine* source);
    /// The colour in which the line is drawn.
    COLORREF colour() const { return colour_; }
    /// Sets it.
    void SetColor(COLORREF colour) { colour_ = colour; }
    /// The vertex that the mouse drags; −1 for none.
    int capturePoint() const { return capturePoint_; }
    /// Lets the mouse drag a vertex.
    void SetCapturePoint(int index);

    int WhatKind() const override;
    SettingKind WhatKind2() const override;
    void Serialize(CArchive& ar) override;
    void ShowSetDlg() override;
    void CloseSetDlg() override;
    void InitData() override;
    void Draw(CDC* dc, ViewInf* view) override;
    void OnLButtonDown(CDC* dc, ViewInf* view, CDPoint point) override;
    void OnMouseMove(CDC* dc, ViewInf* view, CDPoint point) override;

protected:
    /// The line's dialog; null in a host without windows.
    virtual std::unique_ptr<LineDialog> createDialog();

private:
    bool isEditing() const;

    std::unique_ptr<LineDialog> dialog_;
    bool isPassLine_ = false;
    COLORREF colour_ = kBlack;
    int capturePoint_ = -1;
};

}  // namespace oru
