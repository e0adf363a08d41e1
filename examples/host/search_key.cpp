// The key of a search's picture: the grid's colours with their levels, as the style dialog's bar shows them,
// and the governing circle of each loading.

#include "examples/host/circle_search.h"
#include "model/values/text_values.h"
#include "orucalc/colour_controls.h"
#include "platform/graphics/device_context.h"

namespace oru::host {
namespace {

constexpr int kGap = 16;  // between the grid and the bar, and between rows of the key
constexpr int kBarWidth = 14;
constexpr int kTextHeight = 14;
constexpr int kSampleLength = 40;  // of the piece of each circle's line in the key

/// The thick red line in which the grid draws the circle it marks.
constexpr Pen kMarkedCircle = Pen::solid(kRed, 3);
/// The governing circle of the other loading, dashed so that it shows where the two run together.
constexpr Pen kOtherCircle{Pen::Style::Dash, 3, kBlue};

/// Colour 1 at the top, as in the dialog, and each level beside its colour.
void drawBar(CDC& dc, const Gradation& gradation, const CRect& bar, int decimals, const CString& heading) {
    CSmoothColorBox shading;
    for (int i = 0; i < Gradation::kLevels; ++i) shading.SetColor(i, gradation.colours[i]);
    shading.Paint(bar, &dc);
    const ScopedPen outline(dc, Pen::solid(kBlack));
    const ScopedBrush hollow(dc, Brush::hollow());
    dc.Rectangle(bar);

    const ScopedFont font(dc, {.height = kTextHeight});
    const ScopedTextAlign align(dc, {TextAlign::Left, TextAlign::Bottom});
    dc.TextOut({bar.left, bar.top - kTextHeight / 2}, heading);
    for (int i = 0; i < Gradation::kLevels; ++i) {
        const int y = bar.top + bar.Height() * i / (Gradation::kLevels - 1);
        dc.Line({bar.right, y}, {bar.right + 4, y});
        dc.TextOut({bar.right + 8, y + kTextHeight / 2}, fixedText(gradation.levels[i], decimals));
    }
}

void drawSample(CDC& dc, CPoint at, const Pen& pen, const CString& text) {
    {
        const ScopedPen sample(dc, pen);
        dc.Line(at, {at.x + kSampleLength, at.y});
    }
    const ScopedFont font(dc, {.height = kTextHeight});
    const ScopedTextAlign align(dc, {TextAlign::Left, TextAlign::Bottom});
    dc.TextOut({at.x + kSampleLength + 8, at.y + kTextHeight / 2}, text);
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
    const CPoint topRight = view.LPtoDP(centres.x.end, centres.y.end);
    const CPoint bottomRight = view.LPtoDP(centres.x.end, centres.y.start);
    const CRect bar{topRight.x + kGap, topRight.y + kGap, topRight.x + kGap + kBarWidth, bottomRight.y};
    if (key.display.showContours) {
        const bool seismic = key.showsSeismic();
        drawBar(dc, key.display.gradation(), bar, key.display.showsFs() ? 2 : 0,
                key.display.showsFs() ? (seismic ? "fs_seismic" : "fs")
                                      : (seismic ? "required_force (seismic)" : "required_force"));
    }

    // The grid marks the circle of the loading it shows; the other loading's is drawn here.
    const bool markedSeismic = key.showsSeismic();
    CPoint row{bar.right + 6 * kGap, bar.top};
    drawSample(dc, row, kMarkedCircle, describe(*grid->highlighted, markedSeismic));
    if (key.GetQuake() != LoadingMode::Both) return;
    const CRepMeshPoint& other = governingCircle(!markedSeismic);
    if (other.slipLine()) {
        const ScopedPen pen(dc, kOtherCircle);
        other.slipLine()->Draw(&dc, &view, DrawStyle::SelectedPen);
    }
    row.y += kTextHeight + kGap;
    drawSample(dc, row, kOtherCircle, describe(other, !markedSeismic));
}

}  // namespace oru::host
