#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "model/shapes/shape.h"

namespace oru {

class CSpStratum;
class CSpTopograph;

/// A list of shapes, any of which may be null. It owns those that it is given as a unique_ptr, and
/// borrows the others.
class CShapeArray {
public:
    CShapeArray() = default;
    /// Owns a copy of every shape of the other list.
    CShapeArray(const CShapeArray& other);
    CShapeArray(CShapeArray&& other) noexcept { swap(other); }
    CShapeArray& operator=(CShapeArray other) noexcept {
        swap(other);
        return *this;
    }
    ~CShapeArray() = default;
    std::unique_ptr<CShapeArray> Copy() const { return std::make_unique<CShapeArray>(*this); }

    int GetSize() const { return countOf(entries_); }
    bool empty() const { return entries_.empty(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }
    /// Null for an index outside the list.
    CShape* GetAt(int index) const { return hasIndex(entries_, index) ? entries_[index] : nullptr; }
    /// The same as a `Shape`; null also when the entry is of another class.
    template <class Shape>
    Shape* at(int index) const {
        return dynamic_cast<Shape*>(GetAt(index));
    }
    /// The index of that very shape, or −1.
    int indexOf(const CShape* shape) const;

    /// Appends a shape that the list then owns, and answers it.
    template <class Shape>
    Shape* Add(std::unique_ptr<Shape> shape) {
        Shape* added = shape.get();
        if (added) owned_.push_back(std::move(shape));
        entries_.push_back(added);
        return added;
    }
    /// Appends a borrowed shape, or null.
    void Add(CShape* shape);
    /// Puts a borrowed shape in an entry. A shape that the list owns lives on when it is displaced, so
    /// that it can be put back.
    void SetAt(int index, CShape* shape) { entries_[index] = shape; }
    /// Removes an entry, and deletes its shape if the list owns it.
    void RemoveAt(int index);
    /// Empties the list and deletes the shapes that it owns.
    void DeleteAll();
    /// True takes over every shape that is listed or added later; false gives up those that it owns.
    void SetDeleteContents(bool owns);

    CShape* GetActive() const { return active_; }
    void SetActive(CShape* shape) { active_ = shape; }

    // The extreme points of all the shapes.
    CDPoint Left() const;
    CDPoint Right() const;
    CDPoint Top() const;
    CDPoint Bottom() const;

    /// The first shape whose outline holds the point; failing that, and with `orOnOutline`, the first
    /// with the point on its outline. Of two that share that outline the upper one comes first, as for
    /// a slip along a boundary.
    CShape* FindPolygon(const CDPoint& point, bool orOnOutline = true) const;
    /// The same, when it is a stratum.
    CSpStratum* findStratum(const CDPoint& point, bool orOnOutline = true) const;

    /// The upper outline of the polygons from left to right, as a ground that has no strata.
    std::unique_ptr<CSpTopograph> CreateTopoFromStratum() const;
    /// The closed polygons into which the other shapes, lines that end on the outline of the first,
    /// divide the first. The ends of the lines are among their vertices.
    std::unique_ptr<CShapeArray> CreatePolygon_RoundEdge() const;
    /// Copies of the polygons with the place of another cut out of them, and then a copy of that one. All
    /// are free of holes, and neighbours share their vertices.
    std::unique_ptr<CShapeArray> InsertPolygon(const CShape& inserted) const;
    /// The polylines that the shapes form end to end, whichever way each runs; a repeated one counts once.
    std::unique_ptr<CShapeArray> JointEasy2() const;
    /// The pieces of a water line as one line from left to right, which follows the ground over each
    /// stretch without a piece whose soil `isSaturated(left x, right x)`.
    CShape SimpleConnect(const CShape& ground, const std::function<bool(double, double)>& isSaturated) const;

    void Draw(CDC* dc, ViewInf* view, DrawStyle style = DrawStyle::Own) const;
    bool DXFSave(CDxfSave* writer, ViewInf* view) const;
    /// Stores each shape under its kind. Loading replaces the list with shapes that it owns.
    void Serialize(CArchive& ar);

private:
    void swap(CShapeArray& other) noexcept;
    void adopt(CShape* shape);

    std::vector<CShape*> entries_;
    std::vector<std::unique_ptr<CShape>> owned_;
    CShape* active_ = nullptr;
    bool adopts_ = false;
};

}  // namespace oru
