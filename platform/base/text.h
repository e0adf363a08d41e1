#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>

namespace oru {

/// Text, in UTF-8.
using CString = std::string;

namespace detail {

/// One argument of format(). Erasing its type keeps the formatting library out of every header.
struct FormatArgument {
    enum class Kind { Integer, Real, Text };

    template <class T>
    FormatArgument(const T& value) {
        if constexpr (std::is_floating_point_v<T>) {
            kind = Kind::Real;
            real = value;
        } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
            integer = static_cast<long long>(value);
        } else {
            kind = Kind::Text;
            text = value;
        }
    }

    Kind kind = Kind::Integer;
    long long integer = 0;
    double real = 0;
    std::string_view text;
};

CString format(std::string_view pattern, std::initializer_list<FormatArgument> arguments);

}  // namespace detail

/// Formats like printf ("%d", "%10.3lf", "%s"), but type-safe and whatever the process locale.
/// An argument that does not fit its conversion raises std::runtime_error.
template <class... Arguments>
CString format(std::string_view pattern, const Arguments&... arguments) {
    return detail::format(pattern, {detail::FormatArgument(arguments)...});
}

/// The text with every occurrence of `from` replaced.
CString replaceAll(CString text, std::string_view from, std::string_view to);

}  // namespace oru
