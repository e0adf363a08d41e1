#pragma once

// The groups of settings that a result key is made of.

#include <array>

#include "model/cases/formula_codes.h"
#include "model/values/numbers.h"
#include "orucalc/value_code.h"
#include "platform/graphics/colour.h"

namespace oru {

class CArchive;

/// The calculation conditions that a search writes into its case.
struct SearchConditions {
    FormulaType formula = FormulaType::Fellenius;
    LoadingMode loading = LoadingMode::Normal;
    double kh = 0;                  ///< horizontal seismic coefficient
    bool porePressure = true;       ///< the pore-water force is considered
    double plannedFs = 1.2;         ///< planned safety factor, the target of the required force
    double plannedFsSeismic = 1.2;  ///< the same under seismic loading
    /// The required-force formula: p.Fs = ΣS / (ΣT − Pr) rather than (ΣS + Pr) / ΣT.
    bool prInDenominator = false;
    bool impounded = false;               ///< an impounding level is given
    double impoundingLevel = kUndefined;  ///< elevation of the impounded water (m)

    friend bool operator==(const SearchConditions&, const SearchConditions&) = default;
};

/// Admits the results whose value lies between two bounds. An undefined bound is no bound.
struct BoundFilter {
    bool on = false;
    double lower = kUndefined;
    double upper = kUndefined;
    bool exclusive = false;  ///< the comparison is "＜" rather than "≦"

    /// Whether the lower or the upper bound is in force.
    bool hasLower() const { return on && lower != kUndefined; }
    bool hasUpper() const { return on && upper != kUndefined; }
    bool hasBound(bool upperOne) const { return upperOne ? hasUpper() : hasLower(); }
    /// Whether a value meets every bound in force.
    bool admits(double value) const { return admitsEither(value, value); }
    /// Judges the values that the loading mode computes; of two, either may meet each bound.
    bool admits(double normal, double seismic, LoadingMode loading) const;

    friend bool operator==(const BoundFilter&, const BoundFilter&) = default;

private:
    bool admitsEither(double first, double second) const;
};

/// Which of a node's trial circles are listed.
enum class ResultsPerNode { All = 0, MinFs = 1, MaxPr = 2, MinFsAndMaxPr = 3, MinKy = 4 };

/// Which results are listed and may govern a node.
struct ResultFilters {
    BoundFilter fs{.lower = 0, .upper = 1.4};  ///< safety factor
    BoundFilter ancFs;                         ///< safety factor after the countermeasure, Fs(A)
    BoundFilter pr{.lower = 20};               ///< required restraining force
    BoundFilter t{.lower = 0};                 ///< driving force
    BoundFilter depth{.lower = 3};             ///< m
    BoundFilter c0{.on = true, .lower = 0};    ///< cohesion intercept of the back analysis
    BoundFilter phi0{.on = true, .lower = 0};  ///< its friction-angle intercept (degrees)
    BoundFilter ky{.upper = 1};                ///< yield seismic coefficient
    bool excludeOverhang = false;              ///< leave out circles that rise above their centre
    bool excludeAbnormal = false;              ///< leave out non-positive or undefined Fs and T
    int hostFilter = 0;                        ///< a switch kept for the host
    ResultsPerNode perNode = ResultsPerNode::All;

    friend bool operator==(const ResultFilters&, const ResultFilters&) = default;
};

/// The range of one coordinate to which a search keeps its slip surfaces (m). An undefined limit is none.
struct CoordinateRange {
    bool on = false;
    double min = kUndefined;
    double max = kUndefined;

    friend bool operator==(const CoordinateRange&, const CoordinateRange&) = default;
};

/// Five levels, rising or falling, and the colour of each.
struct Gradation {
    static constexpr int kLevels = 5;
    /// Red, yellow, green, cyan, blue.
    static constexpr std::array<COLORREF, kLevels> kDefaultColours{kRed, RGB(255, 255, 0), kGreen,
                                                                   RGB(0, 255, 255), kBlue};

    std::array<double, kLevels> levels{};
    std::array<COLORREF, kLevels> colours = kDefaultColours;

    /// The lower of the two end levels.
    double low() const { return levels.front() < levels.back() ? levels.front() : levels.back(); }
    /// The higher of them.
    double high() const { return levels.front() < levels.back() ? levels.back() : levels.front(); }
    /// The colour interpolated between the levels; beyond them, that of the nearer end.
    COLORREF colourOf(double value) const;

    void Serialize(CArchive& ar);
    friend bool operator==(const Gradation&, const Gradation&) = default;
};

/// Contour lines, or painted bands between them.
enum class ContourStyle { Lines = 0, Bands = 1 };

/// How a result grid is drawn.
struct GridDisplay {
    ResultItem item = ResultItem::SafetyFactor;  ///< the item shown
    bool seismic = false;                        ///< the value set shown is the seismic one
    bool showContours = true;
    bool showValues = true;
    double fsInterval = 0.01;  ///< contour interval of the safety factor
    double prInterval = 100;   ///< contour interval of the required force
    ContourStyle style = ContourStyle::Bands;
    Gradation fsGradation{{1.0, 1.05, 1.1, 1.15, 1.2}};
    Gradation prGradation{{1000, 500, 0, -500, -1000}};

    bool showsFs() const { return item == ResultItem::SafetyFactor; }
    /// The contour interval of the item shown.
    double interval() const { return showsFs() ? fsInterval : prInterval; }
    /// The gradation of the item shown.
    const Gradation& gradation() const { return showsFs() ? fsGradation : prGradation; }

    friend bool operator==(const GridDisplay&, const GridDisplay&) = default;
};

/// The colouring of slip lines by the planned safety factor.
struct ArcColouring {
    bool on = false;
    COLORREF reached = kBlack;            ///< at or above the planned safety factor
    COLORREF below = RGB(255, 112, 112);  ///< below it

    friend bool operator==(const ArcColouring&, const ArcColouring&) = default;
};

}  // namespace oru
