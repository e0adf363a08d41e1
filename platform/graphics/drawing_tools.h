#pragma once

// What a device context draws with. All are plain values.

#include "platform/graphics/colour.h"

namespace oru {

/// Draws lines and outlines.
struct Pen {
    enum class Style { Solid, Dash, Dot, DashDot, DashDotDot, None };

    Style style = Style::Solid;
    int width = 1;  ///< device units
    COLORREF colour = kBlack;

    static constexpr Pen solid(COLORREF colour, int width = 1) { return {Style::Solid, width, colour}; }
    static constexpr Pen dashed(COLORREF colour) { return {Style::Dash, 1, colour}; }
    static constexpr Pen dotted(COLORREF colour) { return {Style::Dot, 1, colour}; }
    static constexpr Pen none() { return {Style::None}; }

    friend bool operator==(const Pen&, const Pen&) = default;
};

/// Fills closed figures.
struct Brush {
    bool fills = true;
    COLORREF colour = kWhite;

    static constexpr Brush solid(COLORREF colour) { return {true, colour}; }
    static constexpr Brush hollow() { return {false}; }

    friend bool operator==(const Brush&, const Brush&) = default;
};

/// The size and direction of text. The library writes in one fixed-pitch face.
struct Font {
    static constexpr const char* kFace = "MS Gothic";
    static constexpr int kThin = 100;
    static constexpr int kExtraLight = 200;
    static constexpr int kNormal = 400;
    static constexpr int kBold = 700;

    int height = 12;  ///< of a line, in device units
    int width = 0;    ///< of a half-width character, in device units; 0 for half the height
    int weight = kNormal;
    int escapement = 0;  ///< tenths of a degree, anticlockwise

    friend bool operator==(const Font&, const Font&) = default;
};

/// Which point of a text lies at the position that it is drawn at.
struct TextAlign {
    enum Horizontal { Left, Centre, Right };
    enum Vertical { Top, Bottom, Baseline };

    Horizontal horizontal = Left;
    Vertical vertical = Top;

    friend bool operator==(const TextAlign&, const TextAlign&) = default;
};

/// Whether a text is drawn on a white ground or over what is there.
enum class TextBackground { Transparent, Opaque };

/// How a pen or a brush meets what is there. Drawing twice with Invert leaves no trace.
enum class DrawMode { Copy, Invert };

}  // namespace oru
