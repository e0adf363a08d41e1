// The cut level of a stage, its ground, and the earth that it moves.

#include "model/cases/condition_list.h"
#include "model/values/defined_arithmetic.h"
#include "model/values/units.h"
#include "orucalc/construction.h"

namespace oru {
namespace {

// Levels are entered to the millimetre, so one within half of that of a landmark of the cut means it (m).
constexpr double kSnapTolerance = 0.000501;
// Grounds closer than this enclose no earth (m).
constexpr double kSameGround = 0.001;
constexpr int kAreaDecimals = 3;

bool hasStrata(const CSpTopograph* ground) {
    return ground && ground->GetPolyArray() && !ground->GetPolyArray()->empty();
}

// Gives the sorted x of the vertices of both lines. Putting them all at height 0 lets vertices
// with the same x count as one point, so no strip of zero width arises.
std::vector<double> abscissaeOf(const CShape& a, const CShape& b) {
    CShape axis;
    for (const CShape* line : {&a, &b}) {
        for (const CDPoint& vertex : line->points()) {
            if (vertex.IsValidPoint()) axis.Add(vertex.x, 0);
        }
    }
    axis.SortX();
    axis.DelSamePoint();
    std::vector<double> xs;
    for (const CDPoint& point : axis.points()) xs.push_back(point.x);
    return xs;
}

// The area by which a line lies above the base over a strip in which neither has a vertex. The heights at
// the sides are extrapolated from within, since at a vertical face a line has two.
double areaAbove(const CShape& line, const CShape& base, double left, double right) {
    const auto riseAt = [&](double share) {
        const double x = std::lerp(left, right, share);
        return definedSum(line.GetY(x), negated(base.GetY(x)));
    };
    // Both lines are straight within the strip, so two inner samples fix the rise at its sides.
    // Rises of 1 and 2 at the quarter points extrapolate to 0.5 and 2.5; over 4 m these add 1 and
    // 5, an area of 6.
    const double first = riseAt(0.25);
    const double second = riseAt(0.75);
    // Where one of the lines does not reach, there is nothing to compare and the strip counts as
    // 0.
    if (!isvalids(first) || !isvalids(second)) return 0;

    double area = 0;
    for (const double atSide : {std::lerp(first, second, -0.5), std::lerp(first, second, 1.5)}) {
        if (std::abs(atSide) > kSameGround) area += atSide / 2 * (right - left);
    }
    return area;
}

}  // namespace

CSpTopograph* CConstructionData::baseGround() const {
    return m_pBaseCase ? m_pBaseCase->ground(m_pCondList) : nullptr;
}

CSpTopograph* CConstructionData::plannedGround() const {
    return m_pCase ? m_pCase->ground(m_pCondList) : nullptr;
}

double CConstructionData::GetBaseMaximumHeight() const {
    if (!baseGround()) return kUndefined;
    // The start of the cut stands in when the ground yields no height between the ends of the cut.
    return definedOr(baseGround()->GetMaximumHeight(m_ptCutStart.x, m_ptCutEnd.x), m_ptCutStart.y);
}

double CConstructionData::GetPlanMinimumHeight() const {
    if (!plannedGround()) return m_ptCutEnd.y;
    return definedOr(plannedGround()->GetMinimumHeight(m_ptCutStart.x, m_ptCutEnd.x), m_ptCutEnd.y);
}

double CConstructionData::baseTop() const {
    return std::max(GetBaseMaximumHeight(), m_ptCutStart.y);
}

double CConstructionData::GetHyoukou(const CDPoint& head, const CDPoint& from, const CDPoint& inSlope) const {
    const double depth = m_bCutAlongSlope ? m_dCutDepthSlope : m_dCutDepthVertical;
    if (!isvalids(depth) || !isvalids(head.y)) return kUndefined;
    // The ground is looked up only for a depth along the slope. Without it, or if the head's level
    // does not meet it, the depth is taken vertically: a head at 50 m and a depth of 2 m give 48
    // m.
    const CShape* ground = m_bCutAlongSlope ? plannedGround() : nullptr;
    const CDPoint onFace(ground ? ground->GetX(head.y) : kUndefined, head.y);
    if (!onFace.IsValidPoint()) return head.y - depth;

    const double inclination = std::abs(ground->GetDifferential(onFace));
    // Steps away from the point inside the slope, so the sideways direction follows the side on
    // which that point lies.
    const double outwards = from.x < inSlope.x ? -1 : 1;
    // The depth is measured along the face: at 45 degrees, 2 m lowers the level by about 1.414 m.
    const CDPoint below = from + CDPoint(outwards * std::cos(inclination), -std::sin(inclination)) * depth;
    // If the step ends on a vertex of the ground, the vertex's own height is used, which avoids a
    // level that differs from it by rounding.
    const int vertex = ground->FindJustPoint(below);
    return vertex >= 0 ? ground->GetAt(vertex).y : below.y;
}

void CConstructionData::GetCutPointAll(const CShape* heads, const CShape* inSlope, CShape* levels) const {
    levels->RemoveAll();
    // Heads and inner points are paired by index, and a surplus in either list is ignored.
    for (int i = 0; i < std::min(heads->GetSize(), inSlope->GetSize()); ++i) {
        const CDPoint& head = heads->GetAt(i);
        const double level = GetHyoukou(head, head, inSlope->GetAt(i));
        levels->Add(head.x, cutDownToStep(level, m_dCutPitch));
    }
}

void CConstructionData::GetCutPutW(CConstructionHeight* stage, const CShape* base) {
    double cut = 0;
    double fill = 0;
    const std::vector<double> xs = abscissaeOf(*base, stage->m_ground);
    for (int i = 1; i < countOf(xs); ++i) {
        // A negative area means that the stage lies below the base, which is cut; otherwise it is
        // fill. Each strip goes to one of the two sums as a whole.
        const double area = areaAbove(stage->m_ground, *base, xs[i - 1], xs[i]);
        (area < 0 ? cut : fill) += std::abs(area);
    }
    // No cut or no fill is kept as undefined rather than 0.
    stage->m_dCutArea = cut > 0 ? RoundValue(cut, kAreaDecimals) : kUndefined;
    stage->m_dFillArea = fill > 0 ? RoundValue(fill, kAreaDecimals) : kUndefined;
}

double CConstructionData::snappedToCut(double level) const {
    // The first landmark within reach wins. A top at 12.3456 m entered as 12.346 differs by 0.0004
    // and becomes 12.3456 again.
    for (const double landmark : {baseTop(), m_ptCutEnd.y, GetPlanMinimumHeight()}) {
        if (std::abs(level - landmark) < kSnapTolerance) return landmark;
    }
    return level;
}

double CConstructionData::snappedToPlan(double level) const {
    for (const CDPoint& vertex : plannedGround()->points()) {
        // Only vertices between the ends of the cut count, so a distant one at nearly the same
        // height cannot move the level.
        const bool inCut = IsRangeValue(m_ptCutStart.x, m_ptCutEnd.x, vertex.x, kNoise);
        if (inCut && std::abs(vertex.y - level) < kPointTolerance) return vertex.y;
    }
    return level;
}

const CSpWaterLevel* CConstructionData::sourceWater() const {
    return caseOf(m_nWaterSource)->waterLevel(m_pCondList);
}

CConstructionHeight* CConstructionData::startBuilding(int index) {
    CConstructionHeight* stage = stageAt(index);
    if (!stage) return nullptr;
    // The old shape goes before the checks, so a stage that cannot be built is left empty and
    // invalid instead of showing an outdated ground.
    stage->ClearShape();
    stage->m_bValid = false;
    // The callers rely on this: a stage is returned only if the base ground has strata, the
    // planned ground exists and the level is defined.
    return hasStrata(baseGround()) && plannedGround() && isvalids(stage->m_dCutLevel) ? stage : nullptr;
}

bool CConstructionData::excavate(CConstructionHeight& stage, double level, const CSpSlideFace* slip) const {
    // At or below the lowest planned height the cut is complete, and the stage gets the planned
    // ground itself. Above it, a level line is worked into the base ground.
    const auto ground = level > GetPlanMinimumHeight()
                            ? baseGround()->CreateLevelLine(*plannedGround(), level)
                            : std::make_unique<CSpTopograph>(*plannedGround());
    if (!hasStrata(ground.get())) return false;
    stage.m_ground = std::move(*ground);
    // Needs the new ground in place, since water and slip are matched against it. Differing water
    // and load sources force the stage to hold its own water.
    stage.CreateSuiiSuberi(sourceWater(), slip, CConditionList::GetFitWtoG(),
                           m_nWaterSource != m_nLoadSource);
    GetCutPutW(&stage, baseGround());
    return true;
}

void CConstructionData::CreateTikeiRepeat(int index) {
    CConstructionHeight* stage = startBuilding(index);
    if (!stage) return;

    // A reference, so the snapped levels are written back into the stage.
    double& level = stage->m_dCutLevel;
    level = snappedToCut(level);
    // A level within the tolerance of the top was snapped onto it and is not above it, so it goes
    // on to the excavation.
    if (level > baseTop()) {  // nothing is cut yet
        stage->m_ground = *baseGround();
        if (sourceWater()) stage->m_water = *sourceWater();
        stage->m_bValid = true;
        return;
    }
    level = snappedToPlan(level);
    // No slip is passed here, so m_bOwnSlip stays false, as ClearShape left it.
    stage->m_bValid = excavate(*stage, level, nullptr);
}

}  // namespace oru
