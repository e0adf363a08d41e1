#pragma once

/// The controls of one specified strength, which have the same ids in every dialog that edits it.
namespace oru::res::specified_strength {

struct Ids {
    int group;
    int cohesionName;
    int cohesion;
    int cohesionUnit;
    int frictionName;
    int friction;
    int frictionUnit;
};

inline constexpr Ids kFirst{9359, 9361, 9373, 9370, 9362, 9376, 9363};
inline constexpr Ids kSecond{9360, 9364, 9372, 9369, 9365, 9375, 9366};

/// The dialog that edits the two and nothing else.
enum : int { kTemplate = 9051 };

}  // namespace oru::res::specified_strength

/// The three strengths that a slip face or a crack face can take.
namespace oru::res::strength_type {
enum : int { kStratum = 9217, kSpecified1 = 9218, kSpecified2 = 9219 };
}

/// The strength of a search's slip faces.
namespace oru::res::slip_strength {
enum : int { kTemplate = 9012, kSpecified1Values = 9213, kSpecified2Values = 9214, kNote = 9298 };
}

/// The straight crack of a search.
namespace oru::res::crack_face {
enum : int {
    kTemplate = 9022,
    kUseCrack = 9340,
    kPositionGroup = 9341,  ///< its captions have the ids from here to kLastPositionCaption
    kLastPositionCaption = 9353,
    kX = 9354,
    kInclination = 9355,
    kLength = 9356,
    kY = 9357,
    kStrengthGroup = 9358,
    kNote = 9367,
};
}
