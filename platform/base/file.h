#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/base/text.h"

namespace oru {

/// The whole contents of a file, in memory: a reader knows how many bytes are left, and a writer
/// cannot leave half a file behind.
class CFile {
public:
    CFile() = default;
    explicit CFile(std::string bytes) : bytes_(std::move(bytes)) {}

    /// Reads a regular file; nothing when it cannot be read.
    static std::optional<CFile> read(const CString& path);

    /// Writes beside `path` and renames over it, so a failure leaves the old file.
    [[nodiscard]] bool write(const CString& path) const;

    const std::string& bytes() const { return bytes_; }
    void append(std::string_view bytes) { bytes_ += bytes; }

    /// The lines of a code page 932 text file, without their CR LF or LF.
    std::vector<CString> lines() const;

    /// Appends text in code page 932, each "\n" as CR LF.
    void appendText(std::string_view text);

private:
    std::string bytes_;
};

}  // namespace oru
