#pragma once

// What a case says about how to calculate, apart from which shapes it uses.

#include <vector>

#include "model/cases/formula_codes.h"
#include "model/shapes/strength_type.h"
#include "model/values/numbers.h"

namespace oru {

/// Water impounded against the slope.
struct Impounding {
    bool levelSet = false;            ///< the impounding-level switch
    double level = kUndefined;        ///< the first impounded level: where the water stands (m)
    double secondLevel = kUndefined;  ///< where it stood before; above `level` in a drawdown (m)
    std::vector<double> levelList;    ///< further levels at which a search with impounded water cuts slices

    double residualWaterRatio = 0;        ///< of the water between the two levels, what stays: 0 to 1
    bool residualWaterByStratum = false;  ///< each stratum gives its own ratio

    // The reference-water-surface forms multiply the seismic resistance by R / (Fs without water).
    double referenceValue = 1;         ///< R
    double referenceKh = 0;            ///< the second seismic coefficient: kh of a search's Fs without water
    double seismicCorrection = 1;      ///< the stored seismic correction factor
    bool useStoredCorrection = false;  ///< the stored-factor switch: it is not derived again

    /// Sets both levels alike, so that there is no drawdown.
    void setLevel(double elevation) { level = secondLevel = elevation; }
    void Serialize(CArchive& ar);
    friend bool operator==(const Impounding&, const Impounding&) = default;
};

/// A straight cut from the ground down to the slip surface.
struct Crack {
    bool considered = false;
    double x = kUndefined;      ///< of its end on the ground: the crack position (m)
    double angle = kUndefined;  ///< from the horizontal, in degrees
    double waterDepth = 0;      ///< h, written by slicing (m)

    void Serialize(CArchive& ar);
    friend bool operator==(const Crack&, const Crack&) = default;
};

/// The crack at the head of the slip: simplified Janbu, and SHIN-Janbu's beginning and irregular forms.
struct CrownCrack : Crack {
    /// The crack-face switch: the slip surface's last section is the crack, whatever `x` and `angle`.
    bool alongLastSection = false;
    /// The irregular form's strength type on the crack face: CaseSet, Specified1 or Specified2.
    StrengthType faceStrength = StrengthType::CaseSet;
    bool directWaterForce = false;   ///< `waterForce` replaces the force of the water in the crack
    double waterForce = kUndefined;  ///< Q (kN/m)

    void Serialize(CArchive& ar);
    friend bool operator==(const CrownCrack&, const CrownCrack&) = default;
};

/// The downstream wall of the collapse belt: SHIN-Janbu's single and together forms.
struct CollapseWall : Crack {
    // The collapsed soil behind the wall, for the single form.
    double frictionAngle = kUndefined;        ///< φb, degrees
    double wetUnitWeight = kUndefined;        ///< γt (kN/m³)
    double saturatedUnitWeight = kUndefined;  ///< γsat (kN/m³)

    void Serialize(CArchive& ar);
    friend bool operator==(const CollapseWall&, const CollapseWall&) = default;
};

/// Where the residual strength of a slip surface comes from.
enum class ResidualStrengthMode {
    StrengthSet = 0,
    StrengthSetFriction = 1,  ///< reads the same values as StrengthSet
    Stratum = 2,
    StratumFriction = 3,  ///< reads the same values as Stratum
    Specified1 = 4,
    Specified2 = 5,
};

/// The calculation conditions of a case.
struct CaseConditions {
    FormulaCodes formula;
    LoadingMode loadingMode = LoadingMode::Normal;
    double kh = kUndefined;                ///< horizontal seismic coefficient
    double plannedFs = 1.2;                ///< planned safety factor, normal loading
    double plannedFsSeismic = 1.0;         ///< planned safety factor, seismic loading
    double storedFs = kUndefined;          ///< the normal safety factor that the host last computed
    bool poreWaterOn = true;               ///< pore-water forces count
    bool restraintReducesDriving = false;  ///< Fsp = S / (T − Pr) rather than (S + Pr) / T
    bool searchesCircles = false;          ///< a slip-circle search stands in for a fixed slip surface

    int strengthSetId = -1;                 ///< see CCase::GetCFID
    double backCohesion = kUndefined;       ///< back-calculated c, for the strata marked to use it (kN/m²)
    double backFrictionAngle = kUndefined;  ///< back-calculated φ likewise, in degrees
    ResidualStrengthMode residualStrengthMode = ResidualStrengthMode::StrengthSet;

    Impounding impounding;
    CrownCrack crownCrack;               ///< holds the general crack position and the first crack depth
    CollapseWall collapseWall;           ///< holds the SHIN-Janbu crack position and the second crack depth
    double crackZoneStart = kUndefined;  ///< the crack's smaller x, written by slicing (m)
    double crackZoneEnd = kUndefined;    ///< its larger x

    double freeLengthStep = 0.5;  ///< an anchor's free length is rounded up to a multiple of this (m)

    /// Converts every force, cohesion and unit weight from tf to kN.
    void ConvertSiUnit();
    void Serialize(CArchive& ar);
    friend bool operator==(const CaseConditions&, const CaseConditions&) = default;
};

}  // namespace oru
