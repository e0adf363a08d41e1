#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/base/archive.h"

namespace oru::test {

/// The bytes that an object stores; `extra` are further arguments of its Serialize.
template <class T, class... Extra>
std::string storedBytes(T& object, Extra... extra) {
    CFile file;
    CArchive archive(file, CArchive::Mode::Store);
    object.Serialize(archive, extra...);
    return file.bytes();
}

/// Loads an object and expects it to take all of the bytes.
template <class T, class... Extra>
void loadFrom(const std::string& bytes, T& object, Extra... extra) {
    CFile file(bytes);
    CArchive archive(file, CArchive::Mode::Load);
    object.Serialize(archive, extra...);
    EXPECT_EQ(archive.remaining(), 0U);
}

/// Expects that storing, loading into a new object and storing that give the same bytes.
template <class T, class... Extra>
void expectStableBytes(T& object, Extra... extra) {
    const std::string bytes = storedBytes(object, extra...);
    T loaded;
    loadFrom(bytes, loaded, extra...);
    EXPECT_EQ(storedBytes(loaded, extra...), bytes);
}

/// Expects the archive's error from the object's bytes cut short at every position.
template <class T, class... Extra>
void expectErrorWhenCutShort(T& object, Extra... extra) {
    const std::string bytes = storedBytes(object, extra...);
    for (std::size_t size = 0; size < bytes.size(); ++size) {
        T loaded;
        ASSERT_THROW(loadFrom(bytes.substr(0, size), loaded, extra...), CArchiveException) << "at " << size;
    }
}

/// The little-endian bytes of numbers, for layouts written out by hand.
template <FixedWidth... Numbers>
std::string bytesOf(Numbers... numbers) {
    std::string bytes;
    (bytes.append(reinterpret_cast<const char*>(&numbers), sizeof numbers), ...);
    return bytes;
}

}  // namespace oru::test
