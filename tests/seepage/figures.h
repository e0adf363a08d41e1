#pragma once

// Picks figures and texts out of a recorded drawing.

#include <ostream>

#include "support/recorders.h"

namespace oru {

inline void PrintTo(const CPoint& point, std::ostream* out) {
    *out << format("(%d, %d)", point.x, point.y);
}

}  // namespace oru

namespace oru::test {

using Figures = std::vector<std::vector<CPoint>>;

/// The points of each figure that was drawn with the pen.
inline Figures drawnWith(const std::vector<RecordingDC::Figure>& figures, const Pen& pen) {
    Figures found;
    for (const RecordingDC::Figure& figure : figures) {
        if (figure.pen == pen) found.push_back(figure.points);
    }
    return found;
}

/// Each place at which the text was written.
inline std::vector<CPoint> placesOf(const RecordingDC& dc, std::string_view text) {
    std::vector<CPoint> found;
    for (const RecordingDC::Text& written : dc.texts) {
        if (written.text == text) found.push_back(written.at);
    }
    return found;
}

}  // namespace oru::test
