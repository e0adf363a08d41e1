#pragma once

#include <array>
#include <memory>

#include "model/anchors/tendon.h"
#include "model/geometry/point.h"
#include "model/values/numbers.h"
#include "platform/base/text.h"

namespace oru {

/// The material of a geotextile. Strengths are per unit width of sheet (kN/m).
struct CGeotextElement {
    CString name;
    CString kind;
    CString designation;
    double maxStrength = kUndefined;             ///< Tmax
    double creepFactor = kUndefined;             ///< Fcr
    double durabilityFactor = 1;                 ///< FD
    double damageFactor = 1;                     ///< FC, for damage during construction
    double jointFactor = 1;                      ///< FB
    double seismicMultiplier = 1;                ///< λ
    double enteredStrength = kUndefined;         ///< when defined, replaces Tmax / (Fcr FD FC FB)
    double enteredSeismicStrength = kUndefined;  ///< when defined, replaces λ times the normal strength

    void Serialize(CArchive& ar);
};

/// What one anchor or geotextile does under one loading. Forces are per unit length of slope (kN/m).
struct sRESULTANCHOR {
    double m_fs = kUndefined;    ///< Safety factor before the countermeasure, or an iteration's trial factor.
    double m_sumS = kUndefined;  ///< Resisting sum before the countermeasure.
    double m_sumT = kUndefined;  ///< Driving sum before the countermeasure.
    double m_addS = kUndefined;  ///< Added resisting force.
    double m_addT = kUndefined;  ///< Change of the driving force.
    double m_restrain = kUndefined;   ///< Restraining part, along the slip surface.
    double m_tighten = kUndefined;    ///< Tightening part, through friction.
    double m_geoLength = kUndefined;  ///< Anchorage of a geotextile beyond the slip surface (m).
    double m_sigmaV = kUndefined;     ///< Vertical stress on that anchorage (kN/m²).
    double m_tp = kUndefined;         ///< Pull-out resistance of a geotextile.
    double m_designT = kUndefined;    ///< Design force of a geotextile.

    void Serialize(CArchive& ar);
};

/// Where the slip surface meets an anchor.
enum class CrossState {
    InFreeLength = 0,
    None = 1,
    InBond = 2,         ///< the anchor counts, but holds nothing
    UnusableSheet = 3,  ///< a geotextile at a negative angle to the slip surface
};

/// The direction (radians, anticlockwise from +x) that points into the slope, `inclination` degrees
/// below the horizontal; undefined when that is.
double directionIntoSlope(double inclination, bool groundRisesRight);

/// The point at a distance (m) from the origin in a direction (radians); undefined when one of them is.
CDPoint pointAlong(const CDPoint& origin, double direction, double distance);

/// One ground anchor, or one geotextile: that has no bond length, so its free end is its tip.
class CAnchor {
public:
    CAnchor() = default;
    CAnchor(const CAnchor&) = default;
    CAnchor(CAnchor&&) = default;
    CAnchor& operator=(const CAnchor&) = default;
    CAnchor& operator=(CAnchor&&) = default;
    virtual ~CAnchor() = default;

    /// Returns every member to its initial value.
    void Init() { *this = {}; }
    /// A new record with the same members, the id included.
    std::unique_ptr<CAnchor> Copy() const { return std::make_unique<CAnchor>(*this); }
    void Serialize(CArchive& ar);

    /// The allowable force (kN): the entered one, or the one that the anchor's own tendon and bond give.
    double GetTd() const;
    /// The design tensile strength of a geotextile (kN/m), for seismic or for normal loading.
    double GetTA(bool quake) const;
    /// The distance from the head to the free end (m); undefined without either.
    double GetLengthFree() const;
    /// Whether the anchor is turned out of the plane of the section.
    bool IsAlphaH() const { return m_bAlphaH && m_alphaH != 0; }
    /// Whether the anchor is used and not left out of the current step.
    bool takesPart() const { return m_bUse && !m_bExcept; }

    /// The corners of the bond body, `drillDiameter` mm wide (90 when undefined); false without a body.
    bool GetAnchorTaicyoPolygon(double drillDiameter, std::array<CDPoint, 4>& corners) const;
    /// The direction (radians) from the head to the free end; `m_dirRad` when they do not give one.
    double axis() const;
    /// Derives direction, free end and tip from the head, the inclination and the two lengths.
    void build(bool groundRisesRight);

    // Identity and place.
    int m_ancId = 0;         ///< Unique among the anchors of the areas, from 1.
    CString m_ancName;       ///< Name.
    int m_stepNo = 0;        ///< Number of its step, from 1.
    int m_labelNo = 0;       ///< Label in the drawing of the steps, when positive.
    int m_placeOrder = -1;   ///< Placing order; negative when not given.
    bool m_bPlaced = false;  ///< Whether it has a place in the section.
    bool m_bUse = true;      ///< Whether it is used.
    bool m_bExcept = false;  ///< Whether it is left out of the current step.

