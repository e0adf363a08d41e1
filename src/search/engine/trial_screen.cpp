#include "search/engine/trial_screen.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "model/shapes/slide_face.h"
#include "orucalc/arc_set_radius.h"

namespace oru {
namespace {

// All in metres.
constexpr double kModelMargin = 0.01;  // kept clear of the bottom and the sides of the strata
constexpr double kDepthTolerance = 1e-10;
constexpr double kRangeTolerance = 1e-6;
constexpr double kBottomLimitMargin = 0.1;
// Between an arc and the ground, or the strata's bottom, to be sure which side it is on.
constexpr double kSureGap = 1e-3;

// Whether the ground is an open line of straight edges between defined points.
bool isStraightLine(const CShape& ground) {
    const std::vector<CDPoint>& points = ground.points();
    if (ground.isClosed() || points.size() < 2 || !std::ranges::all_of(points, &CDPoint::IsValidPoint))
        return false;
    int straight = 0;
    ground.forEachEdge([&](const Edge& edge, int) { straight += edge.isArc() ? 0 : 1; });
    return straight == ground.edgeCount();
}

// Whether the ground is such a line that runs strictly from left to right.
bool runsRightward(const CShape& ground) {
    const std::vector<CDPoint>& points = ground.points();
    return isStraightLine(ground) &&
           std::ranges::adjacent_find(points, std::greater_equal{}, &CDPoint::x) == points.end();
}

// How far the lower arc of a circle lies below a straight edge of the ground at x, measured across the edge;
// negative where it lies above.
double gapBelow(const Circle& circle, const CDPoint& from, const CDPoint& to, double x) {
    const double dx = x - circle.centre.x;
    const double arcY = circle.centre.y - std::sqrt(std::max(0.0, circle.radius * circle.radius - dx * dx));
    const double groundY = from.y + (to.y - from.y) * (x - from.x) / (to.x - from.x);
    return (groundY - arcY) * (to.x - from.x) / Hypot(from, to);
}

// The greatest such gap over [left, right] of the edge: at an end, or where the arc runs parallel to it.
double greatestGapBelow(const Circle& circle, const CDPoint& from, const CDPoint& to, double left,
                        double right) {
    double greatest = std::max(gapBelow(circle, from, to, left), gapBelow(circle, from, to, right));
    const double parallelX = circle.centre.x + circle.radius * (to.y - from.y) / Hypot(from, to);
    if (parallelX > left && parallelX < right) {
        greatest = std::max(greatest, gapBelow(circle, from, to, parallelX));
    }
    return greatest;
}

// Whether the ground's line never turns back in x, running either way, with walls but no arcs. Then below its
// top at an x, as the fit measures it, is below the line itself; where a line turns back, the top can drop
// where there is no line, as at a face that the line leaves out.
bool neverTurnsBack(const CShape& ground) {
    return isStraightLine(ground) && !ground.turnsBack();
}

bool admits(const CoordinateRange& range, double least, double greatest) {
    return (range.min == kUndefined || least >= range.min - kRangeTolerance) &&
           (range.max == kUndefined || greatest <= range.max + kRangeTolerance);
}

}  // namespace

TrialScreen::TrialScreen(const SearchJob& job, const CArcSetRadius& setting)
    : job_(job),
      setting_(setting),
      strataTop_(job.strata().CreateTopoFromStratum()),
      left_(job.strata().Left().x),
      right_(job.strata().Right().x),
      bottom_(job.strata().Bottom().y),
      leastDepth_(setting.WhatKind2() == SettingKind::Depth
                      ? std::min(setting.range.minimum, setting.range.maximum)
                      : 0),
      plainGround_(runsRightward(job.ground)),
      groundIsGraph_(neverTurnsBack(job.ground)) {
    const CArcCase& arcCase = job.arcCase;
    if (arcCase.hasFillCrack) {
        arcCase.GetWeakEditLine(&job.ground, &fillCrackBottom_);
    } else if (arcCase.strengthKey.hasCrack) {
        crackTop_ = arcCase.GetCrackTop(&job.ground);
        crackBottom_ = arcCase.GetCrackBottom(&job.ground, job.analysisCase.IsRightUpper(&job.conditions));
        if (arcCase.IsCrackRightAngle()) crackBottom_.x = crackTop_.x;
    }
}

double TrialScreen::distanceToGround(const CDPoint& centre) const {
    const double distance = strataTop_->GetOnlineNear(centre).distance;
    return job_.strata().FindPolygon(centre) ? -distance : distance;
}

// A circle about a centre above the line that keeps clear of it lies above the line wherever the line is, and
// so the fit finds nothing of it below the ground, when the line never turns back.
double TrialScreen::clearance(const CDPoint& centre) const {
    if (!groundIsGraph_) return 0;
    const double groundY = job_.ground.GetY(centre.x);
    if (!isvalids(groundY) || centre.y <= groundY) return 0;
    return std::max(0.0, job_.ground.GetOnlineNear(centre).distance - kPointTolerance);
}

std::vector<TrialScreen::Candidate> TrialScreen::candidates(const Circle& circle, double toGround) {
    if (certainlyMisfits(circle)) return {};
    const auto face =
        CSpSlideFace::lowerHalfCircle(circle.centre, circle.radius, job_.arcCase.strengthKey.slipStrength);
    std::vector<CSlideDrawObj> parts = face.surface().partsBelow(job_.ground, SlideFit::Trial);

    std::vector<Candidate> found;
    for (CSlideDrawObj& surface : parts) {
        surface.SetStrengthType(1, surface.GetStrengthType(0));
        if (touchesModelBottom(surface, circle) || !passesLines(surface)) continue;

        // Of several parts, only one holds the point where the circle is deepest.
        const double depth = parts.size() > 1 ? depthOf(surface) : circle.radius - toGround;
        if (parts.size() > 1 && depth < leastDepth_ - kDepthTolerance) continue;

        const double lowest = surface.Bottom().y;
        if (!fitsModel(surface, lowest) || !setting_.IsValidSlide(&surface)) continue;
        if (!passesLevelLimits(surface, lowest) || !addCrack(surface)) continue;

        // The crack has changed the surface, so the lines are tested again.
        if (passesLines(surface) && avoidsStrata(surface, circle) && liesInKeyRanges(surface, lowest)) {
            found.push_back({std::move(surface), depth});
        }
    }
    return found;
}

// On a straight edge of the ground the arc's depth below it is concave, so it changes sign at most once
// there on either side of the deepest point. Where every sign is clear, the circle has one part below the
// ground, which holds the deepest point, and `fitsModel` refuses it when that point is below the margin or
// an end of the part is beyond a side of the strata.
bool TrialScreen::certainlyMisfits(const Circle& circle) const {
    if (!plainGround_) return false;
    const double margin = kModelMargin - kSureGap;
    const bool tooDeep = circle.centre.y - circle.radius < bottom_ + margin;
    const bool mayPassLeft = circle.centre.x - circle.radius < left_ + margin;
    const bool mayPassRight = circle.centre.x + circle.radius > right_ - margin;
    if (!tooDeep && !mayPassLeft && !mayPassRight) return false;

    const std::vector<CDPoint>& ground = job_.ground.points();
    const double deepestX = circle.centre.x;
    if (deepestX <= ground.front().x || deepestX >= ground.back().x) return false;
    const auto next = std::ranges::upper_bound(ground, deepestX, {}, &CDPoint::x);
    const int edge = static_cast<int>(next - ground.begin()) - 1;
    if (gapBelow(circle, ground[edge], ground[edge + 1], deepestX) <= kSureGap) return false;
    const auto leftEnd = reachBelow(circle, edge, -1);
    const auto rightEnd = reachBelow(circle, edge, 1);
    return leftEnd && rightEnd && (tooDeep || *leftEnd < left_ + margin || *rightEnd > right_ - margin);
}

// Walks the edges of the ground outwards from the one under the deepest point, to the end of the arc or of
// the ground: the arc must come out of the ground on one edge and stay clearly above it after. Answers how
// far the part certainly reaches: an x that its end lies beyond, walking the other way.
std::optional<double> TrialScreen::reachBelow(const Circle& circle, int edge, int side) const {
    const std::vector<CDPoint>& ground = job_.ground.points();
    const double deepestX = circle.centre.x;
    const double endX = circle.centre.x + side * circle.radius;
    std::optional<double> reach;  // once the arc has come out
    double lastX = deepestX;
    for (; edge >= 0 && edge + 1 < countOf(ground); edge += side) {
        const CDPoint& from = ground[edge];
        const CDPoint& to = ground[edge + 1];
        if (side > 0 ? from.x >= endX : to.x <= endX) break;
        const double left = side > 0 ? std::max(from.x, deepestX) : std::max(from.x, endX);
        const double right = side > 0 ? std::min(to.x, endX) : std::min(to.x, deepestX);
        if (left >= right) continue;  // the edge that starts at the deepest point, walking left
        const double nearX = side > 0 ? left : right;
        const double farX = side > 0 ? right : left;
        if (!reach) {
            const double gap = gapBelow(circle, from, to, farX);
            if (std::abs(gap) <= kSureGap) return std::nullopt;
            if (gap < 0) reach = nearX;
            lastX = farX;
        } else if (greatestGapBelow(circle, from, to, left, right) >= -kSureGap) {
            return std::nullopt;
        }
    }
    return reach ? reach : lastX;
}

bool TrialScreen::touchesModelBottom(const CSlideDrawObj& surface, const Circle& circle) const {
    const CDPoint& centre = circle.centre;
    return std::abs(centre.y - circle.radius - bottom_) < kDepthTolerance &&
           IsRangeValue(left_, right_, centre.x, kNoise) &&
           IsRangeValue(surface.Left().x, surface.Right().x, centre.x, kNoise);
}

bool TrialScreen::fitsModel(const CSlideDrawObj& surface, double lowest) const {
    return lowest >= bottom_ + kModelMargin && surface.Left().x >= left_ + kModelMargin &&
           surface.Right().x <= right_ - kModelMargin;
}

bool TrialScreen::passesLines(const CSlideDrawObj& surface) const {
    return job_.list.CheckPassLine(&surface, &job_.arcCase) &&
           job_.list.CheckNotLine(&surface, &job_.arcCase);
}

bool TrialScreen::passesLevelLimits(const CSlideDrawObj& surface, double lowest) {
    if (!job_.anchors) return true;
    const double top = CArcSetRadius::m_levLimitTop;
    const double bottom = CArcSetRadius::m_levLimitBtm;
    if (isvalids(top) && surface.Top().y < top - kLevelTolerance) return false;
    if (isvalids(bottom) && lowest < bottom - kBottomLimitMargin) reachedBottomLimit_ = true;
    return !reachedBottomLimit_;
}

bool TrialScreen::avoidsStrata(const CSlideDrawObj& surface, const Circle& circle) const {
    if (!job_.list.CheckNotStratum3(&surface, &job_.arcCase)) return false;
    const bool risesAboveCentre = surface.Top().y > circle.centre.y + kPointTolerance;
    return !risesAboveCentre || job_.list.CheckNotStratum(&surface, &job_.arcCase);
}

bool TrialScreen::liesInKeyRanges(const CSlideDrawObj& surface, double lowest) const {
    const CRepeateKey& key = job_.key();
    return (!key.xRange.on || admits(key.xRange, surface.Left().x, surface.Right().x)) &&
           (!key.yRange.on || admits(key.yRange, lowest, surface.Top().y));
}

double TrialScreen::depthOf(const CSlideDrawObj& surface) const {
    const double radial = surface.GetDepth(*strataTop_);
    return isvalids(radial) ? radial : surface.GetDepth(job_.strata());
}

/// False when the crack leaves nothing of the surface.
bool TrialScreen::addCrack(CSlideDrawObj& surface) const {
    const CArcCase& arcCase = job_.arcCase;
    const StrengthType strength = arcCase.strengthKey.crackStrength;
    if (arcCase.hasFillCrack && arcCase.fillCrack.type != FillCrackType::None) {
        return surface.MixCrackFromWeakSoil(job_.ground, fillCrackBottom_, strength);
    }
    if (crackTop_.IsValidPoint()) surface.MixCrackline(crackTop_, crackBottom_, strength);
    return true;
}

}  // namespace oru
