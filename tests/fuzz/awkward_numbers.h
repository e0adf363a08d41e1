#pragma once

#include <cmath>
#include <cstring>
#include <string>

#include "model/values/numbers.h"
#include "platform/base/text.h"

namespace oru::test {

/// Numbers that overflow a product or a cast, or that as a pitch give endless steps.
inline constexpr double kAwkwardNumbers[] = {0,     -1,         90,       1e-300,    1e-9,  1e-4,  1e5,
                                             2e9,   -2e9,       1e15,     1e30,      -1e30, 1e308, -1e308,
                                             kHuge, kUndefined, HUGE_VAL, -HUGE_VAL, NAN};

/// Overwrites the first eight bytes at or after `from` that look like a stored number other than 0.
inline void replaceStoredNumber(std::string& bytes, std::size_t from, double number) {
    for (std::size_t at = from; at + sizeof number <= bytes.size(); ++at) {
        double old = 0;
        std::memcpy(&old, &bytes[at], sizeof old);
        if (old == kUndefined || (std::abs(old) > 1e-3 && std::abs(old) < 1e4)) {
            std::memcpy(&bytes[at], &number, sizeof number);
            return;
        }
    }
}

/// Replaces the first digits at or after `from`.
inline void replaceWrittenNumber(std::string& text, std::size_t from, double number) {
    const std::size_t start = text.find_first_of("0123456789", from);
    if (start == text.npos) return;
    text.replace(start, text.find_first_not_of("0123456789.e+-", start) - start, format("%.10g", number));
}

}  // namespace oru::test
