#include "search/engine/trial_screen.h"

#include "model/shapes/slide_face.h"
#include "orucalc/arc_set_radius.h"

namespace oru {
namespace {

// All in metres.
constexpr double kModelMargin = 0.01;  // kept clear of the bottom and the sides of the strata
constexpr double kDepthTolerance = 1e-10;
constexpr double kRangeTolerance = 1e-6;
constexpr double kBottomLimitMargin = 0.1;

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
      leastDepth_(setting.WhatKind2() == SettingKind::Depth ? setting.range.minimum : 0) {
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

double TrialScreen::clearance(const CDPoint& centre) const {
    const double groundY = job_.ground.GetY(centre.x);
    if (!isvalids(groundY) || centre.y <= groundY) return 0;
    return std::max(0.0, job_.ground.GetOnlineNear(centre).distance - kPointTolerance);
}

std::vector<TrialScreen::Candidate> TrialScreen::candidates(const Circle& circle, double toGround) {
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
