/*
 * Holds the ids of the limit dialog and the decimals of its bounds.
 */
#pragma once

namespace oru::res::slide_range {
enum : int { kTemplate = 9018, kRanges = 9434 };
inline constexpr int kDecimals = 4;
}  // namespace oru::res::slide_range
