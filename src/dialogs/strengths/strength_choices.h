#pragma once

#include "model/shapes/strength_type.h"
#include "platform/windows/buttons.h"

namespace oru {

/// The strength types behind three radio buttons: one of the dialog's own, then the two specified strengths.
struct StrengthChoices {
    StrengthType first;

    constexpr StrengthType typeAt(int index) const {
        switch (index) {
            case 0: return first;
            case 1: return StrengthType::Specified1;
            case 2: return StrengthType::Specified2;
            default: return StrengthType::None;
        }
    }

    constexpr int indexOf(StrengthType type) const {
        for (const int index : {0, 1, 2}) {
            if (typeAt(index) == type) return index;
        }
        return RadioGroup::kNone;
    }
};

}  // namespace oru
