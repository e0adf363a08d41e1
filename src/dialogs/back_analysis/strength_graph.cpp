/*
 * Draws the back analysis as a graph of c upwards against tan φ to the right. Each trial circle
 * gives a straight line between its two intercepts, and the chosen strength is marked by a line to
 * each axis. SetClientArea must run first, since it fixes the scales, the frame and the direction
 * of y that the painting methods read. Without usable scales the painting methods draw nothing.
 * The same code serves screen and paper, where y may run the other way.
 */
#include "orucalc/strength_graph.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

#include "model/values/unit_captions.h"
#include "orucalc/arc_case.h"
#include "orucalc/trial_circle.h"

namespace oru {
namespace {

// Leaves room beyond the greatest value: a maximum of 20 gives an axis that ends at 22.
constexpr double kHeadroom = 1.1;
constexpr int kScreenFontHeight = 12;
constexpr int kPaperFontHeight = 200;
constexpr Pen kLinePen = Pen::solid(kBlack);
constexpr Pen kGridPen = Pen::dotted(RGB(128, 128, 128));
constexpr Pen kScreenChoicePen = Pen::solid(kBlue, 2);
constexpr Pen kPaperChoicePen = Pen::solid(kBlack, 10);

// Must stay in ascending order for the binary search in tickStep.
constexpr std::array kTickSteps{0.01, 0.02, 0.05, 0.1, 0.2, 0.5, 1., 2., 5., 10., 20., 50.};

/// The round step next below a fifth of the axis; 1 when there is none, or the fifth is itself round.
double tickStep(double axisEnd) {
    const double fifth = axisEnd / 5;
    // Taken care of first, so that the search below always finds an entry and `above` can be
    // dereferenced.
    if (fifth >= kTickSteps.back()) return kTickSteps.back();
    const auto above = std::ranges::lower_bound(kTickSteps, fifth);
    // An axis end of 22 has a fifth of 4.4; the search finds 5, and the entry before it gives a
    // step of 2. The first entry has none before it, hence the fallback to 1.
    return above == kTickSteps.begin() || *above == fifth ? 1 : above[-1];
}

/// The values at the ticks of an axis; only every nth where more than `most` would crowd it.
std::vector<double> ticks(double axisEnd, int most) {
    double step = tickStep(axisEnd);
    // Widens the step by a whole factor: an end of 22, a step of 2 and at most 5 ticks give
    // ceil(2.2) = 3, so the ticks fall at 0, 6, 12 and 18. The lower bound of 1 avoids a division
    // by zero on a very small frame.
    step *= std::ceil(axisEnd / step / std::max(most, 1));
    std::vector<double> values;
    // Each value is multiplied out, so rounding errors do not build up from tick to tick.
    for (int i = 0; i * step < axisEnd; ++i) values.push_back(i * step);
    return values;
}

/// How far along an axis of that length a value lies. One far off the graph is drawn in to a safe distance.
int along(int length, double value, double axisEnd) {
    constexpr double kFarOff = 10;
    // With a length of 300 and an axis end of 22, 11 lies at 150, and 1000 is held at 3000. The
    // clamp precedes the cast because a double beyond the range of int has no defined conversion.
    // The axis end must be positive.
    return static_cast<int>(length * std::clamp(value, -kFarOff * axisEnd, kFarOff * axisEnd) / axisEnd);
}

void line(CDC& dc, const Pen& pen, CPoint from, CPoint to) {
    const ScopedPen selected(dc, pen);
    dc.Line(from, to);
}

/// The part of a rectangle that also lies within the clip, if there is one.
CRect clippedTo(const std::optional<CRect>& clip, CRect area) {
    // On paper a rectangle can have its bottom below its top in number; the comparisons of edges
    // need them in order.
    area = area.normalized();
    if (!clip) return area;
    const CRect outer = clip->normalized();
    return {std::max(area.left, outer.left), std::max(area.top, outer.top), std::min(area.right, outer.right),
            std::min(area.bottom, outer.bottom)};
}

// The part that the user fixed comes from the given strength and the other from the governing
// result. With both fixed, the given pair stands.
BackStrength chosenStrength(const BackAnalysis& analysis) {
    BackStrength chosen = analysis.given;
    if (analysis.fixMode == FixMode::CohesionGiven) chosen.tanPhi = analysis.governing.tanPhi;
    if (analysis.fixMode == FixMode::FrictionGiven) chosen.c = analysis.governing.c;
    return chosen;
}

}  // namespace

void CRepeatCFaiGraph::SetClientArea(CDC*, CRect area, double maxTanPhi, double maxC) {
    // A negative height means that y grows upwards. Vertical offsets are multiplied by this sign
    // so that text and tick marks fall on the same side either way.
    down_ = area.Height() < 0 ? -1 : 1;
    fontHeight_ = isOnPaper() ? kPaperFontHeight : kScreenFontHeight;
    tanPhiEnd_ = maxTanPhi * kHeadroom;
    cohesionEnd_ = maxC * kHeadroom;

    const auto ofHalf = [](int length, double share) { return static_cast<int>(length / 2.0 * share); };
    const CPoint centre = area.centre();
    // An area of 400 by 300 from the origin gives a frame from 80 to 370 across and 23 to 247
    // down. The wider margins on the left and below hold the labels. A negative height turns the
    // vertical offsets round with it.
    frame_ = {centre.x - ofHalf(area.Width(), 0.6), centre.y - ofHalf(area.Height(), 0.85),
              centre.x + ofHalf(area.Width(), 0.85), centre.y + ofHalf(area.Height(), 0.65)};
}

bool CRepeatCFaiGraph::hasAxes() const {
    // The scales are divisors in along() and ticks(), so the painting methods check this before
    // using them.
    return tanPhiEnd_ > 0 && cohesionEnd_ > 0 && isOrdinary(tanPhiEnd_) && isOrdinary(cohesionEnd_);
}

int CRepeatCFaiGraph::xOf(double tanPhi) const {
    return frame_.left + along(frame_.Width(), tanPhi, tanPhiEnd_);
}

int CRepeatCFaiGraph::yOf(double c) const {
    // Subtracts because c grows from the bottom edge towards the top; on paper the frame height is
    // negative, and the same subtraction still leads there.
    return frame_.bottom - along(frame_.Height(), c, cohesionEnd_);
}

void CRepeatCFaiGraph::PaintFrame(CDC* dc) const {
    if (!dc || !hasAxes()) return;
    dc->Rectangle(frame_);
    const ScopedTextBackground transparent(*dc, TextBackground::Transparent);
    const ScopedTextAlign align(*dc, {TextAlign::Right, TextAlign::Baseline});
    paintCohesionAxis(*dc);
    paintFrictionAxis(*dc);
}

void CRepeatCFaiGraph::paintCohesionAxis(CDC& dc) const {
    const int half = fontHeight_ / 2;
    const ScopedFont font(dc, {.height = fontHeight_, .width = half});
    dc.TextOut({frame_.left - half, frame_.top - half * down_}, format("C%s", plainCohesionUnit()));
    // Allows one label per font height. The height may be negative on paper, hence the absolute
    // value.
    for (const double c : ticks(cohesionEnd_, std::abs(frame_.Height()) / fontHeight_)) {
        const int y = yOf(c);
        // The tick at zero lies on the frame itself, so it gets a label but no lines.
        if (c != 0) {
            line(dc, kGridPen, {frame_.left, y}, {frame_.right, y});
            line(dc, kLinePen, {frame_.left, y}, {frame_.left - fontHeight_ / 4, y});
        }
        dc.TextOut({frame_.left - half, y + half * down_}, format("%.2lf", c));
    }
}

void CRepeatCFaiGraph::paintFrictionAxis(CDC& dc) const {
    const int half = fontHeight_ / 2;
    const int textY = frame_.bottom + half * down_;
    // The escapement is in tenths of a degree, so the text stands upright; its sign follows the
    // direction of y.
    const ScopedFont upright(dc, {.height = fontHeight_, .width = half, .escapement = 900 * down_});
    dc.TextOut({frame_.right + fontHeight_, textY}, "tanφ");
    for (const double tanPhi : ticks(tanPhiEnd_, frame_.Width() / fontHeight_)) {
        const int x = xOf(tanPhi);
        if (tanPhi != 0) {
            line(dc, kGridPen, {x, frame_.top}, {x, frame_.bottom});
            line(dc, kLinePen, {x, frame_.bottom}, {x, frame_.bottom + fontHeight_ / 4 * down_});
        }
        dc.TextOut({x + half, textY}, format("%.2lf", tanPhi));
    }
}

void CRepeatCFaiGraph::PaintData(CDC* dc, const CArcCase* arcCase) const {
    if (!dc || !arcCase || !hasAxes()) return;
    for (const CRepMeshPoint* trial : arcCase->resultList) {
        const BackAnalysisResult& circle = trial->back;
        // A line needs a positive intercept on both axes, so circles with an undefined, zero or
        // negative one are left out.
        if (circle.c0 > 0 && circle.tanPhi0 > 0) {
            line(*dc, kLinePen, {frame_.left, yOf(circle.c0)}, {xOf(circle.tanPhi0), frame_.bottom});
        }
    }

    const BackStrength chosen = chosenStrength(arcCase->backAnalysis);
    // If the search found no partner for the value given, there is no point to mark, and the trial
    // lines stand alone.
    if (!isvalids(chosen.c) || !isvalids(chosen.tanPhi)) return;
    const CPoint point{xOf(chosen.tanPhi), yOf(chosen.c)};
    // A strength beyond the scales shows as far as the frame reaches, and no further.
    const ScopedClip inFrame(*dc, clippedTo(dc->clip(), frame_));
    const ScopedPen pen(*dc, isOnPaper() ? kPaperChoicePen : kScreenChoicePen);
    // Runs from the c axis across to the point and from there to the tan φ axis, so both values
    // can be read off.
    dc->Polyline(std::array{CPoint{frame_.left, point.y}, point, CPoint{point.x, frame_.bottom}});
}

}  // namespace oru
