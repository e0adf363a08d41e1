/*
 * Keeps an ordered list of shapes, decides which of them to delete, and answers queries over them
 * all. entries_ may hold nulls and the same shape more than once, while adopt enters a shape in
 * owned_ only once, so that it is not deleted twice. RemoveAt and SetDeleteContents keep the two
 * lists in step.
 */
#include "model/shapes/shape_array.h"

#include "model/shapes/strips.h"
#include "model/shapes/topograph.h"

namespace oru {
namespace {

// Each shape contributes its own extreme point, and the same query then picks among these. Without
// shapes the result is an undefined point.
CDPoint extremeOf(const CShapeArray& shapes, CDPoint (CShape::*extreme)() const) {
    CShape extremes;
    for (const CShape* shape : shapes) {
        if (shape) extremes.Add((shape->*extreme)());
    }
    return (extremes.*extreme)();
}

}  // namespace

CShapeArray::CShapeArray(const CShapeArray& other) {
    // Nulls are copied as well, so positions agree and the copy of the active shape can be found
    // by index.
    for (const CShape* shape : other) Add(shape ? shape->Copy() : nullptr);
    active_ = GetAt(other.indexOf(other.active_));
}

void CShapeArray::swap(CShapeArray& other) noexcept {
    entries_.swap(other.entries_);
    owned_.swap(other.owned_);
    std::swap(active_, other.active_);
    std::swap(adopts_, other.adopts_);
}

int CShapeArray::indexOf(const CShape* shape) const {
    const auto found = std::ranges::find(entries_, shape);
    return found == entries_.end() ? -1 : static_cast<int>(found - entries_.begin());
}

void CShapeArray::Add(CShape* shape) {
    if (adopts_) adopt(shape);
    entries_.push_back(shape);
}

void CShapeArray::adopt(CShape* shape) {
    const auto isIt = [shape](const auto& owned) { return owned.get() == shape; };
    if (shape && std::ranges::none_of(owned_, isIt)) owned_.emplace_back(shape);
}

void CShapeArray::RemoveAt(int index) {
    const CShape* shape = entries_[index];
    entries_.erase(entries_.begin() + index);
    // A shape goes only with its last entry: from [A, B, A], the first removal of A keeps it
    // alive, and the second deletes it if it is owned.
    if (indexOf(shape) >= 0) return;
    if (active_ == shape) active_ = nullptr;
    std::erase_if(owned_, [shape](const auto& owned) { return owned.get() == shape; });
}

void CShapeArray::DeleteAll() {
    entries_.clear();
    owned_.clear();
    active_ = nullptr;
}

void CShapeArray::SetDeleteContents(bool owns) {
    adopts_ = owns;
    if (owns) {
        for (CShape* shape : entries_) adopt(shape);
        return;
    }
    // entries_ still lists every shape: they are only no longer deleted here.
    for (auto& shape : owned_) static_cast<void>(shape.release());  // NOLINT(bugprone-unused-return-value)
    owned_.clear();
}

CDPoint CShapeArray::Left() const {
    return extremeOf(*this, &CShape::Left);
}

CDPoint CShapeArray::Right() const {
    return extremeOf(*this, &CShape::Right);
}

CDPoint CShapeArray::Top() const {
    return extremeOf(*this, &CShape::Top);
}

CDPoint CShapeArray::Bottom() const {
    return extremeOf(*this, &CShape::Bottom);
}

CShape* CShapeArray::FindPolygon(const CDPoint& point, bool orOnOutline) const {
    CShape* touched = nullptr;
    for (CShape* shape : entries_) {
        if (!shape || !shape->PolyRgn(point)) continue;
        if (!shape->IsPointOnline(point, 0)) return shape;
        // On an edge shared by a lower and an upper polygon, the upper one wins in either order,
        // because it also holds the point just above. A later polygon with the point strictly
        // inside still takes precedence.
        if (!touched || shape->PolyRgn({point.x, point.y + kPointTolerance})) touched = shape;
    }
    return orOnOutline ? touched : nullptr;
}

CSpStratum* CShapeArray::findStratum(const CDPoint& point, bool orOnOutline) const {
    // The cast follows the search, so a hit of another class gives null and no further stratum is
    // sought.
    return dynamic_cast<CSpStratum*>(FindPolygon(point, orOnOutline));
}

std::unique_ptr<CSpTopograph> CShapeArray::CreateTopoFromStratum() const {
    Profile surface;
    for (const Strip& strip : stripsOf(entries_)) {
        if (const auto top = topEdgeOver(strip, entries_)) surface.follow(*top, strip);
    }
    return std::make_unique<CSpTopograph>(surface.points());
}

}  // namespace oru
