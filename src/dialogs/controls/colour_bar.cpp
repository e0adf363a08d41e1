/*
 * Holds a run of colours, blends the inner ones from the two ends and paints them as a vertical
 * gradient. A colour may have a button under the same index: SetColor passes a colour on to it,
 * and SetColorByAttachedButton reads the buttons back after a change.
 */
#include "orucalc/colour_controls.h"
#include "platform/base/arrays.h"
#include "platform/graphics/gradient.h"

namespace oru {

void CSmoothColorBox::AttachSelectButton(int index, CColorButton* button) {
    if (!hasIndex(buttons_, index)) return;
    buttons_[index] = button;
    if (button) button->AttachColorBox(this);
}

void CSmoothColorBox::SetColor(int index, COLORREF colour) {
    if (!hasIndex(colours_, index)) return;
    colours_[index] = colour;
    if (buttons_[index]) buttons_[index]->SetColor(colour);
}

COLORREF CSmoothColorBox::GetColor(int index) const {
    return hasIndex(colours_, index) ? colours_[index] : kWhite;
}

void CSmoothColorBox::SetColorByAttachedButton() {
    for (int i = 0; i < kColours; ++i) {
        if (buttons_[i]) colours_[i] = buttons_[i]->GetColor();
    }
}

void CSmoothColorBox::ColorAverages() {
    // The two ends stay as they are; for i = 2 the share is 0.4.
    for (int i = 1; i < kColours - 1; ++i) SetColor(i, mixed(colours_.front(), colours_.back(), i / 5.0));
    invalidate();
}

void CSmoothColorBox::Paint(CRect rect, CDC* dc) {
    constexpr int kBands = kColours - 1;
    const int height = rect.Height();
    if (!dc || height <= 0) return;

    for (int down = 0; down <= height; ++down) {
        // At down == height the division gives kBands, one too many; the cap keeps band + 1 inside
        // colours_.
        const int band = std::min(kBands * down / height, kBands - 1);
        const int start = height * band / kBands;
        const int end = height * (band + 1) / kBands;
        // A bar with fewer pixels than bands has bands of no height, where the division would be
        // by zero.
        const double share = end == start ? 0 : static_cast<double>(down - start) / (end - start);
        const ScopedPen pen(*dc, Pen::solid(mixed(colours_[band], colours_[band + 1], share)));
        dc->Line({rect.left, rect.top + down}, {rect.right, rect.top + down});
    }
    for (CColorButton* button : buttons_) {
        if (button) button->invalidate();
    }
}

void CSmoothColorBox::DrawItem(DRAWITEMSTRUCT* item) {
    if (item) Paint(item->rect, item->dc);
}

}  // namespace oru
