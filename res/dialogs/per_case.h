#pragma once

/// What the dialogs that register values case by case have in common.
namespace oru::res::per_case {
enum : int { kCases = 9289, kRegister = 9290, kClear = 9291 };
}

/// The impounding water level.
namespace oru::res::impounding_level {
enum : int { kTemplate = 9021, kLevel = 9288 };
}

/// The crown crack, or the wall of the collapse belt, of the Janbu methods.
namespace oru::res::janbu_crack {
enum : int {
    kTemplate = 9011,
    kPreview = 9392,
    kLegend = 9393,

    kCrackGroup = 9451,
    kConsidered = 9444,
    kLastSection = 9476,
    kGroundX = 9385,
    kGroundY = 9357,
    kAngle = 9386,
    kSlipX = 9387,
    kSlipY = 9447,

    kStrengthGroup = 9475,
    kBackCalculated = 9441,
    kSpecified1 = 9442,
    kSpecified2 = 9443,
    kSpecified1Values = 9445,
    kSpecified2Values = 9446,

    kSoilGroup = 9467,
    kFrictionAngle = 9448,
    kWetWeight = 9449,
    kWetWeightUnit = 9471,
    kSaturatedWeight = 9450,
    kSaturatedWeightUnit = 9472,

    kDirectWaterForce = 9479,
    kWaterForceName = 9477,
    kWaterForce = 9394,
    kWaterForceUnit = 9478,
};
}
