#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "model/values/numbers.h"
#include "platform/base/scoped.h"
#include "platform/base/text.h"

namespace oru {

/// What a number measures, which decides its decimals and its unit.
enum class Quantity {
    GridCoordinate = 0,
    Area = 1,
    Cohesion = 3,
    SliceWidth = 5,
    EarthPressure = 8,
    CorrectionFactor = 9,
    FrictionAngle = 10,  ///< degrees
    TanFriction = 11,
    SafetyFactor = 13,
    SaturatedUnitWeight = 15,
    WetUnitWeight = 16,
    WaterDepth = 18,
    LayerDepth = 19,
    YieldCoefficient = 21,
    Length = 22,
    MAlpha = 23,  ///< the Bishop and Janbu denominator
    NormalForce = 24,
    RestrainingForce = 25,
    CrackWaterForce = 26,
    ResidualForce = 27,
    ResistingForce = 28,
    DrivingForce = 29,
    Angle = 30,  ///< degrees
    PoreWaterForce = 31,
    Weight = 32,
    X = 33,  ///< also a horizontal length
    Y = 34,
    CrackWaterDepth = 35,
    RadiusRatio = 37,        ///< R/a
    SeismicCorrection = 38,  ///< of a search with impounded water
    GeotextileValue = 38,    ///< vertical stress and design force; shares its decimals with the above
    AnchorForce = 39,        ///< also an anchor's angles on the slip surface
    DesignForce = 41,        ///< allowable anchor forces and sums of design forces
    SeismicForce = 50,
    LeverArm = 51,
    ResistingMoment = 52,
    DrivingMoment = 53,
};

/// Kilonewtons in one tonne-force.
inline constexpr double kKilonewtonsPerTonne = 9.80665;

/// The process-wide unit system and the decimals to which each quantity is rounded.
class CUnitFilter {
public:
    /// Whether forces are in kN (at start) rather than tf.
    static bool IsEnableSIUnit() { return si_; }
    /// Chooses kN or tf and answers the previous choice. It converts nothing.
    static bool EnableSIUnit(bool si);
    /// A value in gravitational units as an SI value; a quantity without a force in it is unchanged.
    static double CnvSi(double value, Quantity quantity);

    /// Whether RoundUnit and its kin round (at start) or pass every value through.
    static bool IsEnableRoundValue() { return rounding_; }
    /// Sets the rounding switch and answers its previous state. See ScopedRounding.
    static bool EnableRoundValue(bool on);

    /// The decimals of a quantity.
    static int ValidDigit(Quantity quantity);
    /// Sets the decimals of a quantity, 0 to 12, and answers the previous number.
    static int setDecimals(Quantity quantity, int decimals);

    /// Rounds to the quantity's decimals, halves away from zero, while rounding is on.
    static double RoundUnit(double value, Quantity quantity) {
        return rounding_ ? roundToScale(value, scales_[static_cast<std::size_t>(quantity)]) : value;
    }
    /// Likewise towards +∞.
    static double RoundUnitUp(double value, Quantity quantity);
    /// Likewise towards −∞.
    static double RoundUnitDown(double value, Quantity quantity);
    /// Rounds a back-calculated cohesion.
    static double GetRoundRevC(double c) { return RoundUnit(c, Quantity::Cohesion); }
    /// Rounds a back-calculated tan φ.
    static double GetRoundRevTanFai(double tanPhi) { return RoundUnit(tanPhi, Quantity::TanFriction); }

    /// The value with the decimals of its quantity; empty for ±9e32.
    static CString ValidValStr(double value, Quantity quantity);
    /// The number that a text holds; undefined when it is empty or not a number.
    static double StrToDbl(std::string_view text);

private:
    using Scales = std::array<double, static_cast<std::size_t>(Quantity::DrivingMoment) + 1>;

    static Scales scales_;  // 10 to the power of each quantity's decimals
    static bool rounding_;
    static bool si_;
};

/// CUnitFilter::RoundUnit, short enough for a formula.
inline double round(double value, Quantity quantity) {
    return CUnitFilter::RoundUnit(value, quantity);
}

/// Sets the rounding switch until the end of the scope.
using ScopedRounding = ScopedSetting<bool, CUnitFilter::EnableRoundValue>;

/// Chooses kN (true) or tf until the end of the scope.
using ScopedSiUnits = ScopedSetting<bool, CUnitFilter::EnableSIUnit>;

}  // namespace oru
