#pragma once

#include "model/anchors/anchor.h"
#include "model/anchors/anchor_area.h"
#include "model/anchors/tendon.h"
#include "model/values/numbers.h"
#include "platform/base/arrays.h"

namespace oru {

/// The steps in which a countermeasure is calculated, which also decides the order of its anchors.
enum AnchorFlow : int {
    ANC_FLOW_NONE = -1,          ///< No steps.
    ANC_FLOW_ALL = 19,           ///< All anchors at once.
    ANC_FLOW_ORDER = 20,         ///< One anchor after another.
    ANC_FLOW_CONSTRUCTION = 21,  ///< One step for each stage of a cut.
    ANC_FLOW_GEOTEXTILE = 24,    ///< All geotextiles at once.
};

/// Which dip θ of the slip surface enters an anchor's angle β = θ + α.
enum class SlipAngleMode {
    DrawingAverage = 0,  ///< of the chord from the first crossing to the last
    SimpleAverage = 1,   ///< the mean over the crossings
    Specified = 2,
    PerAnchor = 3,  ///< at the anchor's own crossing
};

/// Where the restraining part E enters the safety factor; G is the tightening part.
enum class AnchorFormula {
    ReduceDriving = 0,  ///< Fs = (S + G) / (T − E)
    AddResisting = 1,   ///< Fs = (S + E + G) / T
};

/// Which parts of its force an anchor or a geotextile is credited with.
enum class AnchorEffect {
    Restraining = 0,
    Tightening = 1,  ///< of a geotextile, confinement
    Both = 2,
    TensileStrength = 3,  ///< geotextiles only: the design force as it stands
};

/// The class of an anchor, by which the host proposes the tendon coefficients.
enum class AnchorRank { ANormal = 0, ASeismic = 1, B = 2 };

/// The order of the calculation array.
enum class AnchorOrder { TopDown = 0, BottomUp = 1, AsBuilt = 2 };

/// Which way the ground rises.
enum class SlopeDirection { None = 0, RisesRight = 1, RisesLeft = 2 };

/// The values of a countermeasure: what a copy of CAnchorData takes over, besides its two lists.
struct AnchorSettings {
    // The design.
    double m_planFs = kUndefined;                      ///< Planned safety factor, normal loading.
    double m_planFsQuake = kUndefined;                 ///< Planned safety factor, seismic loading.
    CAnchorHaitiAreaArray m_areaArray;                 ///< The arrangement areas, with their anchors.
    CAnchor m_templateAnchor;                          ///< The conditions common to all anchors.
    AnchorOrder m_orderFlag = AnchorOrder::TopDown;    ///< Order of the calculation array.
    SlopeDirection m_slopeDir = SlopeDirection::None;  ///< When none, the case's ground decides.
    int m_activeNum = -1;  ///< Anchors in place in the current step; -1 shows the arrangement.

    // The force formula.
    SlipAngleMode m_kakudoType = SlipAngleMode::DrawingAverage;  ///< Slip-angle mode.
    double m_slopeAngle = kUndefined;  ///< Specified dip of the slip surface (degrees).
    bool m_bKakudoEach = false;        ///< The host's choice of an angle per anchor.
    SlipAngleMode m_kakudoAverage = SlipAngleMode::DrawingAverage;  ///< The host's choice otherwise.
    AnchorFormula m_formulaType = AnchorFormula::AddResisting;      ///< Anchor formula.
    AnchorEffect m_yokusiType = AnchorEffect::Both;                 ///< Anchor effect.
    /// Whether tan φ is the slip surface's at the crossing, not the anchor's own.
    bool m_bTanFaiCross = false;

    // Construction stages.
    bool m_bPassCutToe = false;  ///< Whether a search's pass point follows the toe of the cut.
    bool m_bLimitCutTop = true;  ///< Whether trial surfaces are limited by the level of the cut.

    // Geotextiles.
    bool m_bGeoCFaiStratum = true;  ///< Whether c and φ are those of the stratum at the sheet's midpoint.
    bool m_bGeoLoad = false;        ///< Whether the named surcharges add to the vertical stress.
    CStringArray m_geoLoadNames;    ///< The names of those surcharges.

    // The allowable anchor force.
    bool m_bCalcTd = false;                      ///< Whether it is calculated, not entered.
    double m_inputTd = kUndefined;               ///< The entered force (kN).
    AnchorRank m_ancType = AnchorRank::ANormal;  ///< Anchor rank.
    CAnchorElement m_tendon;                     ///< Tendon.
    double m_tendonFactor = 1;                   ///< Multiplier of the tendon's limit.
    double m_coefTus = 0.6;                      ///< Coefficient of the ultimate tendon force.
    double m_coefTys = 0.75;                     ///< Coefficient of the yield tendon force.
    double m_tauGround = kUndefined;             ///< Skin friction between grout and ground (N/mm²).
    double m_tauTendon = kUndefined;             ///< Bond stress between tendon and grout (N/mm²).
    double m_pullFs = kUndefined;                ///< Safety factor against pull-out.
    double m_bondLength = kUndefined;            ///< Bond length (m).
    bool m_bNoTys = false;                       ///< Whether the yield force sets no limit.
    bool m_bNoTauTendon = false;                 ///< Whether the bond between tendon and grout sets none.

    // What Calc_Td makes of those (kN).
    double m_tdTendonU = kUndefined;  ///< Limit from the ultimate tendon force.
    double m_tdTendonY = kUndefined;  ///< Limit from the yield tendon force.
    double m_tdTendon = kUndefined;   ///< Limit of the tendon.
    double m_tdBond = kUndefined;     ///< Limit of the bond between tendon and grout.
    double m_tdPull = kUndefined;     ///< Limit against pull-out.
    double m_td = kUndefined;         ///< The calculated allowable force Td.

    // The older step model.
    double m_freeMargin = 1;             ///< Clearance of the bond body, normal to the slip surface (m).
    double m_spacing = kUndefined;       ///< Horizontal spacing (m).
    double m_tanPhiSimple = kUndefined;  ///< tan φ of the tightening part.

    // Drawing.
    bool m_bMarkCrossState = true;  ///< Whether anchors that hold nothing are drawn with a warning pen.
    bool m_bShowSvSlice = false;    ///< Whether the slices above one geotextile's anchorage are drawn.
    int m_svSliceAnchor = -1;       ///< Index of that geotextile.
    int m_svSliceHigh1 = -1;        ///< Index of the highlighted slice.
    int m_svSliceHigh2 = -1;        ///< Index of the highlighted layer in it.

    double m_hostValue1 = kUndefined;  ///< Kept and stored for the host.
    double m_hostValue2 = kUndefined;  ///< Kept and stored for the host.
    int m_hostInt1 = 0;                ///< Kept for the host.
    int m_hostInt2 = 0;                ///< Kept for the host.
};

}  // namespace oru
