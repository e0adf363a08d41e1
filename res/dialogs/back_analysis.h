#pragma once

/// The dialog that marks the strata of unknown strength.
namespace oru::res::unknown_strata {
enum : int { kTemplate = 9014, kSheet = 9208 };
enum Column : int { kUnknown = 1, kColour, kName, kCohesion, kFrictionAngle, kNotPass };
}

/// The dialog that chooses c and φ on the graph of a back analysis.
namespace oru::res::strength_choice {
enum : int {
    kTemplate = 9015,
    kMinFs = 9201,
    kRegister = 9206,
    kGraph = 9215,
    kCohesionUnit = 9370,
    kCohesion = 9373,
    kPhi = 9376,
    kTanPhi = 9377,
    kFixCohesion = 9378,
    kFixFriction = 9379,
    kFixBoth = 9380,
    kCohesionLabel = 9381,
    kPhiLabel = 9382,
    kPhiUnit = 9383,
    kTanPhiLabel = 9384,
};
}
