// The forces of the anchors on a slip surface, and the safety factor after them.
//
// An anchor inclined by α pulls with P per unit width, at β = θ + α to a slip surface that dips by θ.
// It restrains the mass with E = P cos β and tightens it with G = P sin β tan φ.

#include "methods/anchor_forces.h"

#include <algorithm>
#include <cmath>

#include "countermeasures/force_tally.h"
#include "model/cases/case.h"
#include "model/values/defined_arithmetic.h"
#include "model/values/units.h"
#include "orucalc/anchor_data.h"
#include "orucalc/anchor_result.h"
#include "orucalc/calc_driver.h"
#include "orucalc/slice_list.h"
#include "platform/base/scoped.h"
#include "search/trial_countermeasure.h"

namespace oru {
namespace {

constexpr double kSteepestDip = 89.9;  // degrees; from here on cos θ and tan θ are taken as 0

double roundForce(double value) {
    return round(value, Quantity::AnchorForce);
}

double forcePerWidth(const CAnchor& anchor) {
    if (anchor.m_crossState == CrossState::InBond) return 0;
    if (!(anchor.m_ancSpacing > 0)) return kUndefined;
    const double inPlane = anchor.IsAlphaH() ? std::cos(toRadians(definedOr(anchor.m_alphaH, 0))) : 1;
    return roundForce(definedProduct(definedQuotient(anchor.GetTd(), anchor.m_ancSpacing), inPlane));
}

// Notes in the anchor the P and the tan φ with which it acts on the point's slip surface.
void setForceAndFriction(CAnchor& anchor, const CAnchorData& data, const CRepMeshPoint* point) {
    anchor.m_forcePerWidth = forcePerWidth(anchor);
    anchor.m_tanPhiUsed = data.m_bTanFaiCross
                              ? data.GetTanFaiCross(point ? point->slipLine() : nullptr, anchor.m_crossPt)
                              : anchor.m_tanPhi;
}

// A share of P, divided as the method asks. Without a force, or with a divisor of 0, it is 0 whatever
// else is unknown.
double component(double force, double share, double divisor = 1) {
    if (force == 0 || divisor == 0) return 0;
    return roundForce(definedQuotient(definedProduct(force, share), divisor));
}

CountermeasureSums felleniusForces(const CAnchor& anchor, const AnchorSettings& settings) {
    const double beta = toRadians(roundForce(anchor.m_beta));
    const double force = anchor.m_forcePerWidth;
    return bookForces(component(force, std::cos(beta)),
                      component(force, definedProduct(std::sin(beta), anchor.m_tanPhiUsed)), settings);
}

// Bishop and Janbu resolve each slice vertically, so only the vertical part P sin α tightens, over the
// slice's own denominator m. Janbu's balance is horizontal, which divides both parts by cos θ.
CountermeasureSums iteratedForces(CAnchor& anchor, double trialFactor, bool bishop,
                                  const AnchorSettings& settings) {
    const double beta = roundForce(anchor.m_beta);
    const double alpha = roundForce(anchor.m_angle);
    const bool steep = std::abs(beta - alpha) >= kSteepestDip;
    const double cosTheta = steep ? 0 : std::cos(toRadians(beta - alpha));
    const double tanTheta = steep ? 0 : std::tan(toRadians(beta - alpha));
    const double projection = bishop ? 1 : cosTheta;

    const double mobilised = definedQuotient(anchor.m_tanPhiUsed, trialFactor);
    const double m = bishop && steep ? mobilised : projection * cosTheta * (1 + tanTheta * mobilised);
    anchor.m_mAlpha = isvalids(mobilised) ? round(m, Quantity::MAlpha) : kUndefined;

    const double force = anchor.m_forcePerWidth;
    const double friction = definedProduct(std::sin(toRadians(alpha)), anchor.m_tanPhiUsed);
    CountermeasureSums forces = bookForces(component(force, std::cos(toRadians(beta)), projection),
                                           component(force, friction, anchor.m_mAlpha), settings);
    forces.drivingChange = negated(forces.drivingChange);  // the method subtracts it
    return forces;
}

bool areDefined(const CountermeasureSums& sums) {
    return isvalids(sums.addedResistance) && isvalids(sums.drivingChange);
}

void takeBareValues(CRepMeshPoint& point) {
    point.normal.ancFs = point.normal.fs;
    point.seismic.ancFs = point.seismic.fs;
    point.normal.sums = {};
    point.bareResistance = point.normal.s;
}

}  // namespace

void CAnchorData::KeisanVer6(int last, CRepMeshPoint* point, CCalcDriver* driver, CSliceList* list,
                             std::optional<LoadingMode> loading) {
    last = std::min(last, GetSizeAllAnchor() - 1);
    if (last < 0) {
        takeBareValues(*point);
    } else if (!m_pCase) {
        point->normal.ancFs = point->seismic.ancFs = kUndefined;
    } else if (m_orderMode == ANC_FLOW_GEOTEXTILE) {
        KeisanVer8Geotextile(last, point, loading);
    } else if (m_pCase->IsCalcBishopJanbu()) {
        KeisanVer6JanbuBishop(last, point, driver, list);
    } else {
        KeisanVer6Fellenius(last, point);
    }
}

void CAnchorData::KeisanVer6Fellenius(int last, CRepMeshPoint* point) {
    Calc_BetaAngle(last);
    ForceTally tally;
    for (CAnchor* anchor : m_calcArray.upTo(last)) {
        startRecord(anchor->m_result, point->normal);
        if (!actsOnSlip(*anchor)) continue;
        setForceAndFriction(*anchor, *this, point);
        const CountermeasureSums forces = felleniusForces(*anchor, *this);
        recordForces(anchor->m_result, forces);
        tally.add(forces, anchor->m_forcePerWidth);
    }

    point->normal.sums = tally.sums();
    point->normal.ancFs = tally.factorAfter(point->normal);
    point->seismic.ancFs = tally.factorAfter(point->seismic);
    if (CAnchor* anchor = GetArrayAnchor(last)) {
        anchor->m_ancFs = point->normal.ancFs;
        anchor->m_ancFsQuake = point->seismic.ancFs;
        anchor->m_sumTd = tally.designForce();
        anchor->m_countInPlace = tally.count();
    }
}

void CAnchorData::KeisanVer6JanbuBishop(int last, CRepMeshPoint* point, CCalcDriver* driver,
                                        CSliceList* list) {
    CCalcDriver ownDriver;
    CSliceList ownList;
    if (!driver) {
        driver = &ownDriver;
        driver->SetDataPtr(m_pCase, m_pCondList);
        driver->CreateCalc(m_pCase);
        list = nullptr;
    }
    if (!list) {
        list = &ownList;
        list->SetSliceArray(m_pCondList, m_pCase);
    }

    const ScopedValue inPlace(m_curAnchorIdx, last);
    const ScopedValue target(m_pCurPoint, point);
    Calc_BetaAngle(last);
    driver->SetDataPtrAnchor(this);
    driver->KeisanFs(&point->normal.ancFs, &point->seismic.ancFs, list);

    // Anchors that outweigh the driving sum would otherwise leave a negative factor, the least of a search.
    if (isvalids(point->normal.ancFs) && list->GetTotalT() <= 0) point->normal.ancFs = kHuge;
    if (isvalids(point->seismic.ancFs) && list->GetTotalTTe() <= 0) point->seismic.ancFs = kHuge;

    point->bareResistance = list->GetTotalS() - list->GetTotalAddS();
    if (!areDefined(point->normal.sums)) point->normal.ancFs = point->seismic.ancFs = kUndefined;
}

void CAnchorData::KeisanAncPowerParamJanbuBishop(double trialFactor, CSliceList* list) {
    const bool bishop = m_pCase && m_pCase->formula.type == FormulaType::Bishop;
    ForceTally tally;
    for (CAnchor* anchor : m_calcArray.upTo(m_curAnchorIdx)) {
        anchor->m_result.m_fs = trialFactor;
        anchor->m_mAlpha = kUndefined;
        recordForces(anchor->m_result, kUndefinedForces);
        if (!actsOnSlip(*anchor)) continue;
        setForceAndFriction(*anchor, *this, m_pCurPoint);
        const CountermeasureSums forces = iteratedForces(*anchor, trialFactor, bishop, *this);
        recordForces(anchor->m_result, forces);
        tally.add(forces, anchor->m_forcePerWidth);
    }

    if (CAnchor* anchor = GetArrayAnchor(m_curAnchorIdx)) {
        anchor->m_sumTd = tally.designForce();
        anchor->m_countInPlace = tally.count();
    }
    if (m_pCurPoint) m_pCurPoint->normal.sums = tally.sums();
    // With an unknown force the iteration runs on the bare slope, and its result is discarded above.
    const CountermeasureSums applied = areDefined(tally.sums()) ? tally.sums() : CountermeasureSums();
    list->addedResisting = applied.addedResistance;
    list->drivingReduction = applied.drivingChange;
}

void CAnchorData::GetPoSum(double& restrain, double& tighten) const {
    restrain = tighten = 0;
    for (const CAnchor* anchor : m_calcArray) {
        if (!isvalids(anchor->m_forcePerWidth)) continue;
        restrain += definedOr(anchor->m_result.m_restrain, 0);
        tighten += definedOr(anchor->m_result.m_tighten, 0);
    }
}

void applyAnchorForces(CAnchorData& anchors, double trialFactor, CSliceList& list) {
    anchors.KeisanAncPowerParamJanbuBishop(trialFactor, &list);
}

bool applyCountermeasure(CAnchorData& anchors, CSpSlideFace& slipFace, CRepMeshPoint& trial,
                         LoadingMode loading) {
    anchors.SetCalcArrayAnchorHaiti();
    anchors.Refresh_AllAnchorGeoInfoVer6(&slipFace);
    const int inPlace = anchors.m_pCurResult ? anchors.m_pCurResult->m_nAnchorNum : 0;
    if (inPlace <= 0) return false;
    anchors.KeisanVer6(inPlace - 1, &trial, nullptr, nullptr, loading);
    return true;
}

}  // namespace oru
