#pragma once

#include "platform/graphics/colour.h"

namespace oru {

/// The value of a mark of the seepage drawing that is switched off.
inline constexpr int kNoMark = -1;
/// The colour of the item that a mark picks out.
inline constexpr COLORREF kHighlightColour = RGB(255, 0, 128);

}  // namespace oru
