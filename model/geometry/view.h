#pragma once

#include "platform/graphics/device_geometry.h"

namespace oru {

class CArchive;
class CDC;
class CDPoint;
class CWnd;

/// A rectangle of the cross-section (m); y is the elevation.
struct Extent {
    double xmin = 0;
    double xmax = 100;
    double ymin = 0;
    double ymax = 100;

    double width() const { return xmax - xmin; }
    double height() const { return ymax - ymin; }
    void Serialize(CArchive& ar);
    friend bool operator==(const Extent&, const Extent&) = default;
};

/// The ruled grid behind a drawing.
struct GridSettings {
    bool shown = false;
    double originX = 0;  ///< a point where two lines cross (m)
    double originY = 0;
    double pitchX = 10;  ///< m
    double pitchY = 10;

    void Serialize(CArchive& ar);
    friend bool operator==(const GridSettings&, const GridSettings&) = default;
};

/// One drawing of the cross-section: where it goes and how the model maps onto it. Fill the fields,
/// then call CalcScale.
class ViewInf {
public:
    CDC* dc = nullptr;       ///< what Line, Rectangle and DispGrid draw on; null draws nothing
    CWnd* window = nullptr;  ///< the window that shows the drawing, if any
    Extent extent;           ///< the part of the model to show
    CSize screenSize;        ///< device units
    CSize margin;            ///< kept free on each side, in device units
    CPoint offset;           ///< moves the whole drawing, in device units
    /// Drawing for print: interactive marks are left out, and the device's y grows upwards.
    bool outputMode = false;
    int fontMultiple = 1;  ///< enlarges texts and marks for a device finer than a screen

    ViewInf() = default;
    /// A view on screen with its scale calculated.
    ViewInf(CDC* deviceContext, const Extent& shown, CSize size, CSize margins = {});

    /// Chooses the largest scale, the same in x and y, at which the extent fits, and centres it.
    void CalcScale();
    /// Device units per metre.
    double scale() const { return scale_; }
    /// The factor on the size of texts and marks.
    int GetFontMultiple() const { return fontMultiple; }

    /// The device point of a model point. One far out of sight is drawn in to a safe distance.
    CPoint LPtoDP(double x, double y) const;
    CPoint LPtoDP(const CDPoint& point) const;
    /// The model point under a device point.
    CDPoint DPtoLP(CPoint point) const;

    /// Draws a line in model coordinates with the selected pen; nothing when an end is undefined.
    void Line(double x1, double y1, double x2, double y2) const;
    void Line(const CDPoint& from, const CDPoint& to) const;
    /// Outlines the rectangle between two opposite corners likewise.
    void Rectangle(const CDPoint& corner, const CDPoint& opposite) const;
    /// Rules the extent with the grid, if that is shown, and writes the coordinates along its edges.
    void DispGrid(const GridSettings& grid) const;

private:
    double scale_ = 1;
};

}  // namespace oru
