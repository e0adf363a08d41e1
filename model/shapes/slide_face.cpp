/*
 * Keeps an entered slip surface as vertices with a parallel list of segment records, in which an
 * arc is no more than a mark on the first of its two segments. The arc itself is worked out from
 * its three vertices whenever an edge is asked for. The list may be shorter than the number of
 * edges, and a missing record then reads as the default one. For calculation, the whole is turned
 * into a line from left to right whose arcs are single edges where possible.
 */
#include "model/shapes/slide_face.h"

namespace oru {
namespace {

// Fitting reads this afresh for each end that it extends, so a change affects only later fits.
StretchParam stretchParameters;

// Fitting may have moved an end this far off its circle, onto the ground.
bool liesOn(const Circle& circle, const CDPoint& point) {
    return std::abs(Hypot(circle.centre, point) - circle.radius) <= 2 * kPointTolerance;
}

// Seen from the centre, the way round is clear even for an arc too flat to show its bend.
bool runsClockwise(const Circle& circle, const CDPoint& a, const CDPoint& b, const CDPoint& c) {
    // The halves disagree when one of them spans more than half a turn. With points at 0°, 200°
    // and 270° the first product is negative and the second positive, and the bend at `b` then
    // gives anticlockwise.
    const bool firstHalf = cross(a - circle.centre, b - circle.centre) < 0;
    const bool secondHalf = cross(b - circle.centre, c - circle.centre) < 0;
    return firstHalf == secondHalf ? firstHalf : cross(b - a, c - b) < 0;
}

// `rightwards` is the direction of the whole face, along which an arc that hangs runs anticlockwise.
void appendTo(CSlideDrawObj& surface, const Edge& segment, StrengthType strength, bool rightwards) {
    // Running rightwards, a hanging arc is anticlockwise, so the two flags differ and it stays
    // whole. Equal flags mean that it bulges upwards.
    if (!segment.isArc() || segment.clockwise != rightwards) return surface.append(segment, strength);
    constexpr int kChords = 32;
    for (int i = 0; i < kChords; ++i) {
        surface.append({segment.pointAt(1.0 * i / kChords), segment.pointAt((i + 1.0) / kChords)}, strength);
    }
}

}  // namespace

CSpSlideFace CSpSlideFace::lowerHalfCircle(const CDPoint& centre, double radius, StrengthType strength) {
    CSpSlideFace face{
        {centre.x - radius, centre.y}, {centre.x, centre.y - radius}, {centre.x + radius, centre.y}};
    face.setStrengthTypes(strength);
    face.setArc(0, {centre, radius});
    return face;
}

void CSpSlideFace::RemoveAll() {
    CShape::RemoveAll();
    segments_.clear();
}

void CSpSlideFace::Reverse() {
    CShape::Reverse();
    // Missing records are filled in first; otherwise the reversed list would no longer line up
    // with the edges.
    segments_.resize(edgeCount());
    std::ranges::reverse(segments_);
    // The mark of each arc now sits on its second half.
    for (int i = 1; i < countOf(segments_); ++i) {
        // With four segments and an arc on the first two, reversal puts the mark on segment 3, and
        // this moves it to 2. Going upwards, each record is read before it is overwritten.
        segments_[i - 1].startsArc = std::exchange(segments_[i].startsArc, false);
        segments_[i - 1].exact = segments_[i].exact;
    }
}

void CSpSlideFace::Offset(double dx, double dy) {
    CShape::Offset(dx, dy);
    // A circle left behind would no longer pass through the moved vertices, and arcFrom would
    // discard it.
    for (Segment& segment : segments_) segment.exact.centre = segment.exact.centre + CDPoint(dx, dy);
}

CSpSlideFace::Segment& CSpSlideFace::segmentAt(int index) {
    // Only growth is handled, so the index must not be negative. A later call that grows the list
    // invalidates the reference.
    if (index >= countOf(segments_)) segments_.resize(index + 1);
    return segments_[index];
}

void CSpSlideFace::setArc(int first, const Circle& exact) {
    // Two arcs cannot share a segment.
    for (const int neighbour : {first - 1, first + 1}) {
        if (hasIndex(segments_, neighbour)) segments_[neighbour].startsArc = false;
    }
    segmentAt(first).startsArc = true;
    segmentAt(first).exact = exact;
}

// The whole arc through vertex `first` and the next two, if they form one.
std::optional<Edge> CSpSlideFace::arcFrom(int first) const {
    if (!hasIndex(segments_, first) || !segments_[first].startsArc || first + 2 >= GetSize())
        return std::nullopt;
    const CDPoint& a = GetAt(first);
    const CDPoint& b = GetAt(first + 1);
    const CDPoint& c = GetAt(first + 2);
    if (!a.IsValidPoint() || !b.IsValidPoint() || !c.IsValidPoint()) return std::nullopt;

    const Circle& exact = segments_[first].exact;
    // Once a vertex has been moved off the known circle, that circle is ignored and a new one is
    // laid through the three points.
    const bool isExact = exact.radius > 0 && liesOn(exact, a) && liesOn(exact, b) && liesOn(exact, c);
    const std::optional<Circle> circle = isExact ? exact : Circle::through(a, b, c);
    if (!circle) return std::nullopt;
    return Edge{a, c, *circle, runsClockwise(*circle, a, b, c)};
}

Edge CSpSlideFace::edge(int index) const {
    const Edge straight = chord(index);
    // A segment may be the second half of the arc before it or the first half of its own. Either
    // way it gets its part of the whole circle.
    for (const int first : {index - 1, index}) {
        if (const auto arc = arcFrom(first)) return arc->part(straight.from, straight.to);
    }
    return straight;
}

bool CSpSlideFace::GetOR(double& x, double& y, double& radius) const {
    x = y = radius = kUndefined;
    for (int i = 0; i < edgeCount(); ++i) {
        if (const auto arc = arcFrom(i)) {
            arc->circle.centre.GetElement(x, y);
            radius = arc->circle.radius;
            return true;
        }
    }
    return false;
}

StrengthType CSpSlideFace::GetStrengthType(int segment) const {
    if (hasIndex(segments_, segment)) return segments_[segment].strength;
    // An existing segment without a record has the default strength; one outside the line has
    // none.
    return segment >= 0 && segment < edgeCount() ? Segment().strength : StrengthType::None;
}

void CSpSlideFace::SetStrengthType(int segment, StrengthType strength) {
    if (segment >= 0) segmentAt(segment).strength = strength;
}

void CSpSlideFace::setStrengthTypes(StrengthType strength) {
    segments_.resize(edgeCount());
    for (Segment& segment : segments_) segment.strength = strength;
}

CSlideDrawObj CSpSlideFace::surface() const {
    CSlideDrawObj result;
    result.SetName(GetName());
    const bool rightwards =
        GetSize() == 0 || GetStartPoint()->x <= GetEndPoint()->x || !GetEndPoint()->IsValidPoint();
    for (int i = 0; i < edgeCount(); ++i) {
        const StrengthType strength = GetStrengthType(i);
        // Halves of equal strength become one edge. Otherwise edge() supplies each half in its own
        // pass, with its own strength.
        const auto wholeArc = strength == GetStrengthType(i + 1) ? arcFrom(i) : std::nullopt;
        const Edge segment = wholeArc ? *wholeArc : edge(i);
        if (segment.isDefined()) appendTo(result, segment, strength, rightwards);
        // The second half is already in the result.
        if (wholeArc) ++i;
    }
    // appendTo has judged the bulge by the entered direction, so the line is turned round only at
    // the end.
    if (!rightwards) result.Reverse();
    return result;
}

StretchParam CSpSlideFace::GetStretchParam() {
    return stretchParameters;
}

void CSpSlideFace::SetStretchParam(const StretchParam& parameters) {
    stretchParameters = parameters;
}

}  // namespace oru
