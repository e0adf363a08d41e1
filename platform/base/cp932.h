#pragma once

// Code page 932 is the encoding of archives and of the files of other programs.

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/base/text.h"

namespace oru {

/// The text in code page 932; a character that it lacks becomes '?'.
std::string toCp932(std::string_view text);

/// The text that code page 932 bytes stand for; a byte that starts no character becomes '?'.
CString fromCp932(std::string_view bytes);

/// How many bytes the text takes in code page 932.
std::size_t cp932Length(std::string_view text);

}  // namespace oru
