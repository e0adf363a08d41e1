#pragma once

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "model/geometry/edge.h"
#include "model/shapes/devy.h"
#include "platform/base/arrays.h"

namespace oru {

class CDxfSave;
struct Pen;

/// The kind of a shape, which is also the number of the layer that holds it.
enum class ShapeKind {
    Plain = -1,
    Topograph = 0,
    StratumLine = 1,
    WaterLevel = 2,
    SlideFace = 3,
    Load = 4,
    Boring = 5,
    Stratum = 6,
    SlideDrawObj = 7,
};

/// Whether a shape draws itself in the colours of its kind or with the pen that is selected.
enum class DrawStyle { Own, SelectedPen };

/// What turns one ground line into a later one.
enum class Earthwork { Cut = 0, Fill = 1 };

/// The point of a shape that is nearest to another point.
struct NearestPoint {
    CDPoint point;
    double distance = kUndefined;  ///< m, never negative; undefined for a shape without points
    int edge = -1;                 ///< the edge that holds the point
    double along = 0;              ///< from that edge's start (m)

    /// Whether this point comes earlier along the shape than the other.
    bool precedes(const NearestPoint& other) const {
        return std::pair(edge, along) < std::pair(other.edge, other.along);
    }
};

/// A named polyline, and the base of every shape of the model. Its queries follow the edges, so they
/// hold for the arcs of a slip surface and for the closing edge of a polygon too. They pass over an
/// undefined vertex, and answer the undefined value or point where there is no answer.
class CShape {
public:
    CShape() = default;
    CShape(std::initializer_list<CDPoint> points) : points_(points) {}
    explicit CShape(std::vector<CDPoint> points) : points_(std::move(points)) {}
    CShape(const CShape&) = default;
    CShape(CShape&&) = default;
    CShape& operator=(const CShape&) = default;
    CShape& operator=(CShape&&) = default;
    virtual ~CShape() = default;

    virtual ShapeKind WhatKind() const { return ShapeKind::Plain; }
    /// A new shape of the same class.
    virtual std::unique_ptr<CShape> Copy() const { return std::make_unique<CShape>(*this); }
    virtual void Serialize(CArchive& ar);

    const CString& GetName() const { return name_; }
    void SetName(CString name) { name_ = std::move(name); }

    // Vertices.

    int GetSize() const { return countOf(points_); }
    const std::vector<CDPoint>& points() const { return points_; }
    const CDPoint& GetAt(int index) const { return points_[index]; }
    /// The first and the last vertex; null for an empty shape.
    const CDPoint* GetStartPoint() const { return points_.empty() ? nullptr : &points_.front(); }
    const CDPoint* GetEndPoint() const { return points_.empty() ? nullptr : &points_.back(); }
    /// The index of the first vertex that equals the point, or −1.
    int FindJustPoint(const CDPoint& point) const;
    /// Whether the two shapes have equal vertices in the same order.
    bool IsSamePoints(const CShape& other) const { return points_ == other.points_; }
    /// The same, in either direction.
    bool IsSameShape(const CShape& other) const;

    void Add(const CDPoint& point) { editPoints().push_back(point); }
    void Add(double x, double y) { Add({x, y}); }
    /// Vertices that this adds are undefined.
    void SetSize(int size) { editPoints().resize(size); }
    void SetAt(int index, const CDPoint& point) { editPoints()[index] = point; }
    void SetAtGrow(int index, CDPoint point);
    virtual void RemoveAll() { editPoints().clear(); }
    /// Takes the other shape's vertices, and nothing else of it.
    void CopyPoints(const CShape& other);
    virtual void Reverse();
    /// Reverses the shape when its first vertex lies right of its last.
    void LeftToRight();
    /// Moves every defined vertex (m).
    virtual void Offset(double dx, double dy);
    /// Orders the vertices by x; equal ones keep their order.
    void SortX();
    /// Orders the vertices by their distance from a point, the nearest first.
    void Sort(const CDPoint& base);
    /// Removes each vertex that lies closer than `tolerance` to the one kept before it.
    void DelSamePoint(double tolerance = kPointTolerance);
    /// Inserts a vertex wherever the other shape crosses this one, which must be straight.
    void InsCrossPoint(const CShape& other);

    // Edges.

