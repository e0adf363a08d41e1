#pragma once

#include <string_view>

#include "model/anchors/anchor.h"
#include "model/cases/case.h"
#include "model/geometry/view.h"
#include "platform/graphics/device_context.h"

namespace oru {

/// Draws the parts of anchors with the selected pen, and puts the context's tools back when it goes.
class AnchorPainter {
public:
    /// The font is given at the size of a screen.
    AnchorPainter(CDC& dc, const ViewInf& view, Font font, TextAlign align);

    void usePen(const Pen& pen) { dc_.SelectObject(pen); }

    /// A line of the section; nothing when an end is undefined.
    void line(const CDPoint& from, const CDPoint& to);
    /// The outline of the bond body; false when the anchor has none.
    bool bondBody(const CAnchor& anchor, double drillDiameter);
    /// A circle of a radius in device units; nothing at an undefined point.
    void circle(const CDPoint& centre, int radius);

    /// A number one metre beyond the tip, `dy` device units further.
    void numberBeyondTip(const CAnchor& anchor, int number, int dy = 0);
    /// A number beside the far end of a geotextile.
    void numberBesideSheet(const CAnchor& sheet, int number);
    /// A text in the open, one metre before the head.
    void textBeforeHead(const CAnchor& anchor, std::string_view text, bool groundRisesRight);
    /// A text at a point of the section, `shift` device units further; nothing at an undefined point.
    void text(const CDPoint& point, std::string_view text, CPoint shift = {});

    /// The device's y direction that is up on the paper or the screen.
    int upwards() const { return view_.outputMode ? 1 : -1; }

private:
    CDC& dc_;
    const ViewInf& view_;
    ScopedPen pen_;
    ScopedFont font_;
    ScopedTextAlign align_;
    ScopedTextBackground background_;
};

/// Draws the tension crack of a case, if it has one.
void drawTensionCrack(CDC& dc, ViewInf& view, const CCase& analysisCase, const CConditionList* conditions);

/// A font enlarged for the view's device.
inline Font scaledFont(const Font& font, const ViewInf& view) {
    return {font.height * view.GetFontMultiple(), font.width * view.GetFontMultiple(), font.weight};
}

}  // namespace oru
