/*
 * Stores the strength key and exchanges the crack settings of an arc case with a key of the same
 * type. SetData and SendData are opposite directions of one Copy, and both do nothing without a
 * case.
 */
#include "orucalc/strength_key.h"

#include "orucalc/arc_case.h"
#include "platform/base/archive.h"

namespace oru {

void CRepStrengthKey::Serialize(CArchive& ar) {
    ar.as<std::int32_t>(hasCrack);
    ar(crackX, crackInclination, crackLength, slipStrength, crackStrength);
}

void CRepWeakCrackKey::Init() {
    *this = {};
}

void CRepWeakCrackKey::SetData(const CArcCase* arcCase) {
    if (arcCase) Copy(&arcCase->fillCrack);
}

void CRepWeakCrackKey::SendData(CArcCase* arcCase) const {
    if (arcCase) arcCase->fillCrack.Copy(this);
}

// Compares all three settings whatever the type, so a differing depth line counts even if the
// types agree.
bool CRepWeakCrackKey::IsSame(const CArcCase* arcCase) const {
    if (!arcCase) return false;
    const CRepWeakCrackKey& other = arcCase->fillCrack;
    return type == other.type && uniformDepth == other.uniformDepth &&
           depthLine.IsSamePoints(other.depthLine);
}

void CRepWeakCrackKey::Copy(const CRepWeakCrackKey* other) {
    // A null source or the key itself leaves everything unchanged.
    if (!other || other == this) return;
    type = other->type;
    uniformDepth = other->uniformDepth;
    depthLine.CopyPoints(other->depthLine);
}

void CRepWeakCrackKey::Serialize(CArchive& ar) {
    ar(type, uniformDepth, depthLine);
}

}  // namespace oru
