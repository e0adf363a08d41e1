/*
 * Derives an anchor's points in the section and its allowable force, or a geotextile's design
 * strength, from values that are either entered or calculated. The function build stores
 * direction, free end and tip, and the length, axis and bond outline functions read them, so it
 * has to run again after the head, inclination or a length changes. Undefined input yields
 * undefined points instead of stopping the work.
 */
#include "model/anchors/anchor.h"

#include <cstdint>

#include "model/geometry/geometry.h"
#include "model/values/defined_arithmetic.h"
#include "platform/base/archive.h"

namespace oru {
namespace {

constexpr double kUsualDrillDiameter = 90;  // mm
constexpr double kMillimetresPerMetre = 1000;

}  // namespace

// An inclination of 30 degrees gives -π/6 where the ground rises to the right and 7π/6 where it
// rises to the left; both point downwards. The result is not brought into a fixed range of angles.
double directionIntoSlope(double inclination, bool groundRisesRight) {
    if (!isvalids(inclination)) return kUndefined;
    return groundRisesRight ? -toRadians(inclination) : toRadians(inclination) + kPi;
}

CDPoint pointAlong(const CDPoint& origin, double direction, double distance) {
    if (!origin.IsValidPoint() || !isvalids(direction) || !isvalids(distance)) return {};
    return origin + unitVector(direction) * distance;
}

double CAnchor::GetTd() const {
    // An entered force is returned as it stands; the tendon, bond and pull-out values then have no
    // influence.
    if (!m_bTdFromTendon) return m_ancInputTd;
    return allowableForce(m_element, {.ultimateCoefficient = m_ancCoefTus,
                                      .yieldCoefficient = m_ancCoefTys,
                                      .withoutYield = m_ancNoTys,
                                      .tendonFactor = m_ancFactor,
                                      .bondLength = m_ancBondLength,
                                      .tendonBond = m_ancTauTendon,
                                      .withoutTendonBond = m_ancNoTauTendon,
                                      .skinFriction = m_ancTauGround,
                                      .pullOutFactor = m_geoPullFs})
        .governing;
}

double CAnchor::GetTA(bool quake) const {
    const CGeotextElement& sheet = m_geotext;
    const double reduction =
        definedProduct(sheet.creepFactor, sheet.durabilityFactor, sheet.damageFactor, sheet.jointFactor);
    const double normal = definedOr(sheet.enteredStrength, definedQuotient(sheet.maxStrength, reduction));
    if (!quake) return normal;
    // The fallback builds on the normal strength even when that one was entered: 30 kN/m with a
    // multiplier of 1.5 gives 45.
    return definedOr(sheet.enteredSeismicStrength, definedProduct(sheet.seismicMultiplier, normal));
}

double CAnchor::GetLengthFree() const {
    return m_headPt.IsValidPoint() && m_freeEndPt.IsValidPoint() ? Hypot(m_headPt, m_freeEndPt) : kUndefined;
}

double CAnchor::axis() const {
    // Coinciding points have no direction between them, so a zero length falls back to the stored
    // direction.
    return GetLengthFree() > 0 ? MyAtan(m_headPt, m_freeEndPt) : m_dirRad;
}

bool CAnchor::GetAnchorTaicyoPolygon(double drillDiameter, std::array<CDPoint, 4>& corners) const {
    corners = {};
    // The axis of the body needs two distinct points. The corners are cleared beforehand, so a
    // false return leaves no earlier outline behind.
    if (!m_freeEndPt.IsValidPoint() || !m_tipPt.IsValidPoint() || m_tipPt == m_freeEndPt) return false;

    // The diameter is in millimetres but the section in metres: 90 mm puts each long side 90 / 2 /
    // 1000 = 0.045 m from the axis.
    const double radius = definedOr(drillDiameter, kUsualDrillDiameter) / 2 / kMillimetresPerMetre;
    const CDPoint across = unitVector(MyAtan(m_freeEndPt, m_tipPt) + kPi / 2) * radius;
    // The corners run round the outline; another order would make its sides cross.
    corners = {m_freeEndPt + across, m_tipPt + across, m_tipPt - across, m_freeEndPt - across};
    return true;
}

void CAnchor::build(bool groundRisesRight) {
    m_bPlaced = m_headPt.IsValidPoint();
    m_bInputFree = isvalids(m_inputFree);
    // Without an entered length, the free length already held stays in force.
    if (m_bInputFree) m_freeLength = m_inputFree;
    m_dirRad = directionIntoSlope(m_angle, groundRisesRight);
    m_drawHeadPt = m_headPt;
    // Each point builds on the one before, so the order matters. A head at (0, 10), 30 degrees,
    // ground rising right, 10 m free and 4 m bond give about (8.66, 5) and (12.12, 3).
    m_freeEndPt = pointAlong(m_headPt, m_dirRad, m_freeLength);
    // An undefined bond length counts as 0, which puts the tip on the free end.
    m_tipPt = pointAlong(m_freeEndPt, m_dirRad, definedOr(m_ancBondLength, 0));
}

void CGeotextElement::Serialize(CArchive& ar) {
    ar(name, kind, designation, maxStrength, creepFactor, durabilityFactor, damageFactor, jointFactor);
    ar(seismicMultiplier, enteredStrength, enteredSeismicStrength);
}

void sRESULTANCHOR::Serialize(CArchive& ar) {
    ar(m_fs, m_sumS, m_sumT, m_addS, m_addT, m_restrain, m_tighten, m_geoLength, m_sigmaV, m_tp, m_designT);
}

void CAnchor::Serialize(CArchive& ar) {
    // Reading and writing share this one sequence, so moving or inserting a field changes the
    // stored layout.
    ar.as<std::uint8_t>(m_bPlaced, m_bUse, m_bExcept, m_bInputFree, m_bAlphaH, m_bTdFromTendon, m_ancNoTys,
                        m_ancNoTauTendon, m_bGeoCoef);
    ar(m_ancId, m_ancName, m_stepNo, m_labelNo, m_placeOrder);
    ar(m_headPt, m_drawHeadPt, m_freeEndPt, m_tipPt, m_angle, m_dirRad, m_inputFree, m_freeLength);
    ar(m_ancBondLength, m_ancSpacing, m_alphaH, m_soilThick);
    ar(m_ancInputTd, m_element, m_ancCoefTus, m_ancCoefTys, m_ancFactor, m_ancTauTendon, m_ancTauGround);
    ar(m_geoPullFs, m_tanPhi, m_ancPhi, m_hanryokuAtu, m_ancExtra1, m_ancExtra2);
    ar(m_geotext, m_geoPullFsQuake, m_geoC, m_geoPhi, m_coefC, m_coefPhi);
    ar(m_crossPt, m_crossState, m_crossAngle, m_beta, m_forcePerWidth, m_tanPhiUsed, m_mAlpha);
    ar(m_result, m_resultQuake, m_betaLast, m_ancFs, m_ancFsQuake, m_sumTd, m_sumTdQuake, m_countInPlace);
}

}  // namespace oru
