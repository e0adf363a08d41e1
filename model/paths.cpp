/*
 * Tests whether a regular file opens for reading, and finds the program's folder: the one set
 * explicitly, else the running executable's, else the current directory if its link cannot be
 * read.
 */
#include "model/paths.h"

#include <filesystem>
#include <fstream>
#include <utility>

namespace oru {
namespace {

CString appFolder;

}  // namespace

bool IsFileRead(const CString& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error) && std::ifstream(path).is_open();
}

CString GetAppPathFolder() {
    if (!appFolder.empty()) return appFolder;
    std::error_code error;
    const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? "." : program.parent_path().string();
}

void setAppPathFolder(CString folder) {
    appFolder = std::move(folder);
}

}  // namespace oru
