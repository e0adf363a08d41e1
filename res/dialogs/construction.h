#pragma once

/// The dialog that chooses the case of the ground before a cut or a fill.
namespace oru::res::base_case {
enum : int { kTemplate = 9041, kInstruction = 9397, kCases = 9398, kPreview = 9408 };
enum Column : int { kCaseName = 1, kGroundName };
}

/// The dialog for the slip surfaces of the construction stages.
namespace oru::res::stage_slip {
enum : int { kTemplate = 9050, kLeastSafe = 9410, kUppermost = 9411, kLowermost = 9412, kPassCutToe = 9413 };
}
