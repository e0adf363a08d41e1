#pragma once

#include <string_view>

#include "platform/base/text.h"

namespace oru::test {

/// A path below the root of the source tree.
CString sourcePath(std::string_view relative);

/// A path below the build folder of these tests.
CString buildPath(std::string_view relative);

/// A new empty folder, removed with its contents at the end of the scope.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const CString& path() const { return path_; }
    CString path(std::string_view name) const { return format("%s/%s", path_, name); }

    /// Writes a file in the folder, making any folders that its name holds, and answers its path.
    CString write(std::string_view name, std::string_view bytes) const;

private:
    CString path_;
};

/// The bytes of a file; empty when it cannot be read.
std::string readFile(const CString& path);

}  // namespace oru::test