    // Geometry.
    CDPoint m_headPt;                     ///< Head, on the ground.
    CDPoint m_drawHeadPt;                 ///< When valid, where the drawn free length starts.
    CDPoint m_freeEndPt;                  ///< End of the free length.
    CDPoint m_tipPt;                      ///< End of the bond body.
    double m_angle = kUndefined;          ///< Inclination below the horizontal (degrees).
    double m_dirRad = kUndefined;         ///< Direction from the head, anticlockwise from +x (radians).
    bool m_bInputFree = false;            ///< Whether the free length was entered.
    double m_inputFree = kUndefined;      ///< Entered free length, or length of a geotextile (m).
    double m_freeLength = kUndefined;     ///< Free length (m).
    double m_ancBondLength = kUndefined;  ///< Bond length (m).
    double m_ancSpacing = kUndefined;     ///< Horizontal spacing (m).
    bool m_bAlphaH = false;               ///< Whether the horizontal angle applies.
    double m_alphaH = kUndefined;         ///< Horizontal angle to the section (degrees).
    double m_soilThick = kUndefined;      ///< Soil above the head (m).

    // Force of an anchor.
    bool m_bTdFromTendon = false;        ///< Whether the allowable force is calculated, not entered.
    double m_ancInputTd = kUndefined;    ///< Entered allowable force (kN).
    CAnchorElement m_element;            ///< Tendon.
    double m_ancCoefTus = 0.6;           ///< Coefficient of the ultimate tendon force.
    double m_ancCoefTys = 0.75;          ///< Coefficient of the yield tendon force.
    bool m_ancNoTys = false;             ///< Whether the yield force is not given.
    double m_ancFactor = 1;              ///< Multiplier of the tendon's limit.
    double m_ancTauTendon = kUndefined;  ///< Bond stress between tendon and grout (N/mm²).
    bool m_ancNoTauTendon = false;       ///< Whether that stress or the tendon's perimeter is not given.
    double m_ancTauGround = kUndefined;  ///< Skin friction between grout and ground (N/mm²).
    double m_geoPullFs = kUndefined;     ///< Safety factor against pull-out, also of a geotextile.
    double m_tanPhi = kUndefined;        ///< tan φ of the tightening part.
    double m_ancPhi = kUndefined;        ///< That φ (degrees).
    double m_hanryokuAtu = kUndefined;   ///< Reaction pressure under the head, kept for the host.
    double m_ancExtra1 = kUndefined;     ///< Kept for the host.
    double m_ancExtra2 = kUndefined;     ///< Kept for the host.

    // Force of a geotextile.
    CGeotextElement m_geotext;             ///< Material.
    double m_geoPullFsQuake = kUndefined;  ///< Safety factor against pull-out under seismic loading.
    double m_geoC = kUndefined;            ///< Entered cohesion of the soil (kN/m²).
    double m_geoPhi = kUndefined;          ///< Entered friction angle of the soil (degrees).
    bool m_bGeoCoef = false;               ///< Whether the two corrections below apply.
    double m_coefC = kUndefined;           ///< Correction of c between soil and sheet.
    double m_coefPhi = kUndefined;         ///< Correction of tan φ between soil and sheet.

    // Results on one slip surface.
    CDPoint m_crossPt;                                   ///< Crossing with the slip surface.
    CrossState m_crossState = CrossState::InFreeLength;  ///< Which part is crossed.
    double m_crossAngle = kUndefined;  ///< Dip of the slip surface there, in the sliding direction (degrees).
    double m_beta = kUndefined;        ///< Angle β between anchor and slip surface (degrees).
    double m_forcePerWidth = kUndefined;  ///< Force P per unit length of slope (kN/m).
    double m_tanPhiUsed = kUndefined;     ///< The tan φ that was used.
    double m_mAlpha = kUndefined;         ///< Denominator m of the Bishop and Janbu tightening part.
    sRESULTANCHOR m_result;               ///< Under normal loading.
    sRESULTANCHOR m_resultQuake;          ///< Under seismic loading.

    // Results of the step in which this was the last anchor in place.
    double m_betaLast = kUndefined;    ///< Its β in that step (degrees).
    double m_ancFs = kUndefined;       ///< Safety factor after the countermeasure.
    double m_ancFsQuake = kUndefined;  ///< The same under seismic loading.
    double m_sumTd = kUndefined;       ///< Sum of the design forces (kN/m).
    double m_sumTdQuake = kUndefined;  ///< The same under seismic loading.
    int m_countInPlace = 0;            ///< Number of anchors that counted.
};

}  // namespace oru
