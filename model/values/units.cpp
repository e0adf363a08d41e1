/*
 * Holds the process-wide unit choice, the rounding switch and a power of ten for each quantity.
 * Rounding up, rounding down and formatting recover the decimals from that scale by logarithm. The
 * setters answer the old setting, which lets a caller put it back afterwards.
 */
#include "model/values/units.h"

#include <algorithm>
#include <utility>

#include "model/values/text_values.h"

namespace oru {
namespace {

constexpr std::size_t indexOf(Quantity quantity) {
    return static_cast<std::size_t>(quantity);
}

bool holdsForce(Quantity quantity) {
    using enum Quantity;
    // A quantity missing from this list passes through CnvSi unconverted, so a new one that
    // contains a force belongs here; moments count too.
    constexpr std::array kForces{Cohesion,       EarthPressure,    SaturatedUnitWeight, WetUnitWeight,
                                 NormalForce,    RestrainingForce, CrackWaterForce,     ResidualForce,
                                 ResistingForce, DrivingForce,     PoreWaterForce,      Weight,
                                 AnchorForce,    DesignForce,      SeismicForce,        ResistingMoment,
                                 DrivingMoment};
    return std::ranges::find(kForces, quantity) != kForces.end();
}

}  // namespace

// Three decimals unless set otherwise, five for the two below. constinit makes the table ready
// before any dynamic initialiser can round with it.
constinit CUnitFilter::Scales CUnitFilter::scales_ = [] {
    Scales scales;
    scales.fill(1e3);
    scales[indexOf(Quantity::MAlpha)] = 1e5;
    scales[indexOf(Quantity::TanFriction)] = 1e5;
    return scales;
}();
constinit bool CUnitFilter::rounding_ = true;
constinit bool CUnitFilter::si_ = true;

bool CUnitFilter::EnableSIUnit(bool si) {
    return std::exchange(si_, si);
}

double CUnitFilter::CnvSi(double value, Quantity quantity) {
    // A weight of 2 tf becomes 19.6133 kN; an undefined value must stay exactly the marker it is.
    return isOrdinary(value) && holdsForce(quantity) ? value * kKilonewtonsPerTonne : value;
}

bool CUnitFilter::EnableRoundValue(bool on) {
    return std::exchange(rounding_, on);
}

int CUnitFilter::ValidDigit(Quantity quantity) {
    // lround absorbs a logarithm that falls just short of a whole number, which a bare cast would
    // cut to one decimal fewer.
    return static_cast<int>(std::lround(std::log10(scales_[indexOf(quantity)])));
}

int CUnitFilter::setDecimals(Quantity quantity, int decimals) {
    const int previous = ValidDigit(quantity);
    // Out-of-range requests are clamped, not refused: 15 becomes 12 and −1 becomes 0.
    scales_[indexOf(quantity)] = std::pow(10.0, std::clamp(decimals, 0, 12));
    return previous;
}

double CUnitFilter::RoundUnitUp(double value, Quantity quantity) {
    return rounding_ ? RaiseValue(value, ValidDigit(quantity)) : value;
}

double CUnitFilter::RoundUnitDown(double value, Quantity quantity) {
    return rounding_ ? CutDownValue(value, ValidDigit(quantity)) : value;
}

CString CUnitFilter::ValidValStr(double value, Quantity quantity) {
    // Rounds to the quantity's decimals even while the rounding switch is off.
    return fixedText(value, ValidDigit(quantity));
}

double CUnitFilter::StrToDbl(std::string_view text) {
    return parseNumber(text).value_or(kUndefined);
}

}  // namespace oru
