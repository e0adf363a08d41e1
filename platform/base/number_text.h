#pragma once

#include <optional>
#include <string_view>

#include "platform/base/text.h"

namespace oru {

/// The finite number that the whole text spells, with '.' as its point in every locale.
std::optional<double> parseEnteredNumber(std::string_view text);

/// The value with that many decimals, and no sign on a zero.
CString fixedPointText(double value, int decimals);

}  // namespace oru
