#pragma once

/// The dialog that names a slip face.
namespace oru::res::slip_name {
enum : int { kTemplate = 9039, kName = 9302, kX = 9303, kY = 9304, kRadius = 9305 };
}
