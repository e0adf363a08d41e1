#pragma once

// Controls that show colours and let the user choose them.

#include <array>

#include "platform/windows/buttons.h"
#include "platform/windows/spreadsheet.h"

namespace oru {

class CSmoothColorBox;

/// A swatch that opens the colour dialog when it is clicked.
class CColorButton : public OwnerDrawnButton {
public:
    enum class Mode { Marker = 0, Hexagon = 1, Rectangle = 2 };

    using OwnerDrawnButton::OwnerDrawnButton;

    /// Stores the colour without redrawing.
    void SetColor(COLORREF colour) { colour_ = colour; }
    /// The colour.
    COLORREF GetColor() const { return colour_; }
    /// Chooses the figure; at first it is a marker that points left.
    void SetMode(Mode mode) { mode_ = mode; }
    /// Borrows the bar that follows the user's choices.
    void AttachColorBox(CSmoothColorBox* bar) { bar_ = bar; }

    /// Draws the figure raised, or sunken while it is pressed.
    void DrawItem(DRAWITEMSTRUCT* item) override;
    /// Runs the colour dialog and takes the user's choice.
    void OnClicked() override;

private:
    // One for each mode.
    void DrawItemCustom0(const DRAWITEMSTRUCT& item) const;
    void DrawItemCustom1(const DRAWITEMSTRUCT& item) const;
    void DrawItemCustom2(const DRAWITEMSTRUCT& item) const;

    Mode mode_ = Mode::Marker;
    COLORREF colour_ = kWhite;
    CSmoothColorBox* bar_ = nullptr;
};

/// A vertical bar that shades five colours into each other, index 0 at the top. An index beyond them is
/// ignored.
class CSmoothColorBox : public OwnerDrawnButton {
public:
    static constexpr int kColours = 5;

    using OwnerDrawnButton::OwnerDrawnButton;

    /// Borrows the button that chooses a colour, and attaches the bar to it.
    void AttachSelectButton(int index, CColorButton* button);
    /// Sets a colour and that of its button, without redrawing.
    void SetColor(int index, COLORREF colour);
    /// A colour; white for an index that has none.
    COLORREF GetColor(int index) const;
    /// Takes every colour that has a button from that button.
    void SetColorByAttachedButton();
    /// Puts the inner colours at one, two and three fifths of the way from the first to the last.
    void ColorAverages();

    /// Shades a rectangle, its bottom row included, and has the buttons redrawn.
    void Paint(CRect rect, CDC* dc);
    /// Paints the whole control.
    void DrawItem(DRAWITEMSTRUCT* item) override;

private:
    std::array<COLORREF, kColours> colours_{kWhite, kWhite, kWhite, kWhite, kWhite};
    std::array<CColorButton*, kColours> buttons_{};
};

/// A sheet whose first column shows a colour in each row; a double click there opens the colour dialog.
class ColourSheet : public CSpreadSheet7 {
public:
    ColourSheet(CDialog& dialog, int id);

    /// The user has chosen a colour, which the sheet now shows.
    Event<> onChoose;

    COLORREF colour(int row) const;
    void setColour(int row, COLORREF colour);

private:
    void choose(Cell cell);
};

}  // namespace oru
