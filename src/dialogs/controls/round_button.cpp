/*
 * Paints a rounded button whose caption is wrapped to its width and centred line by line. Greyed
 * colours take precedence over highlighted ones, and those over plain ones.
 */
#include "orucalc/round_button.h"

#include "platform/base/cp932.h"

namespace oru {
namespace {

constexpr CSize kCorner{8, 8};

/// How far below the button's top its caption starts (pixels).
int captionInset(const CRect& bounds, const CString& caption) {
    // A height of 35 gives 6 whatever the caption. At 40, a cp932Length of 13 gives 8 and one of
    // 12 gives 16, so longer captions start higher.
    if (bounds.Height() < 36) return 6;
    return cp932Length(caption) > 12 ? 8 : 16;
}

/// The text broken at its line ends, and wherever the next character would not fit the width.
std::vector<CString> wrap(const CDC& dc, std::string_view text, int width) {
    // In UTF-8 the later bytes of a character begin with the bits 10. Taking them along keeps a
    // kanji of three bytes from being split.
    const auto continuesCharacter = [](char byte) { return (byte & 0xC0) == 0x80; };
    std::vector<CString> lines(1);
    while (!text.empty()) {
        const CString character(text.begin(),
                                std::find_if_not(text.begin() + 1, text.end(), continuesCharacter));
        text.remove_prefix(character.size());
        // A character wider than the button still goes on an empty line; without the first test a
        // blank line would come before it.
        const bool overflows = !lines.back().empty() && dc.GetTextExtent(lines.back() + character).cx > width;
        if (character == "\n" || overflows) lines.emplace_back();
        if (character != "\n") lines.back() += character;
    }
    return lines;
}

}  // namespace

void CRoundButton::DrawItem(DRAWITEMSTRUCT* item) {
    if (!item || !item->dc) return;
    CDC& dc = *item->dc;
    const Colours colours = greyed ? greyedColours : highlighted ? highlightedColours : plainColours;
    const ScopedBrush ground(dc, Brush::solid(colours.background));
    const ScopedTextColour ink(dc, colours.text);
    const ScopedTextBackground transparent(dc, TextBackground::Transparent);
    const ScopedTextAlign centred(dc, {TextAlign::Centre, TextAlign::Top});

    dc.RoundRect(item->rect, kCorner);
    CPoint at{item->rect.centre().x, item->rect.top + captionInset(item->rect, text())};
    for (const CString& line : wrap(dc, text(), item->rect.Width())) {
        dc.TextOut(at, line);
        at.y += dc.font().height + 1;
    }
}

}  // namespace oru
