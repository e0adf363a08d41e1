/*
 * Builds paths from the two folders set at compile time, and gives tests a temporary folder that
 * lasts for a scope.
 */
#include "support/test_files.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "platform/base/file.h"

namespace oru::test {

CString sourcePath(std::string_view relative) {
    return format("%s/%s", ORU_SOURCE_DIR, relative);
}

CString buildPath(std::string_view relative) {
    return format("%s/%s", ORU_BUILD_DIR, relative);
}

TemporaryFolder::TemporaryFolder() : path_(std::filesystem::temp_directory_path() / "orucalc-XXXXXX") {
    // mkdtemp replaces the six X's in place, so path_ then holds the real name.
    if (!mkdtemp(path_.data())) throw std::runtime_error("cannot make " + path_);
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    // The error code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(path_, ignored);
}

CString TemporaryFolder::write(std::string_view name, std::string_view bytes) const {
    CString target = path(name);
    // A name such as a/b.txt needs folder a first.
    std::filesystem::create_directories(std::filesystem::path(target).parent_path());
    if (!CFile(std::string(bytes)).write(target)) throw std::runtime_error("cannot write " + target);
    return target;
}

std::string readFile(const CString& path) {
    return CFile::read(path).value_or(CFile()).bytes();
}

}  // namespace oru::test
