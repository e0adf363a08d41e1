#pragma once

// Numbers to and from text, whatever the process locale.

#include <optional>
#include <string_view>

#include "platform/base/text.h"

namespace oru {

/// The text without the blanks, tabs and line ends around it.
CString TrimString(std::string_view text);

/// The finite number that the whole text is, blanks around it aside.
std::optional<double> parseNumber(std::string_view text);

/// The integer that the text starts with; 0 when it starts with none.
int ConvInt(std::string_view text);

/// The finite number that the text starts with; 0 when it starts with none.
double leadingNumber(std::string_view text);

/// The number that the text is, rounded to `decimals`; `fallback` when it is not a number.
double ConvDbl(std::string_view text, int decimals, double fallback);

/// The value with so many decimals, halves away from zero; empty for ±9e32.
CString fixedText(double value, int decimals);

}  // namespace oru
