/*
 * Does the work behind the format() template, whose arguments arrive as tagged values, and
 * replaces substrings.
 */
#include "platform/base/text.h"

#include <fmt/args.h>
#include <fmt/printf.h>

namespace oru {

CString detail::format(std::string_view pattern, std::initializer_list<FormatArgument> arguments) {
    fmt::dynamic_format_arg_store<fmt::printf_context> store;
    for (const FormatArgument& argument : arguments) {
        switch (argument.kind) {
            case FormatArgument::Kind::Integer: store.push_back(argument.integer); break;
            case FormatArgument::Kind::Real: store.push_back(argument.real); break;
            case FormatArgument::Kind::Text: store.push_back(fmt::string_view(argument.text)); break;
        }
    }
    return fmt::vsprintf(fmt::string_view(pattern), fmt::printf_args(store));
}

CString replaceAll(CString text, std::string_view from, std::string_view to) {
    // An empty `from` is found at every position, so the loop below would not end.
    if (from.empty()) return text;
    // The search resumes after the inserted text, so replacing "a" by "aa" ends; "aaa" with "aa"
    // replaced by "b" gives "ba".
    for (auto at = text.find(from); at != CString::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

}  // namespace oru
