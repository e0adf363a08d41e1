/*
 * Finds the application's folder, tests files for reading and joins names to a folder.
 */
#include "model/files/paths.h"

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
    // On Linux this link names the running program; if it cannot be read, the current folder
    // serves.
    const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? "." : program.parent_path().string();
}

void setAppPathFolder(CString folder) {
    appFolder = std::move(folder);
}

std::optional<CString> pathWithin(const CString& folder, const CString& name) {
    const auto relative = std::filesystem::path(replaceAll(name, "\\", "/")).lexically_normal();
    // Normalising brings any climb to the front: "a/../../b" becomes "../b" and is refused, while
    // "a/../b" becomes "b".
    if (relative.empty() || relative.has_root_path() || *relative.begin() == "..") return std::nullopt;
    return (folder / relative).string();
}

}  // namespace oru
