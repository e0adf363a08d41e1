#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <utility>

#include "platform/graphics/device_geometry.h"
#include "platform/graphics/drawing_tools.h"

namespace oru {

/// A device context: something to draw on, with the tools now selected. The library's drawing
/// operations take a pointer to one and draw nothing when it is null.
class CDC {
public:
    CDC() = default;
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;
    virtual ~CDC() = default;

    // Each of these answers what it replaces. The Scoped... classes below put that back.
    Pen SelectObject(Pen pen) { return std::exchange(pen_, pen); }
    Brush SelectObject(Brush brush) { return std::exchange(brush_, brush); }
    Font SelectObject(Font font) { return std::exchange(font_, font); }
    COLORREF SetTextColor(COLORREF colour) { return std::exchange(textColour_, colour); }
    TextAlign SetTextAlign(TextAlign align) { return std::exchange(textAlign_, align); }
    TextBackground SetBkMode(TextBackground mode) { return std::exchange(textBackground_, mode); }
    DrawMode SetDrawMode(DrawMode mode) { return std::exchange(drawMode_, mode); }
    std::optional<CRect> SetClip(std::optional<CRect> clip) { return std::exchange(clip_, clip); }

    const Pen& pen() const { return pen_; }
    const Brush& brush() const { return brush_; }
    const Font& font() const { return font_; }
    COLORREF textColour() const { return textColour_; }
    TextAlign textAlign() const { return textAlign_; }
    TextBackground textBackground() const { return textBackground_; }
    DrawMode drawMode() const { return drawMode_; }
    const std::optional<CRect>& clip() const { return clip_; }

    // Lines, with the pen.
    virtual void Polyline(std::span<const CPoint> points) = 0;
    void Line(CPoint from, CPoint to);

    // Closed figures, outlined with the pen and filled with the brush.
    virtual void Polygon(std::span<const CPoint> points) = 0;
    virtual void Ellipse(const CRect& bounds) = 0;
    /// `corner` is the size of the ellipse that rounds each corner.
    virtual void RoundRect(const CRect& bounds, CSize corner) = 0;
    void Rectangle(const CRect& bounds) { RoundRect(bounds, {}); }

    /// Fills a rectangle with a colour, whatever the pen and the brush.
    void FillSolidRect(const CRect& bounds, COLORREF colour);

    // One line of text, with the font, text colour, alignment and background.
    virtual void TextOut(CPoint at, std::string_view text) = 0;
    virtual CSize GetTextExtent(std::string_view text) const = 0;

private:
    Pen pen_;
    Brush brush_;
    Font font_;
    COLORREF textColour_ = kBlack;
    TextAlign textAlign_;
    TextBackground textBackground_ = TextBackground::Transparent;
    DrawMode drawMode_ = DrawMode::Copy;
    std::optional<CRect> clip_;
};

/// Selects a value into a device context until the end of the scope.
template <class Value, Value (CDC::*Select)(Value)>
class [[nodiscard]] ScopedSelection {
public:
    ScopedSelection(CDC& dc, Value value) : dc_(dc), previous_((dc.*Select)(value)) {}
    ScopedSelection(const ScopedSelection&) = delete;
    ScopedSelection& operator=(const ScopedSelection&) = delete;
    ~ScopedSelection() { (dc_.*Select)(previous_); }

private:
    CDC& dc_;
    Value previous_;
};

using ScopedPen = ScopedSelection<Pen, &CDC::SelectObject>;
using ScopedBrush = ScopedSelection<Brush, &CDC::SelectObject>;
using ScopedFont = ScopedSelection<Font, &CDC::SelectObject>;
using ScopedTextColour = ScopedSelection<COLORREF, &CDC::SetTextColor>;
using ScopedTextAlign = ScopedSelection<TextAlign, &CDC::SetTextAlign>;
using ScopedTextBackground = ScopedSelection<TextBackground, &CDC::SetBkMode>;
using ScopedDrawMode = ScopedSelection<DrawMode, &CDC::SetDrawMode>;
using ScopedClip = ScopedSelection<std::optional<CRect>, &CDC::SetClip>;

}  // namespace oru
