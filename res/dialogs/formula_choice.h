#pragma once

/// The controls that both formula dialogs have.
namespace oru::res::formula {
enum : int {
    kNormalLoading = 9388,
    kSeismicLoading = 9389,
    kBothLoadings = 9390,
    kImpounded = 9391,
    kIgnorePoreWater = 9416,
    kConsiderPoreWater = 9417,
    kFellenius = 9418,
    kLandImprovement = 9419,
    kModifiedFellenius = 9420,
    kRoadEarthwork = 9421,
    kChebotarioff = 9422,
    kKhLabel = 9427,
    kLevelLabel = 9430,
    kLevelUnit = 9431,
    kLevel = 9432,
    kKh = 9440,
    kResidentialGuide = 9491,
};
}

/// The formula dialog of a slip-circle search.
namespace oru::res::search_formula {
enum : int {
    kTemplate = 9017,
    kPrInNumerator = 9414,
    kPrInDenominator = 9415,
    kNormalLabel = 9428,
    kSeismicLabel = 9429,
    kPlannedFs = 9435,
    kPlannedFsSeismic = 9436,
    kExplainPr = 9487,
};
}

/// The formula dialog of a back analysis.
namespace oru::res::back_formula {
enum : int { kTemplate = 9013, kAssumedFs = 9439 };
}
