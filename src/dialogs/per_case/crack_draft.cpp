/*
 * Works out a crack's ends and angle within a case's section and draws the preview. The
 * constructor fetches the ground, water level and slip surface and settles which way the crack
 * leans. After that a crack is either traced from a ground x and an angle, or set by its two ends,
 * from which the angle is derived. Both ways replace the line and the angle together.
 */
#include "dialogs/per_case/crack_draft.h"

#include "model/geometry/view.h"
#include "model/shapes/topograph.h"
#include "model/shapes/water_level.h"
#include "model/values/units.h"
#include "platform/graphics/device_context.h"

namespace oru {
namespace {

constexpr COLORREF kCrackColour = RGB(255, 0, 255);
constexpr COLORREF kFrameColour = RGB(160, 160, 160);
constexpr int kPreviewMargin = 2;  // pixels

void drawCrack(CDC& dc, const ViewInf& view, const CrackLine& crack) {
    const ScopedPen pen(dc, Pen::solid(kCrackColour, 2));
    const ScopedBrush brush(dc, Brush::solid(kCrackColour));
    // Either end may be undefined while the user is still typing, so each is checked before it is
    // converted to pixels.
    for (const CDPoint& end : {crack.top, crack.bottom}) {
        if (end.IsValidPoint()) dc.Ellipse(CRect::around(view.LPtoDP(end), 3));
    }
    view.Line(crack.top, crack.bottom);
}

}  // namespace

// Every use of slip_ follows hasSection(), which the check does not look into.
// NOLINTBEGIN(bugprone-unchecked-optional-access)

CrackDraft::CrackDraft(const CCase& analysisCase, const CConditionList* list, CrackKind kind)
    : ground_(analysisCase.ground(list)),
      water_(analysisCase.waterLevel(list)),
      slip_(analysisCase.slipSurface(list)) {
    if (!hasSection()) return;
    // A crown crack descends towards the toe, and the wall of a collapse belt towards the head.
    mirrored_ = (kind == CrackKind::Crown) != slip_->IsRightUpper();
    if (kind == CrackKind::Crown)
        analysisCase.GetEndSlideSection(list, &lastSection_.top, &lastSection_.bottom);
}

std::pair<double, double> CrackDraft::slipRange() const {
    return hasSection() ? slip_->GetShapeRange() : std::pair(kUndefined, kUndefined);
}

void CrackDraft::SetCrackByGroundX(double x, double angle) {
    // Without a section nothing can be traced, but the x is kept so that the user's entry
    // survives.
    line_ =
        hasSection() ? traceCrack(*ground_, *slip_, x, angle, mirrored_) : CrackLine{.top = {x, kUndefined}};
    angle_ = angle;
}

void CrackDraft::setSlipX(double x) {
    // The ground end stays where it is. An undefined x gives an undefined slip end, and so an
    // undefined angle.
    SetCrackByPoints(line_.top, {x, hasSection() && isvalids(x) ? slip_->GetY(x) : kUndefined});
}

void CrackDraft::SetCrackByPoints(CDPoint groundSide, CDPoint slipSide) {
    line_ = {groundSide, slipSide};
    angle_ = kUndefined;
    if (!groundSide.IsValidPoint() || !slipSide.IsValidPoint()) return;
    const CDPoint up = groundSide - slipSide;
    // Flipping x for a mirrored crack measures the angle from the same side on either slope. With
    // the ground end at (10, 8) and the slip end at (12, 4), up is (-2, 4); mirrored, atan2(4, 2)
    // gives about 63.4° instead of 116.6°.
    angle_ = round(toDegrees(std::atan2(up.y, mirrored_ ? -up.x : up.x)), Quantity::Angle);
}

ViewInf CrackDraft::CalcPreviewScale(CDC& dc, CSize size) const {
    constexpr double kBorder = 0.05;  // of the mass's size, on each side
    const auto [left, right] = slipRange();
    const double bottom = slip_->Bottom().y;
    // The crest of an embankment, where a crack may start, lies above both ends of the slip surface.
    const double top = std::max(slip_->Top().y, ground_->GetMaximumHeight(left, right));
    // A slip surface from x = 0 to 40 gets 2 on each side, so the view spans -2 to 42.
    const double dx = kBorder * (right - left);
    const double dy = kBorder * (top - bottom);
    return {&dc, {left - dx, right + dx, bottom - dy, top + dy}, size, {kPreviewMargin, kPreviewMargin}};
}

void CrackDraft::DrawPreview(CDC& dc, const CRect& frame) const {
    const ScopedPen border(dc, Pen::solid(kFrameColour));
    const ScopedBrush paper(dc, Brush::solid(kWhite));
    dc.Rectangle(frame);
    // CalcPreviewScale and the drawing below dereference the ground and the slip surface, so this
    // return must stay ahead of them.
    if (!hasSection()) return;

    const ScopedClip clip(dc, frame.deflated(kPreviewMargin, kPreviewMargin));
    ViewInf view = CalcPreviewScale(dc, frame.size());
    ground_->Draw(&dc, &view);
    if (water_) water_->Draw(&dc, &view);
    const ScopedPen red(dc, Pen::solid(kRed));
    slip_->Draw(&dc, &view, DrawStyle::SelectedPen);
    drawCrack(dc, view, line_);
}

// NOLINTEND(bugprone-unchecked-optional-access)

}  // namespace oru
