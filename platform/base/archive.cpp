/*
 * Moves the bytes for CArchive. Storing appends to the file; loading goes through take(), which
 * checks the remaining length before it advances the position. Damaged input ends in a
 * CArchiveException.
 */
#include "platform/base/archive.h"

#include <algorithm>
#include <cstring>

#include "platform/base/cp932.h"

namespace oru {

int CArchive::count(std::size_t size, std::size_t minItemBytes) {
    const auto items = value(static_cast<std::int32_t>(size));
    // The sign is tested first, since a negative count would turn into a huge unsigned one. A
    // count of 1000 items of 8 bytes needs 8000 bytes left.
    require(items >= 0 && static_cast<std::size_t>(items) * minItemBytes <= remaining(), "count");
    return items;
}

void CArchive::fail(const char* what) const {
    throw CArchiveException(format("damaged archive at byte %d: bad %s", position_, what));
}

void CArchive::field(CString& text) {
    if (IsStoring()) {
        const std::string bytes = toCp932(text);
        // The length counts CP932 bytes, not those of the text in memory, so conversion comes
        // first.
        stringLength(bytes.size());
        file_.append(bytes);
    } else {
        // The 0 is a placeholder that loading overwrites.
        text = fromCp932(take(stringLength(0)));
    }
}

// One byte; all ones there escapes to two bytes, and all ones there to four.
std::size_t CArchive::stringLength(std::size_t length) {
    // A length of 300 is stored as 255, then 300 in two bytes. Exactly 255 must escape as well,
    // because that byte alone announces the longer form.
    const auto small = value(static_cast<std::uint8_t>(std::min<std::size_t>(length, UINT8_MAX)));
    if (small < UINT8_MAX) return small;
    const auto medium = value(static_cast<std::uint16_t>(std::min<std::size_t>(length, UINT16_MAX)));
    if (medium < UINT16_MAX) return medium;
    return value(static_cast<std::uint32_t>(length));
}

std::string_view CArchive::take(std::size_t size) {
    require(size <= remaining(), "end of file");
    const std::string_view bytes(file_.bytes().data() + position_, size);
    position_ += size;
    return bytes;
}

void CArchive::transferBytes(void* data, std::size_t size) {
    if (IsStoring()) {
        file_.append({static_cast<const char*>(data), size});
    } else {
        std::memcpy(data, take(size).data(), size);
    }
}

}  // namespace oru
