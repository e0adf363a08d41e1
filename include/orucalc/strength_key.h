#pragma once

#include "model/shapes/shape.h"
#include "model/shapes/strength_type.h"
#include "model/values/numbers.h"

namespace oru {

class CArcCase;
class CArchive;

/// The strength of a search's slip surfaces, and the straight tension crack that cuts them.
struct CRepStrengthKey {
    StrengthType slipStrength = StrengthType::Stratum;           ///< of the slip face
    bool hasCrack = false;                                       ///< the trial surfaces get the crack face
    double crackX = 0;                                           ///< of the crack's top on the ground (m)
    double crackInclination = 90;                                ///< degrees; 90 is vertical
    double crackLength = 0;                                      ///< m
    StrengthType crackStrength = StrengthType::StratumFriction;  ///< of the crack face

    /// Gives every member its default.
    void Init() { *this = {}; }
    /// Whether every member equals the other's exactly.
    bool IsSame(const CRepStrengthKey* other) const { return other && *this == *other; }
    /// Stores or loads the key.
    void Serialize(CArchive& ar);
    friend bool operator==(const CRepStrengthKey&, const CRepStrengthKey&) = default;
};

/// How deep a tension crack in the fill reaches.
enum class FillCrackType { DepthLine = 0, UniformDepth = 1, None = 2 };

/// A snapshot of an arc case's settings for the tension crack in the fill.
class CRepWeakCrackKey {
public:
    FillCrackType type = FillCrackType::DepthLine;
    double uniformDepth = kUndefined;  ///< Zt, below the ground (m)
    CShape depthLine;

    /// Gives every member its default.
    void Init();
    /// Takes the arc case's settings.
    void SetData(const CArcCase* arcCase);
    /// Writes the settings back into an arc case.
    void SendData(CArcCase* arcCase) const;
    /// Whether the arc case has these settings.
    bool IsSame(const CArcCase* arcCase) const;
    /// Copies another snapshot.
    void Copy(const CRepWeakCrackKey* other);
    /// Stores or loads the snapshot.
    void Serialize(CArchive& ar);
};

}  // namespace oru
