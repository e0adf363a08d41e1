// The older step model: setting its anchors out, fitting their lengths, and its simplified safety factor.

#include <algorithm>
#include <cmath>

#include "countermeasures/anchor_crossing.h"
#include "countermeasures/bare_slope.h"
#include "countermeasures/force_tally.h"
#include "model/cases/case.h"
#include "model/shapes/slide_face.h"
#include "model/shapes/topograph.h"
#include "model/values/defined_arithmetic.h"
#include "model/values/units.h"
#include "orucalc/anchor_data.h"
#include "orucalc/calc_driver.h"
#include "orucalc/slice_list.h"

namespace oru {
namespace {

// Gives a step its anchors, from the top down, with their heads, inclination and direction. They are not
// yet placed. Null when there is no such step, or nothing to set it out on.
CAnchorStepInfo* setOutStep(const CAnchorData& data, int index) {
    CAnchorStepInfo* step = data.GetAtStep(index);
    const CShape* ground = data.ground();
    if (!step || !ground) return nullptr;
    // Earlier data is dropped before the total is tested, so a step that has nothing to set out
    // does not keep its old anchors.
    step->DeleteData();
    if (step->GetSpanTotal() == -1) return nullptr;

    const bool risesRight = data.groundRisesRight();
    // The offset is held as a size and a separate sign, which are joined here.
    const double offset = step->m_bOffsetPlus ? step->m_stepOffset : negated(step->m_stepOffset);
    // The loop makes m_countUp + m_countDown + 1 anchors. With 2 up, 1 down, a pitch of 3 and an
    // offset of 0.5, they stand at 6.5, 3.5, 0.5 and -2.5 along the ground.
    for (int k = step->m_countUp; k >= -step->m_countDown; --k) {
        // The anchor at the base needs no pitch, and a missing offset counts as 0 for it, so a
        // single anchor can be set out from the base point alone.
        const double up =
            k == 0 ? definedOr(offset, 0) : definedSum(definedProduct(1.0 * k, step->m_pitch), offset);
        CAnchor& anchor = step->anchors.emplace_back();
        // Up the slope is the positive way along the ground only when it rises to the right, hence
        // the change of sign. When the distance is undefined the head stays undefined.
        if (isvalids(up))
            anchor.m_headPt = ground->GetDistanceAdditionalPoint(step->m_basePt, risesRight ? up : -up);
        anchor.m_stepNo = index + 1;
        anchor.m_angle = step->m_stepAngle;
        anchor.m_dirRad = directionIntoSlope(step->m_stepAngle, risesRight);
    }
    step->m_rangeLine = step->rangeOn(*ground);
    return step;
}

// Sets the anchor's crossing, and the free length that puts its bond body clear of the slip surface.
// The anchor is placed only when it crosses that surface below the ground.
void fitToSlip(CAnchor& anchor, double inclination, const CShape* slip, const CAnchorData& data) {
    const bool risesRight = data.groundRisesRight();
    const auto crossing =
        slip && anchor.m_headPt.IsValidPoint() && isvalids(inclination)
            ? slip->GetCrossPoint(anchor.m_headPt, directionIntoSlope(inclination, risesRight))
            : std::nullopt;
    anchor.m_bPlaced = crossing && !isAboveGround(*crossing, data.ground());
    // The crossing is cleared when the anchor is not placed, so that none from an earlier surface
    // remains.
    anchor.m_crossPt = anchor.m_bPlaced ? *crossing : CDPoint();
    if (!anchor.m_bPlaced) return;

    // An anchor almost parallel to the surface would have a sine near 0 and an endless free
    // length; this floor bounds the division.
    constexpr double kLeastSine = 0.001;
    anchor.m_crossAngle = dipAt(*slip, *crossing, risesRight);
    const double sine =
        std::max(std::sin(toRadians(std::abs(inclination + anchor.m_crossAngle))), kLeastSine);
    // The margin is measured square to the surface, so it is divided by the sine of the angle
    // between anchor and surface. With 8.3 to the crossing, an inclination of 20°, a dip of 10°
    // and a margin of 1, the length is 8.3 + 1 / 0.5 = 10.3, and a step of 0.5 raises it to 10.5.
    const double length =
        definedSum(Hypot(anchor.m_headPt, *crossing), definedQuotient(data.m_freeMargin, sine));
    anchor.m_freeLength = raiseToStep(length, data.m_pCase->freeLengthStep);
}

}  // namespace

// Works through each step in the order heads and free ends, bond bodies, forces, because each
// stage uses what the one before it set. `step` is an index for one step in full, or one of the
// constants: all steps in full, or only the bond bodies or only the forces of all steps.
void CAnchorData::DataConstruct(int step, CSpSlideFace* slip) {
    if (!m_pCase) return;
    Calc_Td();
    for (int i = 0; i < GetSizeStep(); ++i) {
        const bool whole = step == i || step == kEveryStep;
        if (whole) DataConstruct_Haiti(i, slip);
        if (whole || step == kEveryBondBody) DataConstruct_Taicyo(i);
        if (whole || step == kEveryForce) DataConstruct_Po(i);
    }
}

void CAnchorData::DataConstruct_Haiti(int step, CSpSlideFace* slip) {
    if (m_pCase && m_pCase->IsRepeatCaseSetting())
        DataConstruct_HaitiRepeat(step);
    else
        DataConstruct_HaitiFix(step, slip);
}

void CAnchorData::DataConstruct_HaitiFix(int step, CSpSlideFace* slip) {
    CAnchorStepInfo* row = setOutStep(*this, step);
    if (!row) return;
    // Without a surface from the caller, the one of the case is used.
    if (!slip) slip = m_pCase->slipFace(m_pCondList);
    for (CAnchor& anchor : row->anchors) {
        fitToSlip(anchor, row->m_stepAngle, slip, *this);
        anchor.m_freeEndPt = pointAlong(anchor.m_headPt, anchor.m_dirRad, anchor.m_freeLength);
    }
}

void CAnchorData::DataConstruct_HaitiRepeat(int step) {
    CAnchorStepInfo* row = setOutStep(*this, step);
    // With no angle the anchors exist but stay unplaced, so the later stages pass over them.
    if (!row || !isvalids(row->m_stepAngle)) return;
    for (CAnchor& anchor : row->anchors) {
        // No slip surface is consulted here. The free length is 0 and the bond body starts at the
        // head, until Refresh_AllAnchorGeoInfoVerSimplified fits the anchors to a surface.
        anchor.m_freeLength = 0;
        anchor.m_freeEndPt = anchor.m_headPt;
        anchor.m_bPlaced = true;
    }
}

void CAnchorData::DataConstruct_Taicyo(int step) {
    CAnchorStepInfo* row = GetAtStep(step);
    if (!row) return;
    for (CAnchor& anchor : row->anchors) {
        if (anchor.m_bPlaced) anchor.m_tipPt = pointAlong(anchor.m_freeEndPt, anchor.axis(), m_bondLength);
    }
}

void CAnchorData::DataConstruct_Po(int step) {
    CAnchorStepInfo* row = GetAtStep(step);
    // Written as a negation so that a spacing that is not a number is refused along with 0 and
    // negative ones, before the division below.
    if (!row || !isvalids(Get_Td()) || !(m_spacing > 0)) return;
    for (CAnchor& anchor : row->anchors) {
        // The force of one anchor is spread over the spacing: 300 at a spacing of 3 gives 100 per
        // unit of width.
        if (anchor.m_bPlaced) anchor.m_forcePerWidth = round(Get_Td() / m_spacing, Quantity::DesignForce);
    }
}

// Fits anchors that already have heads to a given surface, without setting the steps out again.
void CAnchorData::Refresh_AllAnchorGeoInfoVerSimplified(CSpSlideFace* slip) {
    if (!m_pCase) return;
    if (!slip) slip = m_pCase->slipFace(m_pCondList);
    for (const auto& step : m_stepArray) {
        const double direction = directionIntoSlope(step->m_stepAngle, groundRisesRight());
        for (CAnchor& anchor : step->anchors) {
            fitToSlip(anchor, step->m_stepAngle, slip, *this);
            if (!anchor.m_bPlaced) continue;
            // An entered free length is respected as long as it reaches the surface: with 8.3 to
            // the crossing, 9 is kept and 8 gives way to the fitted length.
            if (anchor.m_bInputFree && Hypot(anchor.m_headPt, anchor.m_crossPt) <= anchor.GetLengthFree())
                continue;

            anchor.m_freeEndPt = pointAlong(anchor.m_headPt, direction, anchor.m_freeLength);
            anchor.m_tipPt = pointAlong(anchor.m_freeEndPt, direction, m_bondLength);
            // The entered length is given up for good, so a later call with another surface treats
            // this anchor as a fitted one.
            anchor.m_inputFree = kUndefined;
            anchor.m_bInputFree = false;
        }
    }
}

void CAnchorData::KeisanVerSimplified(int last) {
    CAnchor* lastAnchor = GetArrayAnchor(last);
    if (!lastAnchor || !m_pCase) return;

    CCalcDriver driver;
    CSliceList slices;
    // The driver and the slices must be prepared before KeisanFsPr, and the totals are taken from
    // the slices only after it.
    prepareCalculator(driver, *m_pCase, m_pCondList);
    slices.SetSliceArray(m_pCondList, m_pCase);
    LoadingResult bare;
    LoadingResult seismic;
    driver.KeisanFsPr(&bare.fs, &seismic.fs, &bare.pr, &seismic.pr, m_pCase->plannedFs,
                      m_pCase->plannedFsSeismic, &slices);
    bare.s = slices.GetTotalS();
    bare.t = slices.GetTotalT();
    bare.correction = slices.correction.normal;

    // The loop below reads m_beta, so the angles must be worked out first.
    Calc_BetaAngle(last);
    ForceTally tally;
    for (const CAnchor* anchor : m_calcArray.upTo(last)) {
        if (!anchor->m_bPlaced) continue;
        // An anchor without an angle gets an undefined force, so that no number is made from the
        // cosine of an undefined angle.
        const double force = isvalids(anchor->m_beta) ? anchor->m_forcePerWidth : kUndefined;
        const double beta = toRadians(anchor->m_beta);
        // A force of 100 at 30° with a tangent of 0.5 is booked as 86.6 along the surface and 50 ×
        // 0.5 = 25 from friction.
        tally.add(bookForces(definedProduct(force, std::cos(beta)),
                             definedProduct(force, std::sin(beta), m_tanPhiSimple), *this),
                  force);
    }

    sRESULTANCHOR& record = lastAnchor->m_result;
    startRecord(record, bare);
    record.m_addS = tally.sums().addedResistance;
    record.m_addT = tally.sums().drivingChange;
    // Without a factor for the bare slope there is nothing to add the anchors to, so the result is
    // undefined too.
    lastAnchor->m_ancFs = isvalids(bare.fs) ? tally.factorAfter(bare) : kUndefined;
    lastAnchor->m_countInPlace = tally.count();
    // The sum starts from the unrounded force per width, not from the rounded one of each anchor:
    // 300 / 3 for 4 anchors gives 400.
    const double total = definedProduct(definedQuotient(Get_Td(), m_spacing), 1.0 * tally.count());
    lastAnchor->m_sumTd = tally.designForce() == 0 ? 0 : roundDesignSum(total);
}

}  // namespace oru
