#include <vector>

#include "orucalc/colour_controls.h"
#include "platform/windows/desktop.h"

namespace oru {
namespace {

using Path = std::vector<CPoint>;

/// A filled outline, and the stretches of it that are edged to make it look raised.
struct Figure {
    Path outline;
    Path dark;
    Path middle;
    std::vector<Path> light;
};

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
    edge(figure.dark, Pen::solid(pressed ? kWhite : kShadow, 2));
    edge(figure.middle, Pen::solid(kHalfShadow));
    for (const Path& path : figure.light) edge(path, Pen::solid(pressed ? kShadow : kWhite));
}

}  // namespace

void CColorButton::DrawItem(DRAWITEMSTRUCT* item) {
    if (!item || !item->dc) return;
    const int sink = item->pressed ? 1 : 0;
    const CRect& rect = item->rect;
    const CRect bounds{rect.left + sink, rect.top + sink, rect.right + sink, rect.bottom + sink};

    Figure figure;
    switch (mode_) {
        case Mode::Marker: figure = marker(bounds); break;
        case Mode::Hexagon: figure = hexagon(bounds); break;
        case Mode::Rectangle: figure = rectangle(bounds); break;
        default: return;
    }

    CDC& dc = *item->dc;
    const ScopedBrush fill(dc, Brush::solid(colour_));
    if (mode_ != Mode::Hexagon || !item->disabled) dc.Polygon(figure.outline);
    drawEdges(dc, figure, item->pressed);
}

void CColorButton::OnClicked() {
    const Watch alive(*this);
    const std::optional<COLORREF> chosen = chooseColour(colour_);
    if (!alive) return;
    colour_ = chosen.value_or(colour_);
    if (bar_) {
        bar_->SetColorByAttachedButton();
        bar_->invalidate();
    }
    invalidate();
}

}  // namespace oru
