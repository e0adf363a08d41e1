// The base of a slice, and the sizes and centroids of its layers.

#include "model/values/units.h"
#include "orucalc/slice.h"
#include "slices/levels.h"

namespace oru {

// The cached statics depend on the sides, so they are dropped here, as in the other methods that
// change the geometry.
void CSlice::SetLeftRightX(double left, double right) {
    left_ = left;
    right_ = right;
    statics_.reset();
}

double CSlice::GetWidth() const {
    return round(right_ - left_, Quantity::SliceWidth);
}

// Passing nullopt makes the base straight. For an arc, the length, middle elevation, area and
// centroid are worked out once and kept beside it.
void CSlice::setBaseArc(const std::optional<CArc>& arc) {
    arc_.reset();
    statics_.reset();
    if (!arc) return;

    // The segment's centroid lies on the radius through the middle of the arc.
    const CDPoint segmentCentroid = arc->Juushin();
    const CDPoint outwards = segmentCentroid - arc->centre;
    const double distance = outwards.length();
    // Scales the direction to the centroid up to the full radius: with the centre at elevation 10,
    // a radius of 10 and the centroid 9.8 straight below, the middle is at 10 - 10 = 0. A centroid
    // on the centre has no direction and gives the centre's own elevation.
    const double middleY = arc->centre.y + (distance > 0 ? arc->radius * outwards.y / distance : 0);
    arc_ = ArcBase{*arc, arc->GetLength(), middleY, arc->GetKoArea(), segmentCentroid};
}

double CSlice::GetLength() const {
    const int base = GetTisoCount();
    return round(arc_ ? arc_->length : Hypot(GetPointLeft(base), GetPointRight(base)), Quantity::Length);
}

double CSlice::GetBottomAngle(double x) const {
    if (arc_) return arc_->arc.inclinationAt(RangeValue(left_, right_, x));
    return MyAtan(GetPointLeft(GetTisoCount()), GetPointRight(GetTisoCount()));
}

double CSlice::GetCenterBottomY() const {
    return arc_ ? arc_->middleY : (GetLeftBottomY() + GetRightBottomY()) / 2;
}

// The fraction is not clamped, so an x beyond the sides extends a straight base. A slice without
// width uses its left side.
double CSlice::GetBottomY(double x) const {
    const double fraction = right_ == left_ ? 0 : (x - left_) / (right_ - left_);
    if (arc_) return arc_->arc.GetMid(fraction).y;
    return GetLeftBottomY() + (GetRightBottomY() - GetLeftBottomY()) * fraction;
}

double CSlice::GetTisoHtLeft(int i) const {
    if (i < 0 || i >= GetTisoCount()) return 0;
    return round(records_[i].leftY - records_[i + 1].leftY, Quantity::LayerDepth);
}

double CSlice::GetTisoHtRight(int i) const {
    if (i < 0 || i >= GetTisoCount()) return 0;
    return round(records_[i].rightY - records_[i + 1].rightY, Quantity::LayerDepth);
}

// Adds the rounded layer heights, so the depth agrees with the sum of the layers; the second
// rounding removes what the additions leave behind.
double CSlice::GetDepthLeft() const {
    double depth = 0;
    for (int i = 0; i < GetTisoCount(); ++i) depth += GetTisoHtLeft(i);
    return round(depth, Quantity::LayerDepth);
}

double CSlice::GetDepthRight() const {
    double depth = 0;
    for (int i = 0; i < GetTisoCount(); ++i) depth += GetTisoHtRight(i);
    return round(depth, Quantity::LayerDepth);
}

double CSlice::GetKoArea() const {
    return round(segmentArea(), Quantity::Area);
}

// A negative index asks for the whole slice. The loop runs over the records and not the layers, so
// that it also reaches index GetTisoCount(), under which layerArea gives the arc segment.
double CSlice::GetArea(int i) const {
    if (i >= 0) return layerArea(i);
    double area = 0;
    for (int layer = 0; layer < GetDEVYsize(); ++layer) area += layerArea(layer);
    return area;
}

double CSlice::layerArea(int i) const {
    if (i == GetTisoCount()) return GetKoArea();
    // Trapezoid rule on rounded sizes: heights of 2 and 3 over a width of 4 give 10.
    return round((GetTisoHtLeft(i) + GetTisoHtRight(i)) * GetWidth() * 0.5, Quantity::Area);
}

CDPoint CSlice::DaikeiJuushin(int i) const {
    if (i < 0 || i >= GetTisoCount()) return {};
    const DEVY& top = records_[i];
    const DEVY& bottom = records_[i + 1];
    const double leftHeight = top.leftY - bottom.leftY;
    const double rightHeight = top.rightY - bottom.rightY;
    // A layer without thickness would divide by zero below, so its centroid is put on the middle
    // of its top.
    if (leftHeight + rightHeight < kNoExtent) return {GetCenterX(), top.mid()};

    // The centroid lies on the line that joins the middles of the two sides.
    const double width = right_ - left_;
    // Share of the width from the left side. Equal heights give 1/2; heights of 1 on the left and
    // 3 on the right give 7/12, nearer the taller side.
    const double fraction = (2 * rightHeight + leftHeight) / (3 * (rightHeight + leftHeight));
    const double leftMiddle = bottom.leftY + leftHeight / 2;
    const double rightMiddle = bottom.rightY + rightHeight / 2;
    return {left_ + fraction * width,
            leftMiddle + (width < kNoExtent ? 0.5 : fraction) * (rightMiddle - leftMiddle)};
}

// The index after the last trapezoid means the segment between chord and arc. On a straight base
// that index falls through to DaikeiJuushin, which returns a default point.
CDPoint CSlice::Juushin(int i) const {
    return arc_ && i == GetTisoCount() ? arc_->segmentCentroid : DaikeiJuushin(i);
}

}  // namespace oru
