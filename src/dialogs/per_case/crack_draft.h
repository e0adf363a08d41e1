#pragma once

#include <optional>
#include <utility>

#include "model/cases/case.h"
#include "model/shapes/crack_line.h"
#include "model/shapes/slide_surface.h"

namespace oru {

/// A crack while it is being placed in a case's section: its two ends and its inclination, kept in step.
/// It is traced just as the calculation will trace it. What cannot be derived is undefined.
class CrackDraft {
public:
    CrackDraft() = default;
    /// Borrows the case's ground and water level.
    CrackDraft(const CCase& analysisCase, const CConditionList* list, CrackKind kind);

    const CDPoint& groundSide() const { return line_.top; }
    const CDPoint& slipSide() const { return line_.bottom; }
    /// Degrees from the horizontal, whichever way the slope faces.
    double GetCrackAngle() const { return angle_; }
    /// The least and the greatest x of the slip surface (m).
    std::pair<double, double> slipRange() const;
    /// Whether the slip surface ends in a straight section that can serve as the crack.
    bool hasLastSection() const { return lastSection_.top.IsValidPoint(); }

    /// Traces the crack from the ground at x.
    void SetCrackByGroundX(double x, double angle);
    /// Aims it at the slip surface at x.
    void setSlipX(double x);
    void followLastSection() { SetCrackByPoints(lastSection_.top, lastSection_.bottom); }
    void clear() { SetCrackByGroundX(kUndefined, kUndefined); }

    /// Draws the sliding mass and the crack into a frame; without a ground and a slip surface, only the
    /// frame.
    void DrawPreview(CDC& dc, const CRect& frame) const;

private:
    void SetCrackByPoints(CDPoint groundSide, CDPoint slipSide);
    ViewInf CalcPreviewScale(CDC& dc, CSize size) const;
    bool hasSection() const { return ground_ && slip_; }

    const CShape* ground_ = nullptr;
    const CShape* water_ = nullptr;
    std::optional<CSlideDrawObj> slip_;
    CrackLine lastSection_;
    bool mirrored_ = false;  ///< the crack descends to the right

    CrackLine line_;
    double angle_ = kUndefined;
};

}  // namespace oru
