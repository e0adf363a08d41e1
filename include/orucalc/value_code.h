#pragma once

namespace oru {

/// Names one value of a trial circle, for tables, sorting and contours.
enum class ValueCode {
    None = -1,
    Shown = 0,  ///< 1 or 0
    CentreX = 1,
    CentreY = 2,
    Radius = 3,
    Fs = 4,
    Pr = 5,
    Depth = 6,
    FsSeismic = 7,
    PrSeismic = 8,
    C0 = 9,
    Phi0 = 10,
    TanPhi0 = 11,
    C = 12,
    Phi = 13,
    TanPhi = 14,
    BackAnalysisFs = 15,
    Ky = 16,
    SlipLength = 17,
    MeanGradient = 18,  ///< of the chord of the slip line (degrees)
    KyResidual = 19,
    T = 20,
    TSeismic = 21,
    S = 22,
    SSeismic = 23,
    AncFs = 24,
    AncFsSeismic = 25,
    Restraining = 26,
    Tightening = 27,
    RestrainingSeismic = 28,
    TighteningSeismic = 29,
};

/// What the contours and the node labels of a result grid show.
enum class ResultItem { SafetyFactor = 0, RequiredForce = 1 };

}  // namespace oru
