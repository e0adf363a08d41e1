// A shape's vertices and edges.

#include "model/shapes/shape.h"

#include <algorithm>
#include <functional>

namespace oru {

int CShape::FindJustPoint(const CDPoint& point) const {
    const auto found = std::find(points_.begin(), points_.end(), point);
    return found == points_.end() ? -1 : static_cast<int>(found - points_.begin());
}

bool CShape::IsSameShape(const CShape& other) const {
    // The backward comparison pairs this shape's first vertex with the other's last, so a closed
    // outline that merely starts at a different vertex does not count as the same.
    return IsSamePoints(other) ||
           std::equal(points_.begin(), points_.end(), other.points_.rbegin(), other.points_.rend());
}

// The point comes by value because growing can reallocate the vertices, which would leave a
// reference to one of them dangling.
void CShape::SetAtGrow(int index, CDPoint point) {
    if (index >= GetSize()) SetSize(index + 1);
    SetAt(index, point);
}

void CShape::CopyPoints(const CShape& other) {
    // Copying a shape onto itself has to stop here, since RemoveAll would empty the source first.
    if (&other == this) return;
    RemoveAll();
    editPoints() = other.points_;
}

void CShape::Reverse() {
    std::ranges::reverse(editPoints());
}

void CShape::LeftToRight() {
    if (!points_.empty() && points_.front().x > points_.back().x) Reverse();
}

void CShape::Offset(double dx, double dy) {
    for (CDPoint& point : editPoints()) {
        if (point.IsValidPoint()) point.SetPoint(point.x + dx, point.y + dy);
    }
}

void CShape::SortX() {
    std::ranges::stable_sort(editPoints(), {}, &CDPoint::x);
}

void CShape::Sort(const CDPoint& base) {
    std::ranges::stable_sort(editPoints(), {}, [base](const CDPoint& point) { return Hypot(base, point); });
}

void CShape::DelSamePoint(double tolerance) {
    std::vector<CDPoint> kept;
    for (const CDPoint& point : points_) {
        // The distance is taken from the last vertex kept, not the last one seen: on a level line
        // with a tolerance of 1, x = 0, 0.6, 1.2 leaves 0 and 1.2.
        if (kept.empty() || Hypot(kept.back(), point) >= tolerance) kept.push_back(point);
    }
    editPoints() = std::move(kept);
}

// For x = 0, 1, 3, 2, 4 the result is {0, 2, 3, 4}. A vertical step neither ends a run nor changes
// the heading. An empty turns_ means not yet computed, so every change of the vertices has to
// clear it, as editPoints does.
const std::vector<int>& CShape::turns() const {
    if (!turns_.empty()) return turns_;
    turns_.push_back(0);
    double heading = 0;
    for (int i = 0; i + 1 < GetSize(); ++i) {
        const double step = points_[i + 1].x - points_[i].x;
        if (step * heading < 0) turns_.push_back(i);
        if (step != 0) heading = step;
    }
    turns_.push_back(GetSize() - 1);
    return turns_;
}

// The edges from vertex `first` to vertex `last` that reach into [left, right], as a half-open range.
std::pair<int, int> CShape::edgesOfRunOver(int first, int last, double left, double right) const {
    const bool rightwards = points_[first].x <= points_[last].x;
    const auto isBefore = [&](const CDPoint& p) {
        return rightwards ? p.x < left - kNoise : p.x > right + kNoise;
    };
    const auto isNotAfter = [&](const CDPoint& p) {
        return rightwards ? p.x <= right + kNoise : p.x >= left - kNoise;
    };
    const auto vertices = points_.begin();
    // Bisection works because x never turns back within a run. Stepping back one vertex takes in
    // the edge that enters the range: for x = 0, 10, 20, 30 and [12, 18], from is vertex 1 and to
    // is vertex 2. A run wholly outside the range gives an empty one.
    const auto from = std::partition_point(vertices + first + 1, vertices + last + 1, isBefore) - 1;
    const auto to = std::partition_point(from, vertices + last, isNotAfter);
    return {static_cast<int>(from - vertices), static_cast<int>(to - vertices)};
}

CDPoint CShape::farthest(const CDPoint& direction) const {
    CDPoint best;
    const auto consider = [&](const CDPoint& point) {
        if (point.IsValidPoint() && (!best.IsValidPoint() || dot(point - best, direction) > 0)) best = point;
    };
    for (const CDPoint& point : points_) consider(point);
    if (mayCurve()) forEachEdge([&](const Edge& piece, int) { consider(piece.farthest(direction)); });
    return best;
}

bool CShape::IsRightUpper() const {
    const auto first = std::ranges::find_if(points_, &CDPoint::IsValidPoint);
    if (first == points_.end()) return false;
    const auto last = std::ranges::find_if(points_.rbegin(), points_.rend(), &CDPoint::IsValidPoint);
    // Both differences change sign with the direction of the line, so their product does not
    // depend on it. Ends that are level or in one vertical give false.
    return (last->x - first->x) * (last->y - first->y) > 0;
}

bool CShape::turnsBack() const {
    return !std::ranges::is_sorted(points_, std::less{}, &CDPoint::x) &&
           !std::ranges::is_sorted(points_, std::greater{}, &CDPoint::x);
}

double CShape::IsShapeVertical90() const {
    if (GetSize() < 2) return kUndefined;
    const double x = points_.front().x;
    const auto isInLine = [x](const CDPoint& point) { return std::abs(point.x - x) < kNoise; };
    return std::ranges::all_of(points_, isInLine) ? x : kUndefined;
}

}  // namespace oru
