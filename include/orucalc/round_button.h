#pragma once

#include "platform/windows/buttons.h"

namespace oru {

/// A rounded, coloured push button whose caption may take several lines.
class CRoundButton : public OwnerDrawnButton {
public:
    struct Colours {
        COLORREF background;
        COLORREF text;
    };

    using OwnerDrawnButton::OwnerDrawnButton;

    Colours plainColours{0xF8F7CB, kBlack};
    Colours highlightedColours{0xE6A054, kWhite};
    Colours greyedColours{0xD0D0D0, kBlack};
    bool highlighted = false;
    bool greyed = false;  ///< holds over `highlighted`

    /// Draws the button in the colours of its state.
    void DrawItem(DRAWITEMSTRUCT* item) override;
};

}  // namespace oru
