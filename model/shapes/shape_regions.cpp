// The area within an outline.

#include <array>

#include "model/shapes/polygon.h"
#include "model/shapes/strips.h"

namespace oru {

double CShape::GetArea() const {
    // Taken about a vertex, since products of survey coordinates would swamp the area.
    const CDPoint origin = isClosed() || points_.empty() ? Left() : points_.front();
    double area = 0;
    forEachEdge([&](const Edge& piece, int) {
        area += cross(piece.from - origin, piece.to - origin) / 2;
        if (piece.isArc()) area += piece.clockwise ? -piece.arc().GetKoArea() : piece.arc().GetKoArea();
    });
    return area;
}

// A point is inside when an odd number of edges pass over it.
bool CShape::PolyRgn(const CDPoint& point) const {
    if (GetSize() < 3 || !point.IsValidPoint()) return false;
    bool inside = false;
    bool onOutline = false;
    const auto pass = [&](const Edge& piece, int) {
        if (!IsRangeValue(piece.from.x, piece.to.x, point.x, kNoise)) return;
        if (Hypot(piece.nearest(point), point) <= kNoise) onOutline = true;
        const bool spans = (piece.from.x <= point.x) != (piece.to.x <= point.x);
        if (spans && piece.lineY(point.x) > point.y) inside = !inside;
    };
    forEachEdgeOver(point.x, point.x, pass);
    if (const Edge closing = chord(GetSize() - 1); !isClosed() && closing.isDefined()) pass(closing, 0);
    return inside || onOutline;
}

// The middle of the largest trapezoid into which upright lines through the vertices cut the area.
CDPoint CShape::CalcInnerPoint() const {
    const CPolygon outline(points_);
    CDPoint best;
    double bestArea = 0;
    for (const Strip& strip : stripsOf(std::array{this})) {
        std::vector<DEVY> edges;
        outline.GetDEVYArray(edges, strip.left, strip.right, kUndefined);
        std::ranges::sort(edges, {}, &DEVY::mid);
        for (int i = 1; i < countOf(edges); i += 2) {
            const double area = (edges[i].mid() - edges[i - 1].mid()) * (strip.right - strip.left);
            if (area <= bestArea) continue;
            bestArea = area;
            best = {strip.centre(), (edges[i].mid() + edges[i - 1].mid()) / 2};
        }
    }
    return best;
}

}  // namespace oru
