#pragma once

// The little of GEOS that the model needs, in the model's own types. Private to the model, and too slow
// to call once for each trial circle.

#include <memory>
#include <optional>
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

/// The first point where an outline's edges cross, when they do; an outline that only touches itself at
/// a vertex does not cross itself.
std::optional<CDPoint> whereItCrossesItself(Line outline);

/// The union of several areas.
Geometry uniteAll(std::span<const Geometry> areas);

/// The area grown by a distance, or shrunk by a negative one, with mitred corners.
Geometry grown(const Geometry& area, double distance);

/// The size of an area; 0 for a null or empty one.
double sizeOf(const Geometry& area);

/// How far apart two geometries are at their nearest.
double distanceBetween(const Geometry& a, const Geometry& b);

/// A point inside an area; none for an empty one.
std::optional<CDPoint> pointInside(const Geometry& area);

/// Each polygon of an area, as an area of its own.
std::vector<Geometry> partsOf(const Geometry& area);

/// The lowest y of a geometry.
double bottomOf(const Geometry& geometry);

/// Outlines that together cover an area. A polygon with holes is cut apart through them.
std::vector<Line> piecesOf(const Geometry& area);

}  // namespace oru::geos
