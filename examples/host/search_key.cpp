// The key of a search's picture: the grid's colours with their levels, as the style dialog's bar shows them,
// and the governing circle of each loading.

#include "examples/host/circle_search.h"

#include <algorithm>
#include <array>
#include <span>
#include "model/values/text_values.h"
#include "orucalc/colour_controls.h"
#include "platform/graphics/device_context.h"

namespace oru::host {
namespace {

constexpr int kGap = 16;  // between the grid and the bar, and between rows of the key
constexpr int kBarWidth = 14;
constexpr int kTextHeight = 14;
constexpr int kSampleLength = 40;  // of the piece of each circle's line in the key
constexpr int kTextGap = 8;        // between a mark and its text
/// Room for each level's text, however low the grid.
constexpr int kLeastBarHeight = (Gradation::kLevels - 1) * (kTextHeight + 4);

/// The thick red line in which the grid draws the circle it marks.
constexpr Pen kMarkedCircle = Pen::solid(kRed, 3);
/// The governing circle of the other loading, dashed so that it shows where the two run together.
constexpr Pen kOtherCircle{Pen::Style::Dash, 3, kBlue};

/// The widest of the texts in the key's font.
int widthOf(CDC& dc, std::span<const CString> texts) {
    const ScopedFont font(dc, {.height = kTextHeight});
    int widest = 0;
    for (const CString& text : texts) widest = std::max(widest, dc.GetTextExtent(text).cx);
    return widest;
}

/// Colour 1 at the top, as in the dialog, and each level beside its colour, on the right of the bar or,
/// where the grid leaves no room there, on its left.
void drawBar(CDC& dc, const Gradation& gradation, const CRect& bar, bool textsLeft,
             const std::array<CString, Gradation::kLevels>& levels, const CString& heading) {
    CSmoothColorBox shading;
    for (int i = 0; i < Gradation::kLevels; ++i) shading.SetColor(i, gradation.colours[i]);
    shading.Paint(bar, &dc);
    const ScopedPen outline(dc, Pen::solid(kBlack));
    const ScopedBrush hollow(dc, Brush::hollow());
    dc.Rectangle(bar);

    const ScopedFont font(dc, {.height = kTextHeight});
    const ScopedTextAlign align(dc, {textsLeft ? TextAlign::Right : TextAlign::Left, TextAlign::Bottom});
    dc.TextOut({textsLeft ? bar.right : bar.left, bar.top - kTextHeight / 2}, heading);
    const int edge = textsLeft ? bar.left : bar.right;
    const int outwards = textsLeft ? -1 : 1;
    for (int i = 0; i < Gradation::kLevels; ++i) {
        const int y = bar.top + bar.Height() * i / (Gradation::kLevels - 1);
        dc.Line({edge, y}, {edge + outwards * 4, y});
        dc.TextOut({edge + outwards * kTextGap, y + kTextHeight / 2}, levels[i]);
    }
}

void drawSample(CDC& dc, CPoint at, const Pen& pen, const CString& text) {
    {
        const ScopedPen sample(dc, pen);
        dc.Line(at, {at.x + kSampleLength, at.y});
    }
    const ScopedFont font(dc, {.height = kTextHeight});
    const ScopedTextAlign align(dc, {TextAlign::Left, TextAlign::Bottom});
    dc.TextOut({at.x + kSampleLength + kTextGap, at.y + kTextHeight / 2}, text);
}

CString describe(const CRepMeshPoint& circle, bool seismic) {
    return format("%s = %s: centre (%s, %s), radius %s", seismic ? "fs_seismic" : "fs",
                  fixedText(circle.GetFs(seismic), 3), fixedText(circle.centre.x, 3),
                  fixedText(circle.centre.y, 3), fixedText(circle.radius, 3));
}

}  // namespace

void CircleSearch::drawKey(CDC& dc, ViewInf& view) const {
    const CRepMesh* grid = arcCase_.GetResultMesh();
    if (!grid || !grid->highlighted) return;
    const CRepeateKey& key = arcCase_.resultKey;
    const CCenterMesh& centres = settings_.GetActiveArcset(&arcCase_)->centres;
    const CPoint topLeft = view.LPtoDP(centres.x.start, centres.y.end);
    const CPoint bottomRight = view.LPtoDP(centres.x.end, centres.y.start);
    const bool seismic = key.showsSeismic();
    const bool showsBar = key.display.showContours;
    const Gradation& gradation = key.display.gradation();
    std::array<CString, Gradation::kLevels> levels;
    for (int i = 0; i < Gradation::kLevels; ++i)
        levels[i] = fixedText(gradation.levels[i], key.display.showsFs() ? 2 : 0);

    // The grid marks the circle of the loading it shows; the other loading's is drawn here.
    const bool both = key.GetQuake() == LoadingMode::Both;
    const CRepMeshPoint* other = both ? &governingCircle(!seismic) : nullptr;
    const CString marked = describe(*grid->highlighted, seismic);
    const CString otherText = other ? describe(*other, !seismic) : CString();

    // Beside the grid on its right, or on its left where the picture ends too soon on the right; the samples
    // of the circles beyond the bar, or where they still fit.
    const int barRoom = showsBar ? kGap + kBarWidth + kTextGap + widthOf(dc, levels) : 0;
    const int sampleWidth = kSampleLength + kTextGap + widthOf(dc, std::array{marked, otherText});
    constexpr int kSampleGap = 6 * kGap;  // from the bar to the samples
    const bool onTheLeft = bottomRight.x + barRoom > view.screenSize.cx && topLeft.x - barRoom >= 0;
    const int barTop = topLeft.y + kGap;
    const int barHeight = std::max<int>(bottomRight.y - barTop, kLeastBarHeight);
    const CRect bar =
        onTheLeft ? CRect{topLeft.x - kGap - kBarWidth, barTop, topLeft.x - kGap, barTop + barHeight}
                  : CRect{bottomRight.x + kGap, barTop, bottomRight.x + kGap + kBarWidth, barTop + barHeight};
    if (showsBar) {
        drawBar(dc, gradation, bar, onTheLeft, levels,
                key.display.showsFs() ? (seismic ? "fs_seismic" : "fs")
                                      : (seismic ? "required_force (seismic)" : "required_force"));
    }

    const int nearest = onTheLeft ? bar.left - kSampleGap - sampleWidth : bar.right + kSampleGap;
    const int sampleLeft =
        std::clamp(nearest, kGap, std::max<int>(kGap, view.screenSize.cx - kGap - sampleWidth));
    CPoint row{sampleLeft, bar.top};
    drawSample(dc, row, kMarkedCircle, marked);
    if (!other) return;
    if (other->slipLine()) {
        const ScopedPen pen(dc, kOtherCircle);
        other->slipLine()->Draw(&dc, &view, DrawStyle::SelectedPen);
    }
    row.y += kTextHeight + kGap;
    drawSample(dc, row, kOtherCircle, otherText);
}

}  // namespace oru::host
