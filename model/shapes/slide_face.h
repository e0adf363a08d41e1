#pragma once

#include <array>

#include "model/shapes/slide_surface.h"

namespace oru {

/// How the ends of an entered slip surface are brought up to the ground when they lie below it. Index 0
/// is the left end, 1 the right end.
struct StretchParam {
    /// Any other code counts as Wall.
    enum Shape { Wall = 0, Straight = 1, Tangent = 2, Curved = 3 };

    /// Wall rises vertically. Straight and Tangent go on in the direction of the end, and Curved goes
    /// on round an arc. What is still below the ground after that is closed by a wall.
    std::array<int, 2> shape = {Wall, Wall};
    std::array<double, 2> length = {0, 0};  ///< the longest extension (m); 0 for no limit
    std::array<int, 2> strength = {0, 0};   ///< the StrengthType of the extension

    friend bool operator==(const StretchParam&, const StretchParam&) = default;
};

/// A slip surface as it is entered and stored: vertices, of which three in a row may form an arc, and a
/// strength type for each segment between two vertices.
class CSpSlideFace : public CShape {
public:
    using CShape::CShape;

    /// The lower half of a circle.
    static CSpSlideFace lowerHalfCircle(const CDPoint& centre, double radius,
                                        StrengthType strength = StrengthType::Stratum);

    ShapeKind WhatKind() const override { return ShapeKind::SlideFace; }
    std::unique_ptr<CShape> Copy() const override { return std::make_unique<CSpSlideFace>(*this); }
    void Serialize(CArchive& ar) override;
    void RemoveAll() override;
    void Reverse() override;
    void Offset(double dx, double dy) override;
    Edge edge(int index) const override;
    double GetY(double x) const override { return GetMinY(x); }

    /// Lets vertex `first` and the next two form an arc. `exact` is their circle, if it is known: three
    /// points close together fix it only roughly. It counts as long as they lie on it.
    void setArc(int first, const Circle& exact = {});
    /// The centre and the radius of the first arc (m); false, and all undefined, without one.
    bool GetOR(double& x, double& y, double& radius) const;

    int GetStrengthSize() const { return countOf(segments_); }
    void SetStrengthSize(int size) { segments_.resize(size); }
    /// StrengthType::Stratum for a segment that has not been given one; None for one that does not exist.
    StrengthType GetStrengthType(int segment) const;
    void SetStrengthType(int segment, StrengthType strength);
    /// Gives every segment the same strength type.
    void setStrengthTypes(StrengthType strength);

    /// The surface to calculate with. An arc becomes one segment, or two if its halves differ in strength
    /// type; one that bulges upwards, which no slice can have as its base, becomes short chords.
    CSlideDrawObj surface() const;
    /// The same as a new object, never null.
    std::unique_ptr<CSlideDrawObj> CreateDrawObj() const {
        return std::make_unique<CSlideDrawObj>(surface());
    }

    // One setting for the whole process.
    static StretchParam GetStretchParam();
    static void SetStretchParam(const StretchParam& parameters);

    /// Lets every slip face be drawn as it is fitted to a copy of this ground; null draws them as entered.
    static void SetTopograph(const CShape* ground);
    void Draw(CDC* dc, ViewInf* view, DrawStyle style = DrawStyle::Own) const override;

protected:
    bool mayCurve() const override { return true; }

private:
    struct Segment {
        StrengthType strength = StrengthType::Stratum;
        bool startsArc = false;
        Circle exact;
    };

    Segment& segmentAt(int index);
    std::optional<Edge> arcFrom(int first) const;

    std::vector<Segment> segments_;
};

}  // namespace oru
