#pragma once

// The little of GEOS that the model needs, in the model's own types. Private to the model, and too slow
// to call once for each trial circle.

#include <memory>
#include <span>
#include <vector>

#include "model/geometry/point.h"

struct GEOSGeom_t;

namespace oru::geos {

using Line = std::vector<CDPoint>;

struct Deleter {
    void operator()(GEOSGeom_t* geometry) const;
};

/// Null after a failure. Each operation passes a null on, so a caller sees only an empty result.
using Geometry = std::unique_ptr<GEOSGeom_t, Deleter>;

/// The lines that have two points or more, as one geometry.
Geometry linesOf(std::span<const Line> lines);

/// The area within an outline, mended where it crosses itself.
Geometry areaWithin(Line outline);

/// What is left of an area without another.
Geometry difference(const Geometry& area, const Geometry& removed);

/// What two areas have in common.
Geometry intersection(const Geometry& a, const Geometry& b);

/// The union of a geometry's parts; lines come out cut at every crossing.
Geometry unite(const Geometry& parts);

/// The polygons that lines enclose, which must meet only at their ends.
Geometry polygonize(const Geometry& lines);

/// The outer ring of each polygon, with its first vertex repeated at the end.
std::vector<Line> outlinesOf(const Geometry& polygons);

/// Outlines that together cover an area. A polygon with holes is cut apart through them.
std::vector<Line> piecesOf(const Geometry& area);

}  // namespace oru::geos
