// The segments of a slip surface, and the bases that they give to slices.

#include "model/shapes/slide_surface.h"

#include "model/shapes/slide_face.h"

namespace oru {

void CSlideDrawObj::RemoveAll() {
    CShape::RemoveAll();
    segments_.clear();
}

void CSlideDrawObj::Reverse() {
    CShape::Reverse();
    segments_.resize(edgeCount());
    std::ranges::reverse(segments_);
    // A straight segment has a circle of radius 0 and must not be marked clockwise; only arcs
    // change their sense.
    for (Segment& segment : segments_) segment.clockwise = segment.circle.radius > 0 && !segment.clockwise;
}

void CSlideDrawObj::Offset(double dx, double dy) {
    CShape::Offset(dx, dy);
    for (Segment& segment : segments_) segment.circle.centre = segment.circle.centre + CDPoint(dx, dy);
}

Edge CSlideDrawObj::edge(int index) const {
    // An edge without a record is straight.
    if (!hasIndex(segments_, index)) return chord(index);
    return {GetAt(index), GetAt(index + 1), segments_[index].circle, segments_[index].clockwise};
}

// Only the first segment contributes its start. Later ones are taken to begin at the last vertex,
// so the caller has to pass them end to end.
void CSlideDrawObj::append(const Edge& segment, StrengthType strength) {
    // With two edges present, this leaves two records, so the new one gets index 2, which is the
    // edge that the added vertex creates.
    segments_.resize(edgeCount());
    segments_.push_back({segment.circle, segment.clockwise, strength});
    if (GetSize() == 0) {
        editPoints() = {segment.from, segment.to};
    } else {
        Add(segment.to);
    }
}

void CSlideDrawObj::reserve(int segments) {
    editPoints().reserve(segments + 1);
    segments_.reserve(segments);
}

// The way back to the entered form: an arc gets a vertex at its middle and so fills two segments,
// both with its strength type.
std::unique_ptr<CSpSlideFace> CSlideDrawObj::TransSpSlide() const {
    auto face = std::make_unique<CSpSlideFace>();
    face->SetName(GetName());
    if (GetSize() > 0) face->Add(GetAt(0));
    forEachEdge([&](const Edge& segment, int index) {
        const int first = face->GetSize() - 1;
        if (segment.isArc()) face->Add(segment.pointAt(0.5));
        face->Add(segment.to);
        // Starting with the highest index makes the list of records grow just once.
        for (int i = face->edgeCount() - 1; i >= first; --i) face->SetStrengthType(i, GetStrengthType(index));
        // The known circle is handed over, so that it need not be recovered from three rounded
        // points.
        if (segment.isArc()) face->setArc(first, segment.circle);
    });
    return face;
}

StrengthType CSlideDrawObj::GetStrengthType(int segment) const {
    if (segment < 0 || segment >= edgeCount()) return StrengthType::None;
    return hasIndex(segments_, segment) ? segments_[segment].strength : Segment().strength;
}

void CSlideDrawObj::SetStrengthType(int segment, StrengthType strength) {
    segments_.resize(edgeCount());
    if (hasIndex(segments_, segment)) segments_[segment].strength = strength;
}

// The lowest segment over `x` and its height there, or −1 and kHuge if there is none. Vertical
// segments cannot be a base. At a vertex shared by two segments at equal height, the earlier one
// is kept.
std::pair<int, double> CSlideDrawObj::segmentAt(double x) const {
    int lowest = -1;
    double lowestY = kHuge;
    forEachEdge([&](const Edge& segment, int index) {
        const auto heights = segment.heightsAt(x);
        if (!heights || segment.isVertical() || heights->first >= lowestY) return;
        lowest = index;
        lowestY = heights->first;
    });
    return {lowest, lowestY};
}

StrengthType CSlideDrawObj::GetStrengthOfPosition(const CDPoint& point) const {
    return GetStrengthType(GetOnlineNear(point).edge);
}

std::optional<CArc> CSlideDrawObj::GetArcFromPointIndex(int segment) const {
    return isArc(segment) ? std::optional(edge(segment).arc()) : std::nullopt;
}

bool CSlideDrawObj::isArc(int segment) const {
    return segment >= 0 && segment < edgeCount() && edge(segment).isArc();
}

std::optional<CArc> CSlideDrawObj::GetFirstArc() const {
    for (int i = 0; i < edgeCount(); ++i) {
        if (const auto arc = GetArcFromPointIndex(i)) return arc;
    }
    return std::nullopt;
}

// One segment, the one under the slice's middle, serves the full width, so slices should be
// divided at the vertices. An empty base comes back where the surface does not reach.
SliceBase CSlideDrawObj::baseOf(double xl, double xr, const SliceBase& previous) const {
    const auto [index, centreY] = segmentAt((xl + xr) / 2);
    if (index < 0) return {};
    SliceBase base{.segment = index, .rightX = xr, .centreY = centreY, .strength = GetStrengthType(index)};
    const Edge segment = edge(index);
    if (!segment.isArc()) {
        base.leftY = segment.lineY(xl);
        base.rightY = segment.lineY(xr);
        return base;
    }

    // Each side's angle lies from −π to 0.
    const Circle& circle = segment.circle;
    // At a segment's own ends the vertex gives the height, since it may lie slightly off the
    // circle. With the centre at (0, 0) and a radius of 10, x = 6 gives a depth of 8, a height of
    // −8 and an angle of about −0.93.
    const auto sideAt = [&](double x, double& y) {
        const double depth = circle.halfHeight(x);
        y = x == segment.from.x ? segment.from.y : x == segment.to.x ? segment.to.y : circle.centre.y - depth;
        return std::atan2(-depth, x - circle.centre.x);
    };
    // Taking over the neighbour's side makes both slices agree exactly in height and angle, and
    // saves working it out again. This needs the slices to be visited from left to right with
    // identical x at the common side.
    const bool sharesSide = previous.segment == index && previous.rightX == xl && previous.arc;
    if (sharesSide) base.leftY = previous.rightY;
    const double start = sharesSide ? previous.arc->endAngle : sideAt(xl, base.leftY);
    // The right side's height is filled in by the same call. The maximum keeps rounding on a very
    // narrow slice from ending the arc before it starts.
    base.arc = CArc{circle.centre, circle.radius, start, std::max(start, sideAt(xr, base.rightY))};
    return base;
}

// No arc is returned both for a straight base and where there is no base; only the heights can
// tell these apart.
std::optional<CArc> CSlideDrawObj::GetSlideBottom(double xl, double xr, double& yl, double& yr) const {
    const SliceBase base = baseOf(xl, xr);
    yl = base.leftY;
    yr = base.rightY;
    return base.arc;
}

}  // namespace oru
