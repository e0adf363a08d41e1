// Making room for a polygon among others.

#include "model/geometry/geos.h"
#include "model/shapes/shape_array.h"
#include "model/shapes/shared_nodes.h"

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

// A polygon that loses nothing keeps its outline, and so its first vertex and its direction.
std::vector<Outline> remainderOf(const Outline& whole, const Outline& removed) {
    const geos::Geometry rest = geos::difference(geos::areaWithin(whole), geos::areaWithin(removed));
    std::vector<Outline> parts = geos::piecesOf(rest);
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