    /// Whether an edge leads from the last vertex back to the first.
    virtual bool isClosed() const { return false; }
    /// One for each pair of neighbouring vertices, and the closing one unless its two ends coincide.
    int edgeCount() const {
        if (GetSize() < 2) return 0;
        const bool hasGap = points_.front().x != points_.back().x || points_.front().y != points_.back().y;
        return hasGap && isClosed() ? GetSize() : GetSize() - 1;
    }
    /// The edge that starts at vertex `index`.
    virtual Edge edge(int index) const { return chord(index); }
    /// Calls `visit(edge, index)`, in order, for every defined edge that reaches into [left, right], and
    /// perhaps for others. On a long line it finds them by bisection.
    template <class Visit>
    void forEachEdgeOver(double left, double right, Visit visit) const;
    template <class Visit>
    void forEachEdge(Visit visit) const {
        for (int i = 0, count = edgeCount(); i < count; ++i) {
            if (const Edge found = edge(i); found.isDefined()) visit(found, i);
        }
    }

    // Extent. Each extreme is the first such point, an arc's extremes included.

    CDPoint Left() const { return farthest({-1, 0}); }
    CDPoint Right() const { return farthest({1, 0}); }
    CDPoint Top() const { return farthest({0, 1}); }
    CDPoint Bottom() const { return farthest({0, -1}); }
    /// The smallest and the largest x.
    std::pair<double, double> GetShapeRange() const { return {Left().x, Right().x}; }
    /// Whether the right end lies higher than the left end.
    bool IsRightUpper() const;
    /// Whether the vertices run back in x somewhere, as a line round an overhang does. A wall is no turn.
    bool turnsBack() const;
    /// The x of a shape that is one vertical line; undefined for any other.
    double IsShapeVertical90() const;

    // Heights (m).

    /// The elevation at x. Of several, a slip surface answers the lowest and any other shape the highest.
    virtual double GetY(double x) const { return GetMaxY(x); }
    double GetMinY(double x) const { return heightsAt(x).first; }
    double GetMaxY(double x) const { return heightsAt(x).second; }
    /// The lowest and the highest elevation between two x, given in either order.
    double GetMinimumHeight(double x1, double x2) const;
    double GetMaximumHeight(double x1, double x2) const;
    /// Every x at which the shape reaches an elevation, in order along it; both ends of a level edge.
    std::vector<double> crossingsOfLevel(double y) const;
    /// The first of them, or the first between two x.
    double GetX(double y, double x1 = -kHuge, double x2 = kHuge) const;
    /// Appends a record for each edge that is not vertical and passes the centre of the strip [xl, xr]
    /// above `yc`, extended to the strip's sides. An edge within kPointTolerance of `yc` is left out.
    void GetDEVYArray(std::vector<DEVY>& records, double xl, double xr, double yc) const;

    // Positions along the shape.

    double GetTotalLength() const;
    NearestPoint GetOnlineNear(const CDPoint& point) const;
    bool IsPointOnline(const CDPoint& point, double tolerance) const;
    /// The inclination where the shape is nearest to the point: radians from −π/2 to π/2, positive
    /// where it rises to the right.
    double GetDifferential(const CDPoint& point) const;
    /// The point at a distance along the shape from its first vertex; undefined beyond either end.
    CDPoint GetDistancePoint(double distance) const;
    /// The point at a signed distance along the shape from where it is nearest to `base`.
    CDPoint GetDistanceAdditionalPoint(const CDPoint& base, double distance) const;
    /// The part between the points nearest to `a` and to `b`, in this shape's own direction.
    CShape GetShapePointRange(const CDPoint& a, const CDPoint& b) const;

    // Crossings. Touching counts, running along one another does not, and each segment counts as
    // `tolerance` (m) longer at both ends.

    /// The crossing with a segment that is nearest to `from`.
    std::optional<CDPoint> GetCrossPoint(const CDPoint& from, const CDPoint& to, double tolerance) const;
    /// The first crossing of the ray that leaves `origin` in a direction (radians from +x).
    std::optional<CDPoint> GetCrossPoint(const CDPoint& origin, double direction) const;
    /// The first crossing with another shape, along this one.
    std::optional<CDPoint> GetCrossPoint(const CShape& other, double tolerance) const;
    /// Each distinct crossing with a segment, in order from `from`.
    std::vector<CDPoint> GetCrossPointList(const CDPoint& from, const CDPoint& to,
                                           double tolerance = 0) const;
    /// Each distinct crossing with another shape, in order along this one.
    std::vector<CDPoint> GetCrossPointList(const CShape& other, double tolerance = 0) const;
    /// Appends the x of each crossing with a segment; with `clip`, only of those on or above it.
    void GetCrossX(const CDPoint& from, const CDPoint& to, std::vector<double>& xs,
                   const CShape* clip = nullptr) const;
    /// Whether the two shapes have a point in common, be it on a stretch that they share.
    bool CrossShape(const CShape& other) const;

