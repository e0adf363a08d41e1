#pragma once

// Every kind of file that the library reads, as the fuzzer sees it.

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace oru::test {

struct FileFormat {
    std::string_view name;
    /// Reads the bytes and does with them what a host would; false when the library refuses them.
    bool (*read)(const std::string& bytes);
    /// A few sound files. They are made by code, so that they follow the layouts.
    std::vector<std::string> (*seeds)();
    bool isText = false;
};

std::span<const FileFormat> fileFormats();

/// The format of that name; null for none.
const FileFormat* fileFormat(std::string_view name);

}  // namespace oru::test
