// The tension crack of a cut: its line, the water in it, and the slices that it runs through.

#include "model/cases/case.h"
#include "model/shapes/water_level.h"
#include "model/values/units.h"
#include "orucalc/slice_list.h"
#include "slices/levels.h"

namespace oru {
namespace {

// The crack is worked out in two stages around the cut. SetJanbu runs before it and fixes the
// crack's line, water point and face strength, writing the crack zone and water depth into the
// case. SetCrackPosition runs once the slices exist and finds the block of slices on that line. It
// may then lend the block friction or drop what lies behind it. Both begin by clearing their
// result, so an early return leaves no crack from an earlier cut.
StrengthType faceStrengthOf(const CCase& analysisCase) {
    if (analysisCase.formula.hasCollapseBelt()) return StrengthType::None;
    const bool irregular = analysisCase.formula.is(ShinJanbuVariant::Irregular);
    return irregular ? analysisCase.crownCrack.faceStrength : StrengthType::Own;
}

/// Where the water line meets the crack; undefined when it does not.
CDPoint waterPointOf(const CSpWaterLevel& water, const CDPoint& top, const CDPoint& bottom) {
    if (const std::optional<CDPoint> crossing = water.GetCrossPoint(top, bottom, 0)) return *crossing;
    const double y = water.GetY(top.x);
    const bool vertical = std::abs(top.x - bottom.x) < kNoise;
    return vertical && bottom.y <= y && y <= top.y ? CDPoint(top.x, y) : CDPoint();
}

// With the crack from y 10 down to 7, a water point at 9 gives 2. Without a crossing above the
// bottom, the depth is the full 3 when the water stands at or above the top, otherwise 0.
double waterDepthOf(const CSpWaterLevel& water, const CDPoint& waterPoint, const CDPoint& top,
                    const CDPoint& bottom) {
    if (waterPoint.y > bottom.y) return round(waterPoint.y - bottom.y, Quantity::CrackWaterDepth);
    const bool full = water.GetY(top.x) >= top.y;
    return full ? round(top.y - bottom.y, Quantity::CrackWaterDepth) : 0;
}

// Slices must come in ascending order: the first call fixes the start and each later one moves the
// end.
void extend(CrackBlock& block, int slice) {
    if (!block.exists()) block.first = slice;
    block.last = slice;
}

}  // namespace

// Needs the direction and surface from takeSurface, and must come before the strips are filled,
// because filling reads the crack and the strengths it puts on the surface.
void CSliceList::SetJanbu(const CSpWaterLevel* water) {
    crack_ = {};
    if (!case_) return;
    case_->crackZoneStart = case_->crackZoneEnd = kUndefined;
    if (!case_->formula.isJanbuFamily()) return;

    const bool isWall = case_->formula.hasCollapseBelt();
    // A reference into the case, so the 0 set next stays there when no crack or no water is found.
    double& waterDepth = isWall ? case_->collapseWall.waterDepth : case_->crownCrack.waterDepth;
    waterDepth = 0;
    CDPoint top;
    CDPoint bottom;
    if (!case_->GetCrackCoordinates(conditions_, &top, &bottom,
                                    isWall ? CrackKind::CollapseWall : CrackKind::Crown)) {
        return;
    }
    // No slice fits along a steeper crack, which would lose its block and with it the water's force.
    if (std::abs(top.x - bottom.x) < m_regMinimumDist) top.x = bottom.x;
    // The crack may lean either way, so the zone is ordered by x and not from top to bottom.
    case_->crackZoneStart = std::min(top.x, bottom.x);
    case_->crackZoneEnd = std::max(top.x, bottom.x);

    crack_.line = CShape({top, bottom});
    crack_.line.SetName("_CRACK");
    crack_.isCollapseWall = isWall;
    crack_.endsMass = case_->formula.is(ShinJanbuVariant::Single);
    crack_.faceStrength = faceStrengthOf(*case_);
    if (!water) water = case_->waterLevel(conditions_);
    if (water) {
        crack_.waterPoint = waterPointOf(*water, top, bottom);
        waterDepth = waterDepthOf(*water, crack_.waterPoint, top, bottom);
    }
    // DrawCrack reads this flag to choose the side on which the water line runs. It is set after
    // the point is assigned, which replaces the whole point.
    crack_.waterPoint.SetFlag(risesRight_);
    if (!isWall && surface_) joinCrackToSurface();
}

// Called only with a surface.
// NOLINTBEGIN(bugprone-unchecked-optional-access)
void CSliceList::joinCrackToSurface() {
    if (case_->crownCrack.alongLastSection) {
        // Sections are numbered from the left, one fewer than the points: with 5 points the
        // upslope one is 3 when the mass rises to the right, and 0 when it rises to the left.
        surface_->SetStrengthType(risesRight_ ? surface_->GetSize() - 2 : 0, crack_.faceStrength);
    } else {
        surface_->MixCrackline(crack_.top(), crack_.bottom(), crack_.faceStrength);
    }
}
// NOLINTEND(bugprone-unchecked-optional-access)

void CSliceList::GetCrackCoordinates(double& x1, double& y1, double& x2, double& y2) const {
    crack_.top().GetElement(x1, y1);
    crack_.bottom().GetElement(x2, y2);
}

void CSliceList::SetCrackPosition() {
    crackBlock_ = {};
    if (!crack_.exists()) return;
    const double verticalX = crack_.line.IsShapeVertical90();
    crackBlock_ = isvalids(verticalX) ? blockAtVerticalCrack(verticalX) : blockAlongInclinedCrack();
    if (!crackBlock_.exists()) return;
    if (crack_.faceStrength == StrengthType::Own) lendFrictionToCrack();
    if (crack_.endsMass) dropSlicesBehindCrack();
}

CrackBlock CSliceList::blockAlongInclinedCrack() {
    CrackBlock block;
    for (int i = 0; i < GetSize(); ++i) {
        // The centre decides: for a crack from x 2 to 4, slices centred at 1.5, 2.5, 3.5 and 4.5
        // give the block 1 to 2.
        if (!isvalids(crack_.line.GetY(slices_[i].GetCenterX()))) continue;
        extend(block, i);
        if (!crack_.isCollapseWall) slices_[i].strengthType = crack_.faceStrength;
    }
    return block;
}

// A crown crack is the slice of no width, which one without depth lacks. A wall has the slices that touch it.
CrackBlock CSliceList::blockAtVerticalCrack(double x) {
    CrackBlock block;
    for (int i = 0; i < GetSize(); ++i) {
        const bool startsThere = slices_[i].GetLeftX() == x;
        const bool endsThere = slices_[i].GetRightX() == x;
        if (crack_.isCollapseWall) {
            const bool inFront = risesRight_ ? endsThere : startsThere;
            // For a wall at x 5 between slices 3 to 5 and 5 to 7, both count, unless the crack
            // ends the mass: then only the one in front does, the left one when the mass rises to
            // the right.
            if (crack_.endsMass ? inFront : startsThere || endsThere) extend(block, i);
        } else if (startsThere && endsThere) {
            extend(block, i);
            slices_[i].strengthType = crack_.faceStrength;
        }
    }
    return block;
}

// An open crack has no cohesion, and the friction of the slip surface next to it.
void CSliceList::lendFrictionToCrack() {
    // The neighbour lies on the downslope side: for the block 6 to 7 it is 5 when the mass rises
    // to the right, otherwise 8. Without one, the block keeps its strengths.
    const int neighbour = risesRight_ ? crackBlock_.first - 1 : crackBlock_.last + 1;
    if (!hasIndex(slices_, neighbour)) return;
    double c = kUndefined;
    double phi = kUndefined;
    GetCF(neighbour, &c, &phi);
    for (int i = crackBlock_.first; i <= crackBlock_.last; ++i) {
        slices_[i].ownC = 0;
        slices_[i].ownPhi = phi;
    }
}

void CSliceList::dropSlicesBehindCrack() {
    if (risesRight_) {
        slices_.erase(slices_.begin() + crackBlock_.last + 1, slices_.end());
    } else {
        slices_.erase(slices_.begin(), slices_.begin() + crackBlock_.first);
        // The block itself stays, but its indices shift with the slices erased before it: 2 to 3
        // becomes 0 to 1.
        crackBlock_ = {0, crackBlock_.last - crackBlock_.first};
    }
}

}  // namespace oru
