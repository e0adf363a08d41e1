#pragma once

// The codes that name the search's settings. They are stored as these numbers.

#include <array>

namespace oru {

/// The four lists of things that a case can switch on for its search.
enum class SettingType { Search = 0, NotPassLine = 1, NotPassStratum = 2, PassLine = 3 };

inline constexpr std::array kSettingTypes = {SettingType::Search, SettingType::NotPassLine,
                                             SettingType::NotPassStratum, SettingType::PassLine};

/// The class of a setting or a line. A line's code is its SettingType in the high word.
enum class SettingKind {
    None = -1,
    Radius = 0,
    Depth = 1,
    PassPoint = 2,
    TwoPassPoints = 3,
    PassSegment = 4,
    NotPassLine = 0x10000,
    PassLine = 0x30000,
};

/// The list to which a kind belongs.
constexpr SettingType typeOf(SettingKind kind) {
    return static_cast<SettingType>(static_cast<int>(kind) >> 16);
}

/// What keeps a setting from being searched.
enum class SettingCheck {
    Ok = 0,
    GridPitch = 2,    ///< the centre grid has an extent but no positive pitch, or is too fine to search (over
                      ///< CCenterMesh::kMaxNodes nodes), or has an end that is not a finite number
    RadiusPitch = 3,  ///< the radius or depth pitch is not positive, or not a finite number, or too fine to
                      ///< step through its range (over SteppedRange::kMaxSteps steps)
    SamePoints = 4,   ///< the two pass points, or the ends of the pass segment, coincide
    Range = 6,        ///< the radius or depth range holds no positive value, or an end is not a finite number
};

}  // namespace oru
