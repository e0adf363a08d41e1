#pragma once

#include <array>
#include <bit>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <type_traits>
#include <vector>

#include "platform/base/file.h"
#include "platform/base/text.h"

namespace oru {

/// The archive's error: the bytes being loaded are cut short or make no sense.
class CArchiveException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A number whose width is the same everywhere. Neither `long` nor `bool` is one: see CArchive::as.
template <class T>
concept FixedWidth = std::same_as<T, std::uint8_t> || std::same_as<T, std::int16_t> ||
    std::same_as<T, std::uint16_t> || std::same_as<T, std::int32_t> || std::same_as<T, std::uint32_t> ||
    std::same_as<T, float> || std::same_as<T, double>;

/// Stores fields to a file or loads them from it, little-endian. The same calls do both, so a class
/// states its layout once:
///
///     void Row::Serialize(CArchive& ar) {
///         ar(name, depth, kind);
///         ar.as<std::int32_t>(enabled);
///         if (DazaGetDocVer() >= 403) ar.list(points);
///     }
class CArchive {
public:
    enum class Mode { Store, Load };

    /// Storing appends to the file; loading starts at its first byte.
    CArchive(CFile& file, Mode mode) : file_(file), mode_(mode) {}
    CArchive(const CArchive&) = delete;
    CArchive& operator=(const CArchive&) = delete;

    bool IsStoring() const { return mode_ == Mode::Store; }
    bool IsLoading() const { return mode_ == Mode::Load; }

    /// Bytes not yet loaded.
    std::size_t remaining() const { return file_.bytes().size() - position_; }

    /// Stores or loads each field in turn: fixed-width numbers, enumerations (as 32-bit integers),
    /// strings, objects with a `Serialize(CArchive&)`, and fixed arrays of these (without a count).
    template <class... Fields>
    void operator()(Fields&... fields) {
        (field(fields), ...);
    }

    /// Stores or loads each field as the type `Stored`: a bool as a byte or as an int, say.
    template <FixedWidth Stored, class... Fields>
    void as(Fields&... fields) {
        ((fields = static_cast<Fields>(value(static_cast<Stored>(fields)))), ...);
    }

    /// Stores `stored` and answers it, or answers the loaded value: for what is not a member, such as
    /// a kind code, a presence flag or a reserved word.
    template <class T>
    T value(T stored) {
        field(stored);
        return stored;
    }

    /// Stores `size` as a 32-bit count and answers it, or answers the loaded count, having checked
    /// that so many items of at least `minItemBytes` each can follow.
    int count(std::size_t size, std::size_t minItemBytes = 1);

    /// A count, then each item through `transfer(item)`. Loading replaces the items, and makes each
    /// only when its turn comes, so a false count allocates nothing.
    template <class T, class Transfer>
    void list(std::vector<T>& items, Transfer transfer) {
        const int size = count(items.size());
        if (IsLoading()) items.clear();
        for (int i = 0; i < size; ++i) transfer(IsLoading() ? items.emplace_back() : items[i]);
    }

    /// A count, then each item as a field.
    template <class T>
    void list(std::vector<T>& items) {
        list(items, [this](T& item) { field(item); });
    }

    /// Raises the archive's error when a loaded value is not `sound`; `what` names the value.
    void require(bool sound, const char* what) const {
        if (!sound && IsLoading()) fail(what);
    }

    /// Raises the archive's error over the value that `what` names.
    [[noreturn]] void fail(const char* what) const;

private:
    static_assert(std::endian::native == std::endian::little);

    template <FixedWidth T>
    void field(T& number) {
        transferBytes(&number, sizeof number);
    }

    template <class T>
    requires std::is_enum_v<T>
    void field(T& code) { as<std::int32_t>(code); }

    template <class T>
    requires requires(T& object, CArchive& archive) { object.Serialize(archive); }
    void field(T& object) { object.Serialize(*this); }

    template <class T, std::size_t N>
    void field(T (&items)[N]) {
        for (T& item : items) field(item);
    }

    template <class T, std::size_t N>
    void field(std::array<T, N>& items) {
        for (T& item : items) field(item);
    }

    void field(CString& text);
    std::size_t stringLength(std::size_t length);
    std::string_view take(std::size_t size);
    void transferBytes(void* data, std::size_t size);

    CFile& file_;
    Mode mode_;
    std::size_t position_ = 0;
};

}  // namespace oru
