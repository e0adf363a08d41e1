/*
 * Three kinds of search setting that derive the radius from given points: one point, two points,
 * or the ends of a segment. For each centre GetInitialRad must be called first; it sets m_bInitRad
 * and returns a starting value. GetNextRad then hands out the radii to try until it returns false.
 * The flag changes even in these const methods, so one setting can walk through only one centre at
 * a time. With two points the centres themselves are also derived, from a range of radii.
 */
#include "orucalc/arc_set_pass.h"

#include <algorithm>
#include <utility>

#include "model/files/document_version.h"
#include "model/geometry/arc.h"
#include "model/shapes/slide_surface.h"
#include "orucalc/result_grid.h"
#include "platform/base/archive.h"
#include "search/settings/radius_steps.h"

namespace oru {
namespace {

constexpr CDPoint kOrigin{0, 0};
/// A surface that comes this close to the pass segment reaches it (m).
constexpr double kSegmentTolerance = 0.001;

/// Gives the first radius of a centre, once.
bool takeFirstRadius(bool& pending, double first, double& radius) {
    // Reads and clears the flag in one step, so a second call for the same centre returns false
    // and leaves the radius alone.
    if (!std::exchange(pending, false)) return false;
    radius = first;
    return true;
}

SettingCheck checkPair(const CDPoint& first, const CDPoint& second, double radiusPitch) {
    // Written as a negation so that a pitch that is NaN is refused too.
    if (!(radiusPitch > 0)) return SettingCheck::RadiusPitch;
    return first == second ? SettingCheck::SamePoints : SettingCheck::Ok;
}

}  // namespace

// One pass point.

void CArcSetPass1::InitData() {
    centres.InitData();
    passPoint = kOrigin;
    followsCutToe = false;
}

// The order of the fields is the document format. A document older than 432 leaves followsCutToe
// as it was before loading.
void CArcSetPass1::Serialize(CArchive& ar) {
    ar(centres, passPoint.x, passPoint.y, tracking);
    serializeArea(ar, 401);
    if (DazaGetDocVer() >= 432) ar.as<std::int32_t>(followsCutToe);
}

// A null source passes through harmlessly: the base method tests for it, and the dynamic_cast in
// CopyExcept yields null again.
void CArcSetPass1::CopyInput(const CArcSetPass1* source) {
    CArcSetRadius::CopyInput(source);
    CopyExcept(source);
}

// A source of another kind has no pass point and is ignored.
void CArcSetPass1::CopyExcept(const CArcSetRadius* source) {
    if (const auto* same = dynamic_cast<const CArcSetPass1*>(source)) {
        passPoint = same->passPoint;
        followsCutToe = same->followsCutToe;
    }
}

CArcSetRadius* CArcSetPass1::NewChild() const {
    return new CArcSetPass1;
}

bool CArcSetPass1::IsSameMesh(const CArcSetRadius* other) const {
    const auto* same = dynamic_cast<const CArcSetPass1*>(other);
    return same && hasSameCentres(*same) && passPoint == same->passPoint;
}

SettingCheck CArcSetPass1::IsSettingNormal() const {
    return centres.IsSettingNormal();
}

// One centre and one point fix the radius, so there is a single trial. Centre (0, 30) and point
// (40, 0) give 50; GetNextRad returns that same 50 once and then false.
double CArcSetPass1::GetInitialRad(const CDPoint* centre, double) const {
    m_bInitRad = true;
    return Hypot(*centre, passPoint);
}

bool CArcSetPass1::GetNextRad(double* radius, const CDPoint* centre, double) const {
    return takeFirstRadius(m_bInitRad, Hypot(*centre, passPoint), *radius);
}

// Two pass points.

void CArcSetPass2::InitData() {
    firstPoint = secondPoint = kOrigin;
    range = {};
}

void CArcSetPass2::Serialize(CArchive& ar) {
    ar(firstPoint.x, firstPoint.y, secondPoint.x, secondPoint.y, range);
}

// The range of radii is left out here; CopyExcept brings it along.
void CArcSetPass2::CopyInput(const CArcSetPass2* source) {
    if (!source) return;
    firstPoint = source->firstPoint;
    secondPoint = source->secondPoint;
}

void CArcSetPass2::CopyExcept(const CArcSetRadius* source) {
    // The base method copies the range only between settings of the same kind.
    CArcSetRadius::CopyExcept(source);
    CopyInput(dynamic_cast<const CArcSetPass2*>(source));
}

bool CArcSetPass2::IsSameMesh(const CArcSetRadius* other) const {
    const auto* same = dynamic_cast<const CArcSetPass2*>(other);
    return same && firstPoint == same->firstPoint && secondPoint == same->secondPoint && range == same->range;
}

SettingCheck CArcSetPass2::IsSettingNormal() const {
    if (!(range.pitch > 0)) return SettingCheck::RadiusPitch;
    if (const SettingCheck check = checkSteps(range); check != SettingCheck::Ok) return check;
    return checkPair(firstPoint, secondPoint, range.pitch);
}

// Works from radii to centres: for each radius it seeks the arc through both points and keeps its
// centre. A radius below half the distance between the points has no such arc, so points 10 apart
// get no node for a radius of 4. The nodes form a single column.
void CArcSetPass2::CreateResultPoint(CRepMesh* grid) {
    // The ends must be in order first, as steppedValues returns nothing for a start beyond the
    // end.
    NormalizeMesh();
    // Without a positive maximum and pitch the grid is left untouched, not emptied.
    if (!(range.maximum > 0 && range.pitch > 0)) return;
    std::vector<CDPoint> found;
    for (const double radius : steppedValues(range.minimum, range.maximum, range.pitch)) {
        if (CArc arc; arc.Set2PR(firstPoint, secondPoint, radius)) found.push_back(arc.centre);
    }
    grid->SetSize(1, countOf(found));
    for (int j = 0; j < countOf(found); ++j) grid->SetPoint(0, j, nodeAt(found[j]));
}

// The first point is enough, since a centre made by CreateResultPoint is equally far from both.
double CArcSetPass2::GetInitialRad(const CDPoint* centre, double) const {
    m_bInitRad = true;
    return Hypot(*centre, firstPoint);
}

bool CArcSetPass2::GetNextRad(double* radius, const CDPoint* centre, double) const {
    return takeFirstRadius(m_bInitRad, Hypot(*centre, firstPoint), *radius);
}

// A pass segment.

void CArcSetPass3::InitData() {
    centres.InitData();
    firstEnd = secondEnd = kOrigin;
    radiusPitch = kNoPitch;
}

void CArcSetPass3::Serialize(CArchive& ar) {
    // Unlike in CArcSetPass1, the tracking follows the pitch and is present only from version 104.
    ar(centres, firstEnd.x, firstEnd.y, secondEnd.x, secondEnd.y, radiusPitch);
    if (DazaGetDocVer() >= 104) ar(tracking);
    serializeArea(ar, 401);
}

// Leaves radiusPitch alone, whereas CopyExcept copies it with the ends.
void CArcSetPass3::CopyInput(const CArcSetPass3* source) {
    if (!source) return;
    CArcSetRadius::CopyInput(source);
    firstEnd = source->firstEnd;
    secondEnd = source->secondEnd;
}

void CArcSetPass3::CopyExcept(const CArcSetRadius* source) {
    if (const auto* same = dynamic_cast<const CArcSetPass3*>(source)) {
        firstEnd = same->firstEnd;
        secondEnd = same->secondEnd;
        radiusPitch = same->radiusPitch;
    }
}

CArcSetRadius* CArcSetPass3::NewChild() const {
    return new CArcSetPass3;
}

bool CArcSetPass3::IsSameMesh(const CArcSetRadius* other) const {
    const auto* same = dynamic_cast<const CArcSetPass3*>(other);
    return same && hasSameCentres(*same) && firstEnd == same->firstEnd && secondEnd == same->secondEnd &&
           radiusPitch == same->radiusPitch;
}

// A fault in the grid of centres is reported before one in the segment or the pitch.
SettingCheck CArcSetPass3::IsSettingNormal() const {
    const SettingCheck grid = centres.IsSettingNormal();
    return grid != SettingCheck::Ok ? grid : checkPair(firstEnd, secondEnd, radiusPitch);
}

// Lies one pitch below the first radius to be tried.
double CArcSetPass3::GetInitialRad(const CDPoint* centre, double) const {
    m_bInitRad = true;
    return std::min(Hypot(*centre, firstEnd), Hypot(*centre, secondEnd)) - radiusPitch;
}

// Runs from the nearer end to the farther one, the last step cut short. With ends 10 and 12.5 away
// and a pitch of 1 the radii are 10, 11, 12 and 12.5, then false.
bool CArcSetPass3::GetNextRad(double* radius, const CDPoint* centre, double) const {
    // The braces matter: minmax of a list returns values, while minmax of two temporaries would
    // return references that outlive them.
    const auto [nearer, farther] = std::minmax({Hypot(*centre, firstEnd), Hypot(*centre, secondEnd)});
    return takeFirstRadius(m_bInitRad, nearer, *radius) || growRadius(*radius, radiusPitch, farther);
}

// A surface may stop just short of the segment without crossing it, so each of its ends is also
// measured against the segment. The surface itself must not be null.
bool CArcSetPass3::IsValidSlide(const CSlideDrawObj* surface) const {
    const auto liesOnSegment = [this](const CDPoint* end) {
        CDPoint foot;
        return end && CrossLP(firstEnd, secondEnd, *end, foot) && Hypot(*end, foot) < kSegmentTolerance;
    };
    return surface->GetCrossPoint(firstEnd, secondEnd, kSegmentTolerance) ||
           liesOnSegment(surface->GetStartPoint()) || liesOnSegment(surface->GetEndPoint());
}

}  // namespace oru
