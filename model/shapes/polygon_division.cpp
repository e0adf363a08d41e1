// Dividing a polygon by lines that end on its outline.

#include "model/geometry/geos.h"
#include "model/shapes/polygon.h"
#include "model/shapes/shape_array.h"
#include "model/shapes/shared_nodes.h"

namespace oru {
namespace {

// An end that was interpolated along the outline misses it by less than this (m).
constexpr double kSnapDistance = 1e-6;

}  // namespace

std::unique_ptr<CShapeArray> CShapeArray::CreatePolygon_RoundEdge() const {
    auto regions = std::make_unique<CShapeArray>();
    if (!GetAt(0)) return regions;
    const CPolygon whole(GetAt(0)->points());

    SharedNodes nodes(kSnapDistance);
    nodes.snap(whole.points());
    std::vector<geos::Line> lines;
    for (int i = 1; i < GetSize(); ++i) {
        if (entries_[i]) lines.push_back(nodes.snap(entries_[i]->points()));
    }
    lines.push_back(nodes.outlineThrough(whole.points()));

    for (geos::Line& outline : geos::outlinesOf(geos::polygonize(geos::unite(geos::linesOf(lines))))) {
        regions->Add(std::make_unique<CPolygon>(std::move(outline)));
    }
    return regions;
}

}  // namespace oru
