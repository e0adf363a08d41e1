/*
 * Reads numbers from text in two ways: the whole text must be a number, or a leading number is
 * enough and 0 stands for none. Writing rounds first and formats afterwards.
 */
#include "model/values/text_values.h"

#include <charconv>

#include "model/values/numbers.h"
#include "platform/base/number_text.h"

namespace oru {
namespace {

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const auto first = text.find_first_not_of(kBlanks);
    if (first == text.npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// std::from_chars takes neither blanks nor a plus sign.
std::string_view digitsOf(std::string_view text) {
    text = trimmed(text);
    // "+-5" keeps its plus, so that it fails to parse instead of reading as −5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    return text;
}

}  // namespace

CString TrimString(std::string_view text) {
    return CString(trimmed(text));
}

std::optional<double> parseNumber(std::string_view text) {
    return parseEnteredNumber(trimmed(text));
}

int ConvInt(std::string_view text) {
    text = digitsOf(text);
    int value = 0;
    // from_chars leaves `value` alone when it finds no number or one out of range, hence the 0
    // above; "12abc" gives 12.
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

double leadingNumber(std::string_view text) {
    text = digitsOf(text);
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars also accepts "inf" and "nan".
    return std::isfinite(value) ? value : 0;
}

double ConvDbl(std::string_view text, int decimals, double fallback) {
    const auto value = parseNumber(text);
    return value ? RoundValue(*value, decimals) : fallback;
}

CString fixedText(double value, int decimals) {
    // printf alone would turn the exact tie 0.125 into 0.12; rounding first gives 0.13.
    return isOrdinary(value) ? format("%.*f", decimals, RoundValue(value, decimals)) : CString();
}

}  // namespace oru
