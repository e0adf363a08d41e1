/*
 * Packs three 8-bit components into one integer, with red in the lowest byte, and takes them out
 * again.
 */
#pragma once

#include <cstdint>

namespace oru {

/// A colour as 0x00BBGGRR.
using COLORREF = std::uint32_t;

/// The colour of three components from 0 to 255.
constexpr COLORREF RGB(int red, int green, int blue) {
    // Each component keeps its low 8 bits and is not clamped: 256 becomes 0 and -1 becomes 255.
    // RGB(1, 2, 3) is 0x030201.
    return static_cast<COLORREF>((red & 0xFF) | (green & 0xFF) << 8 | (blue & 0xFF) << 16);
}

constexpr int redOf(COLORREF colour) {
    return static_cast<int>(colour & 0xFF);
}
constexpr int greenOf(COLORREF colour) {
    return static_cast<int>(colour >> 8 & 0xFF);
}
constexpr int blueOf(COLORREF colour) {
    return static_cast<int>(colour >> 16 & 0xFF);
}

inline constexpr COLORREF kBlack = RGB(0, 0, 0);
inline constexpr COLORREF kWhite = RGB(255, 255, 255);
inline constexpr COLORREF kRed = RGB(255, 0, 0);
inline constexpr COLORREF kGreen = RGB(0, 255, 0);
inline constexpr COLORREF kBlue = RGB(0, 0, 255);

}  // namespace oru
