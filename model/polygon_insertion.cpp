// Making room for a polygon among others.

#include "model/geos.h"
#include "model/shape_array.h"
#include "model/shared_nodes.h"

namespace oru {
namespace {

using Outline = std::vector<CDPoint>;

// A polygon of the result, with the shape whose class and soil it takes.
struct Piece {
    const CShape* source = nullptr;
    Outline outline;
};

double areaOf(const Outline& outline) {
    return std::abs(CShape(outline).GetArea());
}

// The two halves of an area, left and right of a vertical.
std::vector<Outline> splitAt(double x, const geos::Geometry& area, const CShape& bounds) {
    const double top = bounds.Top().y + 1;
    const double bottom = bounds.Bottom().y - 1;
    std::vector<Outline> halves;
    for (const double far : {bounds.Right().x + 1, bounds.Left().x - 1}) {
        const auto side = geos::areaWithin({{x, bottom}, {far, bottom}, {far, top}, {x, top}, {x, bottom}});
        for (Outline& half : geos::outlinesOf(geos::difference(area, side)))
            halves.push_back(std::move(half));
    }
    return halves;
}

// A polygon that loses nothing keeps its outline, and so its first vertex and its direction.
std::vector<Outline> remainderOf(const Outline& whole, const Outline& removed) {
    const geos::Geometry rest = geos::difference(geos::areaWithin(whole), geos::areaWithin(removed));
    if (geos::hasHole(rest)) return splitAt(CShape(removed).CalcInnerPoint().x, rest, CShape(whole));
    std::vector<Outline> parts = geos::outlinesOf(rest);
    const bool untouched =
        parts.size() == 1 && areaOf(whole) - areaOf(parts[0]) < kPointTolerance * kPointTolerance;
    return !rest || untouched ? std::vector<Outline>{whole} : parts;
}

}  // namespace

std::unique_ptr<CShapeArray> CShapeArray::InsertPolygon(const CShape& inserted) const {
    // Edges that nearly coincide are made to do so exactly; the cut would leave slivers between them.
    SharedNodes nodes(kPointTolerance);
    std::vector<Piece> wholes;
    for (const CShape* shape : entries_) {
        if (shape) wholes.push_back({shape, nodes.snap(shape->points())});
    }
    const Outline removed = nodes.outlineThrough(nodes.snap(inserted.points()));

    std::vector<Piece> pieces;
    for (const Piece& whole : wholes) {
        for (const Outline& part : remainderOf(nodes.outlineThrough(whole.outline), removed))
            pieces.push_back({whole.source, nodes.snap(part)});
    }
    pieces.push_back({&inserted, removed});

    auto result = std::make_unique<CShapeArray>();
    for (const Piece& piece : pieces) {
        const CShape outline(nodes.outlineThrough(piece.outline));
        if (std::abs(outline.GetArea()) < kPointTolerance * kPointTolerance) continue;
        result->Add(piece.source->Copy())->CopyPoints(outline);
    }
    return result;
}

}  // namespace oru
