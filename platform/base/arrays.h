#pragma once

#include <cstddef>
#include <vector>

#include "platform/base/text.h"

namespace oru {

/// A list of borrowed objects.
template <class T>
using CPtrArray = std::vector<T*>;

using CStringArray = std::vector<CString>;
using CUIntArray = std::vector<unsigned>;

/// The number of items as an int, the type of every index in the exported operations.
template <class Container>
constexpr int countOf(const Container& items) {
    return static_cast<int>(std::size(items));
}

/// Whether `index` names one of the items.
template <class Container>
constexpr bool hasIndex(const Container& items, int index) {
    return index >= 0 && index < countOf(items);
}

}  // namespace oru
