#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "model/shapes/shape.h"
#include "model/shapes/strength_type.h"

namespace oru {

class CShapeArray;
class CSpSlideFace;

/// What is being fitted to the ground.
enum class SlideFit {
    /// A surface that was entered. An end below the ground is extended as CSpSlideFace::GetStretchParam
    /// says, and a point where the surface only touches the ground does not part it.
    Given,
    /// A trial circle. An end below the ground is closed by a wall, and the surface is parted wherever it
    /// touches the ground, so that a circle through the toe gives the toe circle.
    Trial,
};

/// Where a slip surface passes under a slice. The elevations (m) are undefined beside the surface.
struct SliceBase {
    int segment = -1;
    double rightX = kUndefined;
    double leftY = kUndefined;
    double centreY = kUndefined;
    double rightY = kUndefined;
    std::optional<CArc> arc;  ///< from left to right; none for a straight base
    StrengthType strength = StrengthType::None;
};

/// A slip surface to calculate with. It runs from left to right, and each of its segments is straight or
/// one arc that hangs below its chord, and has a strength type.
class CSlideDrawObj : public CShape {
public:
    ShapeKind WhatKind() const override { return ShapeKind::SlideDrawObj; }
    std::unique_ptr<CShape> Copy() const override { return std::make_unique<CSlideDrawObj>(*this); }
    void Serialize(CArchive& ar) override;
    void RemoveAll() override;
    void Reverse() override;
    void Offset(double dx, double dy) override;
    Edge edge(int index) const override;
    double GetY(double x) const override { return GetMinY(x); }

    /// Appends a segment, which starts where the last one ended.
    void append(const Edge& segment, StrengthType strength);
    /// Makes room for so many segments in all, so that appending them allocates no more.
    void reserve(int segments);
    /// A new slip face that gives this very surface back.
    std::unique_ptr<CSpSlideFace> TransSpSlide() const;

    // Segments.

    int GetStrengthSize() const { return countOf(segments_); }
    /// None for a segment that does not exist.
    StrengthType GetStrengthType(int segment) const;
    /// Does nothing for a segment that does not exist.
    void SetStrengthType(int segment, StrengthType strength);
    /// The segment that the surface follows at x (a vertical one never counts), or −1.
    int GetPointIndex(double x) const { return segmentAt(x).first; }
    /// The strength type of that segment; None beside the surface.
    StrengthType GetStrengthOfPosition(double x) const { return GetStrengthType(GetPointIndex(x)); }
    /// The strength type of the segment that is nearest to the point.
    StrengthType GetStrengthOfPosition(const CDPoint& point) const;
    /// The arc of a segment; none for a straight one.
    std::optional<CArc> GetArcFromPointIndex(int segment) const;
    std::optional<CArc> GetArc(double x) const { return GetArcFromPointIndex(GetPointIndex(x)); }
    /// Whether a segment is an arc. Unlike asking for the arc, it costs no trigonometry.
    bool isArc(int segment) const;
    /// Whether the segment that the surface follows at x is an arc.
    bool curvesAt(double x) const { return isArc(GetPointIndex(x)); }
    std::optional<CArc> GetFirstArc() const;

    /// The base of the slice [xl, xr]. A slice of no width at a crack stands on the crack's foot.
    /// `previous`, the base of the slice on its left, only saves work.
    SliceBase baseOf(double xl, double xr, const SliceBase& previous = {}) const;
    /// Gives that base's elevations at the two sides, and answers its arc.
    std::optional<CArc> GetSlideBottom(double xl, double xr, double& yl, double& yr) const;

    // The surface and the ground.

    /// The parts of the surface that lie below the ground, from left to right, each with both ends exactly
    /// on the ground.
    std::vector<CSlideDrawObj> partsBelow(const CShape& ground, SlideFit fit) const;
    /// Appends those parts to `parts`, which owns them, and answers how many there are.
    int CorrectSlideObj(const CShape& ground, CShapeArray& parts, SlideFit fit = SlideFit::Given) const;
    /// How far the first arc reaches into the ground over the surface, along its radius (m); undefined
    /// without an arc.
    double GetDepth(const CShape& ground) const;
    /// The greatest vertical depth below the top of the strata (m).
    double GetDepth(const CShapeArray& strata) const;
    /// Whether the surface crosses a line, or passes through the inside of a polygon. To end on a line or
    /// to run along an outline is not to cross it.
    bool IsCross(const CShape& other) const;

    // Tension cracks.

    /// Ends the surface in a crack: it is cut where the crack meets it, and rises from there to `top` in
    /// place of its upper end. Nothing changes when the crack has no length or does not reach it.
    void MixCrackline(const CDPoint& top, const CDPoint& bottom, StrengthType strength);
    /// Ends the surface in a vertical crack where its upper end rises through `crackBottom`. Nothing
    /// changes when that end is not above the line. False when all of the surface is above it.
    bool MixCrackFromWeakSoil(const CShape& ground, const CShape& crackBottom, StrengthType strength);

    // Drawing.

    /// Whether every slip surface is drawn with the radii to the ends of its arcs; on at first. Answers
    /// the previous state.
    static bool SetShowArm(bool show);
    void Draw(CDC* dc, ViewInf* view, DrawStyle style = DrawStyle::Own) const override;

protected:
    bool mayCurve() const override { return true; }
    Pen ownPen() const override;

private:
    struct Segment {
        Circle circle;
        bool clockwise = false;
        StrengthType strength = StrengthType::Stratum;
    };

    /// `GetPointIndex`, and that segment's elevation at x.
    std::pair<int, double> segmentAt(double x) const;
    void endInCrack(const CDPoint& foot, const CDPoint& top, bool atRightEnd, StrengthType strength);

    static inline bool showsArms_ = true;
    std::vector<Segment> segments_;
};

}  // namespace oru
