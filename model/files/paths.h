#pragma once

#include <optional>

#include "platform/base/text.h"

namespace oru {

/// Whether the path names a regular file that can be read.
bool IsFileRead(const CString& path);

/// The application's folder, without a closing separator: that of the running program, unless the
/// host has named another.
CString GetAppPathFolder();

/// Names the application's folder; an empty text goes back to that of the running program.
void setAppPathFolder(CString folder);

/// The path of a file below a folder, with either separator in its name; none when the name leads out.
std::optional<CString> pathWithin(const CString& folder, const CString& name);

}  // namespace oru
