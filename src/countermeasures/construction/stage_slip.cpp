// A stage on the fixed slip surface: what the cut leaves of that surface, and its safety factor.

#include <algorithm>

#include "countermeasures/bare_slope.h"
#include "model/cases/scoped_shape.h"
#include "orucalc/anchor_data.h"
#include "orucalc/construction.h"
#include "platform/base/scoped.h"

namespace oru {
namespace {

// Cuts a slip surface down to what lies under a stage's ground, picks the part the stage is to be
// checked on, and calculates its safety factor. A surface is cut by the first ground, then by the
// stage ground, and a part of the result becomes the stage's own slip. CreateTikeiFix must
// excavate before it fits the slip and finds the crack, because both read the new stage ground.
// CreateTikeiFixAndCalc goes on from there, putting ground and slip into the chosen case while it
// slices and solves. The slices and calculator may be lent by the driver, which then goes on using
// them for the anchors.
constexpr double kSameHeight = 1e-6;  // m

using Parts = std::vector<CSlideDrawObj>;

// The parts below a ground of a surface that was not drawn for it, extended as the host has chosen.
Parts extendedPartsBelow(const CSlideDrawObj& surface, const CShape& ground) {
    // The stretch settings are static and shared by the whole class, so they are read before the
    // guard is set up and put back on every way out.
    const StretchParam chosen = CSpSlideFace::GetStretchParam();
    const ScopeExit restore([&] { CSpSlideFace::SetStretchParam(chosen); });
    StretchParam recoded = chosen;
    // The settings are recoded in a copy, which leaves the chosen codes unconverted for the
    // restore and keeps a second call from converting them twice.
    for (int& shape : recoded.shape) shape = CConstructionData::ChangeSuberiKeijou(shape);
    for (int& strength : recoded.strength) strength = CConstructionData::ChangeSuberiKyoudo(strength);
    CSpSlideFace::SetStretchParam(recoded);
    return surface.partsBelow(ground, SlideFit::Given);
}

// The parts below a later ground of a slip surface as it lay under the first.
Parts refit(const CSpSlideFace& slip, const CShape& first, const CShape& later, bool drawnForFirst) {
    // Two cuts are needed: the first gives the surface as it lay under the first ground, and the
    // second takes from that what the later ground leaves. The later cut starts from the front
    // part alone, and a surface with nothing below the first ground gives an empty list.
    const Parts before = slip.surface().partsBelow(first, SlideFit::Given);
    if (before.empty()) return {};
    return drawnForFirst ? before.front().partsBelow(later, SlideFit::Given)
                         : extendedPartsBelow(before.front(), later);
}

// Follows the case's crack along its own line to the stage ground.
void findCrack(CConstructionHeight& stage, const CCase& analysisCase, const CConditionList* conditions) {
    constexpr double kReach = 1000;       // lengths of the crack
    constexpr double kTolerance = 0.001;  // m
    CDPoint top;
    CDPoint bottom;
    if (!analysisCase.GetCrackCoordinates(conditions, &top, &bottom)) return;
    // The line runs from the crack's bottom through its top and on by 1000 crack lengths. With the
    // top at (10, 20) and the bottom at (10, 18) it ends at (10, 2020). A stage ground that this
    // line misses leaves the crack target and its x as they were.
    const auto crossing = stage.m_ground.GetCrossPoint(top + (top - bottom) * kReach, bottom, kTolerance);
    if (!crossing) return;

    const bool isWall = analysisCase.formula.hasCollapseBelt();
    const double x = isWall ? analysisCase.collapseWall.x : analysisCase.crownCrack.x;
    stage.m_nCrackTarget = isWall ? CrackTarget::CollapseWall : CrackTarget::CrownCrack;
    // A crossing within 1e-6 m of the entered position keeps the entered value exactly, so that
    // rounding does not shift the crack.
    stage.m_dCrackX = std::abs(crossing->x - x) <= kSameHeight ? x : crossing->x;
}

}  // namespace

int CConstructionData::ChangeSuberiKeijou(int code) {
    return CAnchorData::ChangeSuberiKeijou(code);
}

int CConstructionData::ChangeSuberiKyoudo(int code) {
    return CAnchorData::ChangeSuberiKyoudo(code);
}

bool CConstructionData::IsCurrentSlideFromBaseCase(const CSpSlideFace* slip) const {
    // Null stands for the slip of m_pCase. A surface of fewer than two points has no extent to
    // compare and counts as not from the base case.
    if (!slip && m_pCase) slip = m_pCase->slipFace(m_pCondList);
    const CSpSlideFace* baseSlip = m_pBaseCase ? m_pBaseCase->slipFace(m_pCondList) : nullptr;
    if (!slip || !baseSlip || slip->GetSize() < 2) return false;

    const auto liesOnBase = [&](double x) {
        return std::abs(baseSlip->GetY(x) - slip->GetY(x)) <= kSameHeight;
    };
    const auto [left, right] = slip->GetShapeRange();
    // Heights are compared at both ends and halfway: for a slip from x = 10 to x = 30 that is at
    // 10, 30 and 20, each within 1e-6 m.
    return liesOnBase(left) && liesOnBase(right) && liesOnBase((left + right) / 2);
}

std::unique_ptr<CSpSlideFace> CConstructionData::GetExpandSlideFace(const CCase* groundCase,
                                                                    const CSpSlideFace* slip) const {
    // A slip that lies on the base case's surface gives a copy of that surface, so the caller owns
    // the result in either branch and can change it without touching the case.
    if (IsCurrentSlideFromBaseCase(slip)) {
        return std::make_unique<CSpSlideFace>(*m_pBaseCase->slipFace(m_pCondList));
    }
    const CShape* ground = groundCase ? groundCase->ground(m_pCondList) : nullptr;
    // The same ground serves as first and later ground, so the second cut is there for the
    // extension that refit makes when the surface was not drawn for the ground.
    const Parts parts = slip && ground ? refit(*slip, *ground, *ground, false) : Parts();
    return parts.empty() ? nullptr : parts.front().TransSpSlide();
}

const CSpWaterLevel* CConstructionData::waterOf(const CConstructionHeight& stage) const {
    // When the chosen case has no water level, the stage has none either, whatever the case being sliced has.
    static const CSpWaterLevel kDry;
    // The result is never null. It points into the stage, into the source case or to the static
    // dry level, so the caller must not delete it or keep it longer than its holder.
    if (stage.m_bOwnWater) return &stage.m_water;
    const CSpWaterLevel* chosen = sourceWater();
    return chosen ? chosen : &kDry;
}

bool CConstructionData::slipIsBase() const {
    return m_nSlipSource == StageSource::BaseCase || IsCurrentSlideFromBaseCase(nullptr);
}

const CSpSlideFace* CConstructionData::slipToFit() const {
    // When m_pCase's slip lies on the base surface, the base case's own surface is taken instead.
    // This must agree with the flag passed to refit, which decides whether the parts are extended.
    const CCase* source = slipIsBase() ? m_pBaseCase.get() : m_pCase;
    return source ? source->slipFace(m_pCondList) : nullptr;
}

std::vector<CSlideDrawObj> CConstructionData::slipPartsOf(int index) const {
    const CConstructionHeight* stage = stageAt(index);
    const CSpSlideFace* slip = slipToFit();
    if (!stage || !slip || !baseGround()) return {};
    return refit(*slip, *baseGround(), stage->m_ground, slipIsBase());
}

// The safety factor of one part of the slip surface in the base case; kHuge when it has none.
double CConstructionData::factorOf(CConstructionHeight& stage, const CSlideDrawObj& candidate) const {
    const auto face = candidate.TransSpSlide();
    // The base case is borrowed: the copy is taken before the shapes are replaced, and the guards
    // unwind in reverse order, so the case comes back as it was.
    const ScopedValue keepCase(*m_pBaseCase);
    const ScopedShape ground(*m_pBaseCase, *m_pCondList, stage.m_ground);
    const ScopedShape slip(*m_pBaseCase, *m_pCondList, *face);

    CSliceList slices;
    slices.SetSliceArray(m_pCondList, m_pBaseCase.get(), stage.m_ground.GetPolyArray(), waterOf(stage));
    CCalcDriver calculator;
    prepareCalculator(calculator, *m_pBaseCase, m_pCondList);
    const double factor = calculator.KeisanFs(&slices);
    // A part without a valid factor counts as huge, so it cannot win the search for the smallest
    // while another part has a valid one.
    return isvalids(factor) ? factor : kHuge;
}

bool CConstructionData::fitSlip(CConstructionHeight& stage, const CSpSlideFace& slip, bool isBaseSlip) const {
    // The base ground is dereferenced without a test here, so it must exist before a slip is
    // fitted.
    const Parts parts = refit(slip, *baseGround(), stage.m_ground, isBaseSlip);
    if (parts.empty()) return false;
    const CSlideDrawObj& first = parts.front();
    const CSlideDrawObj& last = parts.back();

    const CSlideDrawObj* chosen = nullptr;
    // m_bOwnSlip is read here before it is set below, so the slip choice applies to a stage that
    // already had its own slip; otherwise the first part is taken.
    if (!stage.m_bOwnSlip || parts.size() == 1) {
        chosen = &first;
    } else if (m_nSlipChoice == SlipChoice::SmallestFs) {
        std::vector<double> factors;
        for (const CSlideDrawObj& part : parts) factors.push_back(factorOf(stage, part));
        // The factors stand in the order of the parts, so the position of the smallest is the
        // index of its part: 1.30, 1.12, 1.25 picks index 1. Equal factors give the earlier part.
        chosen = &parts[std::ranges::min_element(factors) - factors.begin()];
    } else if (m_nSlipChoice == SlipChoice::Higher) {
        // The first and the last part are compared by their top points. With tops at 12 m and 9 m,
        // Higher takes the first and Lower the last; equal tops give the last in both cases.
        chosen = first.Top().y > last.Top().y ? &first : &last;
    } else if (m_nSlipChoice == SlipChoice::Lower) {
        chosen = first.Top().y < last.Top().y ? &first : &last;
    }
    if (!chosen) return false;
    stage.m_slip = *chosen->TransSpSlide();
    stage.m_bOwnSlip = true;
    return true;
}

bool CConstructionData::CreateTikeiFix(int index) {
    CConstructionHeight* stage = startBuilding(index);
    if (!stage) return false;
    CCase& analysisCase = *caseOf(m_nSlipSource);
    const bool isBaseSlip = slipIsBase();
    const CSpSlideFace* slip = slipToFit();

    // A stage above the top of the cut is calculated at that top, and keeps its own level.
    const double asked = snappedToCut(stage->m_dCutLevel);
    // With the base top at 20 m, a stage asked for at 25 m is excavated at the snapped 20 m but
    // keeps 25 m, while one asked for at 18 m takes over its snapped level.
    const double level = snappedToPlan(std::min(asked, baseTop()));
    if (asked <= baseTop()) stage->m_dCutLevel = level;
    if (!slip || !excavate(*stage, level, slip) || !fitSlip(*stage, *slip, isBaseSlip)) return false;
    findCrack(*stage, analysisCase, m_pCondList);
    // This moves the crack in the case itself and nothing here moves it back, so a caller that
    // needs the former crack must keep a copy of the case.
    stage->moveCrackOf(analysisCase);
    return true;
}

void CConstructionData::CreateTikeiFixAndCalc(int index, double plannedFs, CRepMeshPoint* point) {
    if (!CreateTikeiFix(index)) return;
    CConstructionHeight* stage = stageAt(index);
    CCase& analysisCase = *caseOf(m_nSlipSource);

    CSliceList ownSlices;
    CCalcDriver ownCalculator;
    // Lent objects still hold this stage's slices and settings after the return; the local ones
    // end with the call.
    CSliceList& slices = m_pSliceList ? *m_pSliceList : ownSlices;
    CCalcDriver& calculator = m_pCalcDriver ? *m_pCalcDriver : ownCalculator;
    const ScopedShape stageGround(analysisCase, *m_pCondList, stage->m_ground);
    const ScopedShape stageSlip(analysisCase, *m_pCondList, stage->m_slip);
    slices.SetSliceArray(m_pCondList, &analysisCase, stage->m_ground.GetPolyArray(), waterOf(*stage));
    prepareCalculator(calculator, analysisCase, m_pCondList);
    stage->m_bValid = calculateBareSlope(calculator, slices, plannedFs, kUndefined, *point);
    if (stage->m_bValid) point->setSlipLine(stage->m_slip.CreateDrawObj());
}

}  // namespace oru
