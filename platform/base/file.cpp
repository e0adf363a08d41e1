/*
 * Keeps a file's bytes in memory between reading or building them and writing them out whole.
 * Reading and writing pass the bytes through unchanged; lines() and appendText() convert between
 * code page 932 and UTF-8.
 */
#include "platform/base/file.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "platform/base/cp932.h"

namespace oru {
namespace {

constexpr int kNamesToTry = 100;

bool writeAndClose(std::FILE* file, const std::string& bytes) {
    // The first failure ends the chain. The flush has to come before fsync, which covers only what
    // has left the stream's buffer.
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() &&
                         std::fflush(file) == 0 && fsync(fileno(file)) == 0;
    // Closing comes first in the condition, so the file is closed even after a failed write.
    return std::fclose(file) == 0 && written;
}

}  // namespace

std::optional<CFile> CFile::read(const CString& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error) return std::nullopt;

    std::string bytes(size, '\0');
    std::ifstream stream(path, std::ios::binary);
    // A file that has shrunk since its size was taken fails here instead of ending in zero bytes.
    if (!stream.read(bytes.data(), static_cast<std::streamsize>(size))) return std::nullopt;
    return CFile(std::move(bytes));
}

bool CFile::write(const CString& path) const {
    // A name of our own beside the target, opened exclusively: another writer's file, or one left by a
    // process that died with our number, is passed over rather than written into.
    for (int attempt = 0; attempt < kNamesToTry; ++attempt) {
        const CString beside = format("%s.%d.%d.tmp", path, getpid(), attempt);
        std::FILE* file = std::fopen(beside.c_str(), "wbx");
        if (!file) {
            if (errno == EEXIST) continue;
            return false;
        }
        // The rename waits until the bytes are synced and the file is closed, so `path` never
        // names partial contents.
        if (writeAndClose(file, bytes_) && std::rename(beside.c_str(), path.c_str()) == 0) return true;
        std::remove(beside.c_str());
        return false;
    }
    return false;
}

std::vector<CString> CFile::lines() const {
    std::vector<CString> lines;
    for (std::string_view rest = bytes_; !rest.empty();) {
        std::string_view line = rest.substr(0, rest.find('\n'));
        // The minimum covers a last line without '\n': for "ab" it removes 2 bytes, not 3. A final
        // '\n' adds no empty line.
        rest.remove_prefix(std::min(line.size() + 1, rest.size()));
        if (line.ends_with('\r')) line.remove_suffix(1);
        lines.push_back(fromCp932(line));
    }
    return lines;
}

void CFile::appendText(std::string_view text) {
    for (const char byte : toCp932(text)) {
        // No second byte of a code page 932 character equals '\n', so bytes can be tested singly.
        if (byte == '\n') bytes_ += '\r';
        bytes_ += byte;
    }
}

}  // namespace oru
