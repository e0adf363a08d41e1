#pragma once

#include <array>

#include "model/values/point_arrays.h"
#include "platform/base/text.h"
#include "platform/graphics/colour.h"

namespace oru {

/// The numbered properties of a stratum: texts (0, 1, 18, 19) and values.
enum class StratumProperty {
    Name = 0,
    Geology = 1,
    SaturatedUnitWeight = 2,
    WetUnitWeight = 3,
    FrictionAngle = 4,
    Cohesion = 5,
    CohesionGradient = 6,
    ReferenceElevation = 7,
    ReferenceCohesion = 8,
    ResidualWaterPercent = 10,
    PeakCohesion = 11,
    PeakFrictionAngle = 12,
    ResidualCohesion = 13,
    ResidualFrictionAngle = 14,
    PermeabilityX = 15,
    PermeabilityY = 16,
    SpecificStorage = 17,
    UnsaturatedFile = 18,
    UnsaturatedSet = 19,
    MeshSizeX = 21,
    MeshSizeY = 22,
};

/// The soil of a stratum. Unit weights are in kN/m³, cohesions in kN/m², angles in degrees.
class CStratumProp {
public:
    /// The unsaturated tables, of (x, y) pairs: 0 (ψ, θ), 1 (ψ, Kr), 2 (θ, Kr), 3 (θ, ψ).
    static constexpr int kUnsaturatedTables = 4;

    CString name;
    CString geology;
    COLORREF colour = RGB(232, 220, 190);

    double saturatedUnitWeight = kUndefined;
    double wetUnitWeight = kUndefined;
    double frictionAngle = kUndefined;
    double cohesion = kUndefined;

    /// The cohesion is `referenceCohesion` down to `referenceElevation`, and grows below it.
    bool cohesionGrowsWithDepth = false;
    double cohesionGradient = 0;    ///< per metre of depth
    double referenceElevation = 0;  ///< m
    double referenceCohesion = kUndefined;

    /// The stratum takes the strength that the case has back-calculated.
    bool usesBackCalculatedStrength = false;
    double residualWaterPercent = 0;  ///< of the pore pressure, left after a drawdown
    double peakCohesion = kUndefined;
    double peakFrictionAngle = kUndefined;
    double residualCohesion = kUndefined;
    double residualFrictionAngle = kUndefined;

    // For the seepage programs, in their units.
    double permeabilityX = kUndefined;
    double permeabilityY = kUndefined;
    double specificStorage = kUndefined;
    double meshSizeX = kUndefined;
    double meshSizeY = kUndefined;
    CString unsaturatedSet;   ///< the name of the set of unsaturated characteristics
    CString unsaturatedFile;  ///< the file that holds them
    std::array<Point2DArray, kUnsaturatedTables> unsaturatedTables;

    /// Undefined for a property that is no value.
    double GetPropValue(StratumProperty property) const;
    /// Empty for a property that is no text.
    CString GetPropString(StratumProperty property) const;

    /// An unsaturated table; an empty one for a number out of range.
    const Point2DArray& GetNuvTokuseiData(int table) const;
    /// Reads a pair of tables from a text file. False, and no change, when it is missing or out of range.
    bool LoadNuvTpwFile(const CString& path);

    void Serialize(CArchive& ar);
    friend bool operator==(const CStratumProp&, const CStratumProp&) = default;
};

}  // namespace oru