    // The area within the outline, closed from the last vertex to the first.

    /// Positive for an outline that runs anticlockwise (m²).
    double GetArea() const;
    /// Whether the point lies inside the outline or on it.
    bool PolyRgn(const CDPoint& point) const;
    /// A point well inside the outline, however concave.
    CDPoint CalcInnerPoint() const;

    // Two ground lines.

    /// Whether this line can come from `earlier` by that work alone: wherever both exist, it lies
    /// nowhere above it after a cut, and nowhere below it after a fill.
    bool IsShapeInclusiveRelation(const CShape& earlier, Earthwork work) const;
    /// Where this line first leaves the other and where it last rejoins it; undefined points when it
    /// lies on the other throughout.
    std::pair<CDPoint, CDPoint> GetShapeNotOverlapRange(const CShape& other) const;

    // Drawing. Nothing is drawn without a device context and a view.

    virtual void Draw(CDC* dc, ViewInf* view, DrawStyle style = DrawStyle::Own) const;
    /// The edges alone, with the selected pen.
    void DrawSimple(CDC* dc, ViewInf* view) const;
    /// The edges alone, with a pen.
    void DrawSegment(CDC* dc, ViewInf* view, const Pen& pen) const;
    /// Writes the edges as a polyline, in the writer's layer, colour and style; false when that fails.
    virtual bool DXFSave(CDxfSave* writer, ViewInf* view) const;

protected:
    /// The name and the vertices. Loading refuses a vertex that is not a finite number unless `anyVertex`.
    void transferOutline(CArchive& ar, bool anyVertex);
    /// The vertices, to be changed before the next query.
    std::vector<CDPoint>& editPoints() {
        turns_.clear();
        return points_;
    }
    /// The straight line from vertex `index` to the next.
    Edge chord(int index) const { return {points_[index], vertexAfter(index)}; }
    /// Whether `edge` may answer an arc.
    virtual bool mayCurve() const { return false; }
    /// The pen of DrawStyle::Own.
    virtual Pen ownPen() const;

private:
    static constexpr int kShortLine = 8;  // vertices; up to here, bisection does not pay

    const CDPoint& vertexAfter(int index) const { return points_[index + 1 < GetSize() ? index + 1 : 0]; }
    const std::vector<int>& turns() const;
    std::pair<int, int> edgesOfRunOver(int first, int last, double left, double right) const;
    std::pair<double, double> heightsAt(double x) const;
    CDPoint farthest(const CDPoint& direction) const;

    std::vector<CDPoint> points_;
    CString name_;
    // The vertices that part the line into runs along which x only grows or only shrinks. Found on
    // first use, so that slicing a long ground costs a bisection a slice and not a scan.
    mutable std::vector<int> turns_;
};

template <class Visit>
void CShape::forEachEdgeOver(double left, double right, Visit visit) const {
    if (mayCurve()) return forEachEdge(visit);
    const auto visitEdges = [&](int first, int end) {
        for (int i = first; i < end; ++i) {
            const auto [low, high] = std::minmax(points_[i].x, vertexAfter(i).x);
            if (high < left - kPointTolerance || low > right + kPointTolerance) continue;
            if (const Edge found = chord(i); found.isDefined()) visit(found, i);
        }
    };
    if (GetSize() <= kShortLine) return visitEdges(0, edgeCount());
    const std::vector<int>& runs = turns();
    for (int i = 1; i < countOf(runs); ++i) {
        const auto [first, end] = edgesOfRunOver(runs[i - 1], runs[i], left, right);
        visitEdges(first, end);
    }
    visitEdges(GetSize() - 1, edgeCount());
}

/// A new, empty shape of a kind; null for a number that names none.
std::unique_ptr<CShape> makeShape(ShapeKind kind);

}  // namespace oru
