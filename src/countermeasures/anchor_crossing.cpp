// Where the anchors cross a slip surface, and at what angle.

#include "countermeasures/anchor_crossing.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "model/cases/case.h"
#include "model/cases/condition_list.h"
#include "model/cases/strength_records.h"
#include "model/geometry/geometry.h"
#include "model/shapes/slide_face.h"
#include "model/shapes/topograph.h"
#include "model/values/defined_arithmetic.h"
#include "model/values/units.h"
#include "orucalc/anchor_data.h"

namespace oru {
namespace {

constexpr double kShortestChord = 0.0005;  // m; a shorter one has no direction
constexpr double kNoRun = 1e-6;            // m; a chord with less lies in a vertical crack
constexpr double kVertical = 90;           // degrees

// The slip surface ended in the case's tension crack; null when the case has none.
std::unique_ptr<CSpSlideFace> withCrack(const CSpSlideFace& slip, const CCase& analysisCase,
                                        const CConditionList* conditions) {
    const FormulaType type = analysisCase.formula.type;
    const bool mayCrack =
        type == FormulaType::ShinJanbu || (type == FormulaType::Janbu && analysisCase.crownCrack.considered);
    CDPoint top;
    CDPoint bottom;
    if (!mayCrack || !analysisCase.GetCrackCoordinates(conditions, &top, &bottom)) return nullptr;

    CSlideDrawObj surface = slip.surface();
    surface.MixCrackline(top, bottom, StrengthType::Own);
    return surface.TransSpSlide();
}

// Whether the anchor comes to its crossing from outside the sliding mass.
bool entersMass(const CAnchor& anchor, const CDPoint& crossing, const CShape& slip) {
    constexpr double kJustBefore = 0.001;  // m
    if (Hypot(anchor.m_headPt, crossing) <= kJustBefore) return false;
    const CDPoint before = pointAlong(crossing, anchor.m_dirRad, -kJustBefore);
    const double base = slip.GetMinY(before.x);
    return !isvalids(base) || base > before.y;
}

// An anchor pulls at its head, so one that only passes through the sliding mass does not hold it.
CDPoint crossingOfAnchor(const CAnchor& anchor, const CShape& slip) {
    if (!anchor.m_headPt.IsValidPoint() || !isvalids(anchor.m_dirRad)) return {};
    const auto crossing = slip.GetCrossPoint(anchor.m_headPt, anchor.m_dirRad);
    return crossing && !entersMass(anchor, *crossing, slip) ? *crossing : CDPoint();
}

// A sheet is anchored beyond its last crossing.
CDPoint crossingOfSheet(const CAnchor& sheet, const CShape& slip) {
    if (!isvalids(sheet.GetLengthFree())) return {};
    const auto crossings = slip.GetCrossPointList(sheet.m_headPt, sheet.m_freeEndPt);
    return crossings.empty() ? CDPoint() : crossings.back();
}

// An end that is not yet known sets no limit.
CrossState partCrossed(const CAnchor& anchor, const CDPoint& crossing) {
    const auto passes = [&](const CDPoint& end) {
        return end.IsValidPoint() && Hypot(anchor.m_headPt, crossing) > Hypot(anchor.m_headPt, end);
    };
    if (!passes(anchor.m_freeEndPt)) return CrossState::InFreeLength;
    return passes(anchor.m_tipPt) ? CrossState::None : CrossState::InBond;
}

void setCrossing(CAnchor& anchor, const CDPoint& crossing, const CShape* ground) {
    anchor.m_crossPt = crossing;
    anchor.m_crossState = crossing.IsValidPoint() ? partCrossed(anchor, crossing) : CrossState::None;
    if (anchor.m_crossState == CrossState::None) {
        anchor.m_crossPt.ResetPoint();
    } else if (isAboveGround(crossing, ground)) {
        anchor.m_crossPt.ResetPoint();
        if (anchor.m_crossState == CrossState::InFreeLength) anchor.m_crossState = CrossState::None;
    }
}

double meanDip(const CAnchorArray& anchors, int last) {
    double sum = 0;
    int count = 0;
    for (const CAnchor* anchor : anchors.upTo(last)) {
        if (!anchor->takesPart() || !isvalids(anchor->m_crossAngle)) continue;
        sum += anchor->m_crossAngle;
        ++count;
    }
    return definedQuotient(sum, count);
}

// The dip of the chord between the outermost crossings.
double chordDip(const CAnchorArray& anchors, int last, AnchorOrder order, bool risesRight) {
    CPtrArray<const CAnchor> crossed;
    for (const CAnchor* anchor : anchors.upTo(last)) {
        if (anchor->takesPart() && anchor->m_crossPt.IsValidPoint()) crossed.push_back(anchor);
    }
    if (crossed.empty()) return kUndefined;

    const CAnchor* from = crossed.front();
    const CAnchor* to = crossed.back();
    if (order == AnchorOrder::AsBuilt) {
        const auto x = [](const CAnchor* anchor) { return anchor->m_crossPt.x; };
        from = std::ranges::min(crossed, {}, x);
        to = std::ranges::max(crossed, {}, x);
    }

    const CDPoint chord = to->m_crossPt - from->m_crossPt;
    if (chord.length() < kShortestChord) {
        return (order == AnchorOrder::AsBuilt ? crossed.back() : crossed.front())->m_crossAngle;
    }
    // Either end may be the higher one: a steep anchor can meet the slip below a flat one under it.
    if (std::abs(chord.x) < kNoRun) return kVertical;
    return toDegrees(std::atan(chord.y / (risesRight ? chord.x : -chord.x)));
}

}  // namespace

void CAnchorData::Refresh_AllAnchorGeoInfoVer6(CSpSlideFace* slip) {
    const auto cracked = slip && m_pCase ? withCrack(*slip, *m_pCase, m_pCondList) : nullptr;
    const CShape* surface = cracked ? cracked.get() : slip;
    const auto crossingOf = m_orderMode == ANC_FLOW_GEOTEXTILE ? crossingOfSheet : crossingOfAnchor;
    const bool risesRight = groundRisesRight();

    for (CAnchor* anchor : m_calcArray) {
        setCrossing(*anchor, surface ? crossingOf(*anchor, *surface) : CDPoint(), ground());
        const CDPoint& crossing = anchor->m_crossPt;
        anchor->m_crossAngle = crossing.IsValidPoint() ? dipAt(*surface, crossing, risesRight) : kUndefined;
        anchor->m_bPlaced = true;
    }
}

double CAnchorData::Get_AveTheta(int last) const {
    if (!GetArrayAnchor(last)) return kUndefined;
    switch (m_kakudoType) {
        case SlipAngleMode::DrawingAverage: {
            const bool risesRight = m_slopeDir == SlopeDirection::None
                                        ? groundRisesRight()
                                        : m_slopeDir != SlopeDirection::RisesLeft;
            return chordDip(m_calcArray, last, m_orderFlag, risesRight);
        }
        case SlipAngleMode::SimpleAverage: return meanDip(m_calcArray, last);
        case SlipAngleMode::Specified: return m_slopeAngle;
        default: return kUndefined;
    }
}

void CAnchorData::Calc_BetaAngle(int last) {
    const double sharedDip = Get_AveTheta(last);
    for (CAnchor* anchor : m_calcArray.upTo(last)) {
        const double dip = m_kakudoType == SlipAngleMode::PerAnchor ? anchor->m_crossAngle : sharedDip;
        if (isvalids(dip)) anchor->m_beta = definedSum(dip, anchor->m_angle);
    }
    if (CAnchor* anchor = GetArrayAnchor(last)) anchor->m_betaLast = anchor->m_beta;
}

double CAnchorData::Get_BetaAngle(int index) const {
    const CAnchor* anchor = GetArrayAnchor(index);
    return anchor ? anchor->m_betaLast : kUndefined;
}

double CAnchorData::Get_ThetaAngle(int index) const {
    const double beta = Get_BetaAngle(index);
    return isvalids(beta) ? beta - GetArrayAnchor(index)->m_angle : kUndefined;
}

double CAnchorData::GetTanFaiCross(CSlideDrawObj* slip, const CDPoint& crossing) const {
    if (!slip || !m_pCase || !m_pCondList) return kUndefined;

    // The stratum in which the crossing lies stands for the stratum at a slice's base.
    const auto stratumHere = [&]() -> const CSpStratum* {
        const CShapeArray* strata = m_pCase->strata(m_pCondList);
        return strata ? strata->findStratum(crossing) : nullptr;
    };
    const auto ofStratum = [&](StratumProperty property) {
        const CSpStratum* stratum = stratumHere();
        return stratum ? stratum->GetPropValue(property) : kUndefined;
    };
    double phi = kUndefined;
    switch (const StrengthType type = slip->GetStrengthOfPosition(crossing)) {
        case StrengthType::CaseSet:
        case StrengthType::CaseFriction: phi = m_pCondList->GetF(m_pCase->GetCFID(m_pCondList)); break;
        case StrengthType::Stratum:
        case StrengthType::StratumFriction: {
            // A stratum may take the case's back-calculated strength in place of its own.
            const CSpStratum* stratum = stratumHere();
            if (stratum && stratum->prop().usesBackCalculatedStrength) {
                phi = m_pCase->backFrictionAngle;
            } else if (stratum) {
                phi = stratum->GetPropValue(StratumProperty::FrictionAngle);
            }
            break;
        }
        case StrengthType::Specified1:
        case StrengthType::Specified2:
        case StrengthType::Specified3: phi = m_pCondList->specifiedStrength(type)->frictionAngle; break;
        case StrengthType::Peak: phi = ofStratum(StratumProperty::PeakFrictionAngle); break;
        case StrengthType::Residual: {
            // Where the case's residual-strength mode reads it, and as for a slice only over a stratum.
            const StrengthType source = residualSource(m_pCase->residualStrengthMode);
            if (source == StrengthType::Stratum) {
                phi = ofStratum(StratumProperty::ResidualFrictionAngle);
            } else if (const SCF* record = strengthRecord(source, *m_pCondList, *m_pCase);
                       record && stratumHere()) {
                phi = record->residualFrictionAngle;
            }
            break;
        }
        default: break;
    }
    return isvalids(phi) ? round(std::tan(toRadians(phi)), Quantity::TanFriction) : kUndefined;
}

}  // namespace oru
