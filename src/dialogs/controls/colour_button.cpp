/*
 * Draws a button filled with its own colour as a left-pointing marker, a hexagon or a rectangle,
 * and lets a click choose another colour. A shape function turns the bounds into a Figure, which
 * draw() fills and then edges. A chosen colour is stored in the button first, and the attached bar
 * then reads it from there.
 */
#include <vector>

#include "orucalc/colour_controls.h"
#include "platform/windows/desktop.h"

namespace oru {
namespace {

using Path = std::vector<CPoint>;

/// A filled outline, and the stretches of it that are edged to make it look raised.
struct Figure {
    Path outline;
    // Stroked two wide: shadow when raised, white when pressed.
    Path dark;
    Path middle;
    // Separate strokes: the marker and the rectangle use two, the hexagon one.
    std::vector<Path> light;
};

// The tip is two pixels high, and the figure reaches one pixel past the bounds at left and right.
// Bounds of (0, 0, 20, 20) give a right side from (21, 1) to (21, 19) and tips at (-1, 9) and (-1,
// 10).
Figure marker(const CRect& bounds) {
    const CPoint top{bounds.right + 1, bounds.top + 1};
    const CPoint bottom{bounds.right + 1, bounds.bottom - 1};
    const CPoint lowerTip{bounds.left - 1, bounds.centre().y};
    const CPoint upperTip{lowerTip.x, lowerTip.y - 1};
    return {.outline = {top, upperTip, lowerTip, bottom},
            .dark = {lowerTip, bottom},
            .light = {{top, upperTip}, {bottom, top}}};
}

Figure hexagon(const CRect& bounds) {
    const auto [x0, y0, x3, y3] = bounds.deflated(1, 1);
    // The slanted ends take a quarter of the width each. Bounds of (0, 0, 42, 22) shrink to (1, 1,
    // 41, 21), so point is 10, x1 is 11 and x2 is 31.
    const int point = (x3 - x0) / 4;
    const int x1 = x0 + point;
    const int x2 = x3 - point;
    const int y1 = bounds.centre().y - 1;
    const int y2 = bounds.centre().y + 1;
    return {.outline = {{x1, y0}, {x2, y0}, {x3, y1}, {x3, y2}, {x2, y3}, {x1, y3}, {x0, y2}, {x0, y1}},
            .dark = {{x3, y2}, {x2, y3}, {x1, y3}},
            .middle = {{x2, y0}, {x3, y1}},
            .light = {{{x1, y3}, {x0, y2}, {x0, y1}, {x1, y0}, {x2, y0}}}};
}

Figure rectangle(const CRect& bounds) {
    const auto [left, top, right, bottom] = bounds.deflated(1, 1);
    return {.outline = {{left, top}, {right, top}, {right, bottom}, {left, bottom}},
            .dark = {{right, bottom}, {left, bottom}},
            .light = {{{left, top}, {right, top}}, {{left, bottom}, {left, top}}}};
}

void drawEdges(CDC& dc, const Figure& figure, bool pressed) {
    constexpr COLORREF kShadow = 0x505064;
    constexpr COLORREF kHalfShadow = 0xB4C8C8;
    const auto edge = [&dc](const Path& path, Pen pen) {
        const ScopedPen selected(dc, pen);
        if (!path.empty()) dc.Polyline(path);
    };
    // Pressing swaps the shadow and the white, which makes the figure look sunk. The dark stretch
    // goes first, so the later strokes lie over it where they meet.
    edge(figure.dark, Pen::solid(pressed ? kWhite : kShadow, 2));
    edge(figure.middle, Pen::solid(kHalfShadow));
    for (const Path& path : figure.light) edge(path, Pen::solid(pressed ? kShadow : kWhite));
}

/// Without a colour, only the edges are drawn.
void draw(const DRAWITEMSTRUCT& item, Figure (*figureIn)(const CRect&), std::optional<COLORREF> colour) {
    // A pressed button is drawn one pixel further right and down.
    const int sink = item.pressed ? 1 : 0;
    const auto [left, top, right, bottom] = item.rect;
    const Figure figure = figureIn({left + sink, top + sink, right + sink, bottom + sink});
    if (colour) {
        const ScopedBrush fill(*item.dc, Brush::solid(*colour));
        item.dc->Polygon(figure.outline);
    }
    drawEdges(*item.dc, figure, item.pressed);
}

}  // namespace

void CColorButton::DrawItem(DRAWITEMSTRUCT* item) {
    if (!item || !item->dc) return;
    switch (mode_) {
        case Mode::Marker: return DrawItemCustom0(*item);
        case Mode::Hexagon: return DrawItemCustom1(*item);
        case Mode::Rectangle: return DrawItemCustom2(*item);
    }
}

void CColorButton::DrawItemCustom0(const DRAWITEMSTRUCT& item) const {
    draw(item, marker, colour_);
}

void CColorButton::DrawItemCustom1(const DRAWITEMSTRUCT& item) const {
    // Only the hexagon loses its fill when disabled; the other two shapes keep their colour.
    draw(item, hexagon, item.disabled ? std::nullopt : std::optional(colour_));
}

void CColorButton::DrawItemCustom2(const DRAWITEMSTRUCT& item) const {
    draw(item, rectangle, colour_);
}

void CColorButton::OnClicked() {
    const Watch alive(*this);
    const std::optional<COLORREF> chosen = chooseColour(colour_);
    // The button may be destroyed while the chooser is open, so this test must come before its
    // members are touched.
    if (!alive) return;
    colour_ = chosen.value_or(colour_);
    if (bar_) {
        // The bar asks its buttons for their colours, so colour_ must already be set.
        bar_->SetColorByAttachedButton();
        bar_->invalidate();
    }
    invalidate();
}

}  // namespace oru
