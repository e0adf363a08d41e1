// A shape's elevation at an x, and its x at an elevation.

#include "model/shapes/shape.h"
#include "model/values/value_range.h"

namespace oru {
namespace {

// Finds a shape's heights at an x or over a stretch, the xs at which it reaches a level, and the
// edges that pass through a slice. The extremes over a stretch combine the heights at its two
// limits with the ends, crests and lowest points of the edges between them. The search for a level
// lists its xs in the order of travel, and GetX takes the first that lies in the range.
ValueRange heightsBetween(const CShape& shape, double x1, double x2) {
    ValueRange heights;
    // An edge may pass right through the stretch without an end in it: from (0, 0) to (10, 10),
    // the stretch 2 to 4 gets its heights 2 and 4 from here.
    for (const double x : {x1, x2}) {
        heights.include(shape.GetMinY(x));
        heights.include(shape.GetMaxY(x));
    }
    shape.forEachEdge([&](const Edge& edge, int) {
        for (const CDPoint& point : {edge.from, edge.to, edge.farthest({0, 1}), edge.farthest({0, -1})}) {
            if (IsRangeValue(x1, x2, point.x, 0)) heights.include(point.y);
        }
    });
    return heights;
}

}  // namespace

// Spans all edges that pass over x, so an overhanging shape answers its lowest and highest height
// there.
std::pair<double, double> CShape::heightsAt(double x) const {
    ValueRange heights;
    forEachEdgeOver(x, x, [&](const Edge& piece, int) {
        if (const auto found = piece.heightsAt(x)) {
            heights.include(found->first);
            heights.include(found->second);
        }
    });
    return heights.bounds();
}

double CShape::GetMinimumHeight(double x1, double x2) const {
    return heightsBetween(*this, x1, x2).low;
}

double CShape::GetMaximumHeight(double x1, double x2) const {
    return heightsBetween(*this, x1, x2).high;
}

std::vector<double> CShape::crossingsOfLevel(double y) const {
    std::vector<double> xs;
    const auto add = [&](const CDPoint& point) {
        // Both ends of each piece are offered too, and this drops those that are off the level.
        if (std::abs(point.y - y) > kNoise) return;
        if (xs.empty() || std::abs(point.x - xs.back()) >= kPointTolerance) xs.push_back(point.x);
    };
    forEachEdge([&](const Edge& piece, int) {
        const Edge level{{piece.farthest({-1, 0}).x - 1, y}, {piece.farthest({1, 0}).x + 1, y}};
        add(piece.from);
        // Reversing the level for a piece that runs leftwards keeps the xs in the order of travel.
        for (const CDPoint& point : piece.crossings(piece.to.x < piece.from.x ? level.reversed() : level)) {
            add(point);
        }
        add(piece.to);
    });
    return xs;
}

double CShape::GetX(double y, double x1, double x2) const {
    for (const double x : crossingsOfLevel(y)) {
        if (IsRangeValue(x1, x2, x, kPointTolerance)) return x;
    }
    return kUndefined;
}

void CShape::GetDEVYArray(std::vector<DEVY>& records, double xl, double xr, double yc) const {
    const double centre = (xl + xr) / 2;
    // An edge holds only one of its two ends, so that a vertex at the centre makes one record.
    const auto collect = [&](bool holdsLeftEnd) {
        bool passesCentre = false;
        forEachEdgeOver(centre, centre, [&](const Edge& piece, int) {
            const auto [left, right] = std::minmax(piece.from.x, piece.to.x);
            // An upright edge has left equal to right and so fails both tests.
            const bool holdsCentre =
                holdsLeftEnd ? left <= centre && centre < right : left < centre && centre <= right;
            if (!holdsCentre) return;
            // Set before the test against yc, so an edge that is too low still prevents the second
            // pass.
            passesCentre = true;
            // The line of the edge is read at both sides of the slice, even where the edge itself
            // ends within it.
            const DEVY record{piece.lineY(xl), piece.lineY(xr), this};
            if (record.mid() > yc + kPointTolerance) records.push_back(record);
        });
        return passesCentre;
    };
    // A slice of no width may stand on the shape's very right end.
    if (!collect(true) && xl == xr) collect(false);
}

}  // namespace oru
