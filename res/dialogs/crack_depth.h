#pragma once

/// The depth of the tension cracks in a fill.
namespace oru::res::crack_depth {
enum : int {
    kTemplate = 9025,
    kStrata = 9221,
    kFormula = 9222,
    kSubstitute = 9223,
    kDepth = 9224,
    kDepthLine = 9225,
    kDepthName = 9231,
    kDepthUnit = 9232,
    kFormulaGroup = 9233,
    kFormulaNote = 9237,
    kByLine = 9240,
    kByDepth = 9241,
    kNoCrack = 9242,
    kHelp = 9404,
};

/// The columns of the strata.
enum : int { kColourColumn = 1, kNameColumn, kCohesionColumn, kFrictionColumn, kWeightColumn };
}  // namespace oru::res::crack_depth
