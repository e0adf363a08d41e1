#include "platform/base/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace oru {
namespace {

std::string_view withoutBlanks(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == text.npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

std::optional<double> parseEnteredNumber(std::string_view text) {
    text = withoutBlanks(text);
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return {};
    return value;
}

CString fixedPointText(double value, int decimals) {
    decimals = std::max(decimals, 0);
    // Rounded first, so that a half shows as the library rounds it, not as printf does its binary neighbour.
    CString text = format(format("%%.%df", decimals), roundToScale(value, std::pow(10.0, decimals)));
    if (text.starts_with('-') && text.find_first_not_of("-0.") == text.npos) text.erase(0, 1);
    return text;
}

}  // namespace oru
