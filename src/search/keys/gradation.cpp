// The colours and contour levels of a key.

#include "orucalc/result_key.h"
#include "platform/base/archive.h"
#include "platform/graphics/gradient.h"

namespace oru {
namespace {

/// The colour of a value between two levels, `low` not above `high`.
COLORREF blend(double value, double low, COLORREF lowColour, double high, COLORREF highColour) {
    const double share = (value - low) / (high - low);
    return std::isfinite(share) ? mixed(lowColour, highColour, share) : lowColour;
}

}  // namespace

COLORREF Gradation::colourOf(double value) const {
    const bool rising = levels.front() < levels.back();
    if (value < low()) return rising ? colours.front() : colours.back();
    if (value > high()) return rising ? colours.back() : colours.front();
    for (int i = 0; i + 1 < kLevels; ++i) {
        const double from = levels[i];
        const double to = levels[i + 1];
        if (from <= value && value <= to) return blend(value, from, colours[i], to, colours[i + 1]);
        if (to <= value && value <= from) return blend(value, to, colours[i + 1], from, colours[i]);
    }
    return colours.front();  // not a number
}

void Gradation::Serialize(CArchive& ar) {
    for (int i = 0; i < kLevels; ++i) ar(levels[i], colours[i]);
}

int ResultKeyBase::sideOfGradation(double value) const {
    const Gradation& gradation = display.gradation();
    return value < gradation.low() ? -1 : value > gradation.high() ? 1 : 0;
}

double ResultKeyBase::RoundForContour(double value) const {
    const double interval = display.interval();
    const bool knownItem = display.showsFs() || display.item == ResultItem::RequiredForce;
    if (!knownItem || interval == 0) return value;
    // The factor keeps a value that is a level, give or take its last bit, on that level.
    const double level = std::trunc(value * 1.0000001 / interval) * interval;
    return value < 0 ? level - interval : level;
}

}  // namespace oru
