/*
 * Carries outlines into GEOS, runs area and line operations there, and copies the results back as
 * points. `sequenceOf` and `lineOf` are the two ways across, and every call shares the one handle
 * from `context`. Raw pointers are either borrowed from a living `Geometry` or about to be handed
 * to a GEOS object that takes them over; results are wrapped in `Geometry` at once. To get areas
 * out of loose lines, call `linesOf`, `unite`, `polygonize` and `outlinesOf` in that order.
 */
#include "model/geometry/geos.h"

#define GEOS_USE_ONLY_R_API
#include <geos_c.h>

#include <algorithm>
#include <limits>
#include <string_view>

namespace oru::geos {
namespace {

GEOSContextHandle_t context() {
    // Made at the first call and released at program exit. `Deleter` needs it too, so no
    // `Geometry` may outlive it, as one in static storage could. GEOS expects a handle to be used
    // by one thread at a time.
    static const std::unique_ptr<GEOSContextHandle_HS, void (*)(GEOSContextHandle_t)> handle(GEOS_init_r(),
                                                                                             GEOS_finish_r);
    return handle.get();
}

// The caller owns the result until it passes it to a GEOS function that creates a line or ring,
// which takes it over.
GEOSCoordSequence* sequenceOf(const Line& line) {
    GEOSCoordSequence* sequence = GEOSCoordSeq_create_r(context(), static_cast<unsigned>(line.size()), 2);
    for (unsigned i = 0; i < line.size(); ++i)
        GEOSCoordSeq_setXY_r(context(), sequence, i, line[i].x, line[i].y);
    return sequence;
}

Line lineOf(const GEOSGeometry* lineOrRing) {
    // The sequence still belongs to the geometry, so it is read and not destroyed. A polygon has
    // none of its own; pass one of its rings.
    const GEOSCoordSequence* sequence = GEOSGeom_getCoordSeq_r(context(), lineOrRing);
    unsigned size = 0;
    GEOSCoordSeq_getSize_r(context(), sequence, &size);
    Line line(size);
    for (unsigned i = 0; i < size; ++i) GEOSCoordSeq_getXY_r(context(), sequence, i, &line[i].x, &line[i].y);
    return line;
}

// The pointers are borrowed and last only as long as `geometry`. Lines and points, which an
// intersection of touching areas can leave, are dropped. A single polygon counts as its own only
// part.
std::vector<const GEOSGeometry*> polygonsIn(const Geometry& geometry) {
    std::vector<const GEOSGeometry*> polygons;
    const int count = geometry ? GEOSGetNumGeometries_r(context(), geometry.get()) : 0;
    for (int i = 0; i < count; ++i) {
        const GEOSGeometry* part = GEOSGetGeometryN_r(context(), geometry.get(), i);
        if (GEOSGeomTypeId_r(context(), part) == GEOS_POLYGON && !GEOSisEmpty_r(context(), part))
            polygons.push_back(part);
    }
    return polygons;
}

void collectPieces(const GEOSGeometry* area, std::vector<Line>& pieces);

// Parts a polygon by an upright line through its first hole.
void collectHalves(const GEOSGeometry* polygon, std::vector<Line>& pieces) {
    const Line outline = lineOf(GEOSGetExteriorRing_r(context(), polygon));
    const auto [left, right] = std::ranges::minmax(outline, {}, &CDPoint::x);
    const auto [bottom, top] = std::ranges::minmax(outline, {}, &CDPoint::y);
    // The range form of `minmax` returns copies, so the temporary ring may vanish after this
    // statement.
    const auto hole =
        std::ranges::minmax(lineOf(GEOSGetInteriorRingN_r(context(), polygon, 0)), {}, &CDPoint::x);
    // The cut through the middle opens the hole into a notch in each half, so every round leaves
    // fewer holes and the recursion ends. A square from x = 0 to 10 with a hole from 4 to 6 is cut
    // at 5 into two C shapes.
    const double cut = (hole.min.x + hole.max.x) / 2;
    if (hole.max.x - hole.min.x < kPointTolerance) return pieces.push_back(outline);  // only a slit
    // The margin of 1 keeps the outer sides of each half box clear of the outline, so only the cut
    // itself divides the polygon.
    for (const double side : {left.x - 1, right.x + 1}) {
        const Geometry half =
            areaWithin({{side, bottom.y - 1}, {cut, bottom.y - 1}, {cut, top.y + 1}, {side, top.y + 1}});
        collectPieces(Geometry(GEOSIntersection_r(context(), polygon, half.get())).get(), pieces);
    }
}

void collectPieces(const GEOSGeometry* area, std::vector<Line>& pieces) {
    // A failed intersection arrives here as null and adds nothing.
    if (!area || GEOSisEmpty_r(context(), area)) return;
    const int type = GEOSGeomTypeId_r(context(), area);
    if (type == GEOS_MULTIPOLYGON || type == GEOS_GEOMETRYCOLLECTION) {
        for (int i = 0; i < GEOSGetNumGeometries_r(context(), area); ++i) {
            collectPieces(GEOSGetGeometryN_r(context(), area, i), pieces);
        }
    } else if (type == GEOS_POLYGON && GEOSGetNumInteriorRings_r(context(), area) > 0) {
        collectHalves(area, pieces);
    } else if (type == GEOS_POLYGON) {
        pieces.push_back(lineOf(GEOSGetExteriorRing_r(context(), area)));
    }
}

}  // namespace

void Deleter::operator()(GEOSGeom_t* geometry) const {
    GEOSGeom_destroy_r(context(), geometry);
}

Geometry linesOf(std::span<const Line> lines) {
    std::vector<GEOSGeometry*> parts;  // the collection takes them over
    for (const Line& line : lines) {
        // GEOS makes no line string from a single point.
        if (line.size() >= 2) parts.push_back(GEOSGeom_createLineString_r(context(), sequenceOf(line)));
    }
    const auto count = static_cast<unsigned>(parts.size());
    return Geometry(GEOSGeom_createCollection_r(context(), GEOS_MULTILINESTRING, parts.data(), count));
}

Geometry areaWithin(Line outline) {
    if (outline.empty()) return nullptr;
    outline.push_back(outline.front());  // harmless where it is closed already
    GEOSGeometry* ring = GEOSGeom_createLinearRing_r(context(), sequenceOf(outline));
    // The polygon takes over the ring. Too few points give no ring, and the result is null.
    const Geometry polygon(ring ? GEOSGeom_createPolygon_r(context(), ring, nullptr, 0) : nullptr);
    if (!polygon) return nullptr;
    GEOSMakeValidParams* areasOnly = GEOSMakeValidParams_create_r(context());
    // This method rebuilds areas from the rings, and with collapsed parts not kept, spikes without
    // area disappear. The outline (0, 0), (2, 2), (2, 0), (0, 2) becomes two triangles that touch
    // at (1, 1).
    GEOSMakeValidParams_setMethod_r(context(), areasOnly, GEOS_MAKE_VALID_STRUCTURE);
    GEOSMakeValidParams_setKeepCollapsed_r(context(), areasOnly, 0);
    Geometry mended(GEOSMakeValidWithParams_r(context(), polygon.get(), areasOnly));
    GEOSMakeValidParams_destroy_r(context(), areasOnly);
    return mended;
}

Geometry difference(const Geometry& area, const Geometry& removed) {
    // A null `removed` gives null and not the whole area, so a caller with nothing to remove must
    // skip the call or pass an empty geometry.
    return Geometry(area && removed ? GEOSDifference_r(context(), area.get(), removed.get()) : nullptr);
}

Geometry intersection(const Geometry& a, const Geometry& b) {
    return Geometry(a && b ? GEOSIntersection_r(context(), a.get(), b.get()) : nullptr);
}

Geometry unite(const Geometry& parts) {
    return Geometry(parts ? GEOSUnaryUnion_r(context(), parts.get()) : nullptr);
}

Geometry polygonize(const Geometry& lines) {
    // GEOS takes an array of geometries, here of length one, and only borrows it.
    const GEOSGeometry* input = lines.get();
    return Geometry(input ? GEOSPolygonize_r(context(), &input, 1) : nullptr);
}

std::vector<Line> outlinesOf(const Geometry& polygons) {
    std::vector<Line> outlines;
    for (const GEOSGeometry* polygon : polygonsIn(polygons))
        outlines.push_back(lineOf(GEOSGetExteriorRing_r(context(), polygon)));
    return outlines;
}

std::optional<CDPoint> whereItCrossesItself(Line outline) {
    if (outline.size() < 3) return std::nullopt;
    outline.push_back(outline.front());
    GEOSGeometry* ring = GEOSGeom_createLinearRing_r(context(), sequenceOf(outline));
    const Geometry polygon(ring ? GEOSGeom_createPolygon_r(context(), ring, nullptr, 0) : nullptr);
    if (!polygon) return std::nullopt;
    char* reason = nullptr;
    GEOSGeometry* location = nullptr;
    // The answer is 1 for valid, 0 for invalid and 2 for a failure, so only 0 counts below. GEOS
    // allocates the reason and the location, and the caller must release both.
    const char valid = GEOSisValidDetail_r(context(), polygon.get(), 0, &reason, &location);
    const Geometry where(location);
    // GEOS names a proper crossing so, and a ring that touches itself at a vertex otherwise.
    const bool crosses = valid == 0 && reason && std::string_view(reason) == "Self-intersection";
    // Only after the comparison above, which reads this text.
    GEOSFree_r(context(), reason);
    if (!crosses || !where) return std::nullopt;
    CDPoint point;
    GEOSGeomGetX_r(context(), where.get(), &point.x);
    GEOSGeomGetY_r(context(), where.get(), &point.y);
    return point;
}

Geometry uniteAll(std::span<const Geometry> areas) {
    std::vector<GEOSGeometry*> parts;  // the collection takes them over
    for (const Geometry& area : areas) {
        // Cloned because the collection destroys its parts, while the caller still owns `areas`.
        // Nulls are left out here instead of making the whole result null.
        if (area) parts.push_back(GEOSGeom_clone_r(context(), area.get()));
    }
    const Geometry collection(GEOSGeom_createCollection_r(context(), GEOS_GEOMETRYCOLLECTION, parts.data(),
                                                          static_cast<unsigned>(parts.size())));
    return unite(collection);
}

Geometry grown(const Geometry& area, double distance) {
    if (!area) return nullptr;
    // The mitre limit lets a sharp corner reach at most 5 distances out before it is cut off. A
    // square of side 10 grown by 1 has side 12; shrunk by 6 it is empty, not null.
    return Geometry(
        GEOSBufferWithStyle_r(context(), area.get(), distance, 1, GEOSBUF_CAP_FLAT, GEOSBUF_JOIN_MITRE, 5.0));
}

double sizeOf(const Geometry& area) {
    double size = 0;
    if (area) GEOSArea_r(context(), area.get(), &size);
    return size;
}

double distanceBetween(const Geometry& a, const Geometry& b) {
    // A null geometry counts as infinitely far, so it never passes for the nearest.
    double distance = std::numeric_limits<double>::infinity();
    if (a && b) GEOSDistance_r(context(), a.get(), b.get(), &distance);
    return distance;
}

std::optional<CDPoint> pointInside(const Geometry& area) {
    if (!area || GEOSisEmpty_r(context(), area.get())) return std::nullopt;
    // Unlike a centroid, this point stays within the area even when the shape is a C.
    const Geometry point(GEOSPointOnSurface_r(context(), area.get()));
    if (!point || GEOSisEmpty_r(context(), point.get())) return std::nullopt;
    CDPoint inside;
    GEOSGeomGetX_r(context(), point.get(), &inside.x);
    GEOSGeomGetY_r(context(), point.get(), &inside.y);
    return inside;
}

std::vector<Geometry> partsOf(const Geometry& area) {
    std::vector<Geometry> parts;
    // Cloned, so the parts may outlive `area`.
    for (const GEOSGeometry* polygon : polygonsIn(area))
        parts.emplace_back(GEOSGeom_clone_r(context(), polygon));
    return parts;
}

double bottomOf(const Geometry& geometry) {
    // Infinity for null leaves a minimum over several geometries unchanged.
    double bottom = std::numeric_limits<double>::infinity();
    if (geometry) GEOSGeom_getYMin_r(context(), geometry.get(), &bottom);
    return bottom;
}

std::vector<Line> piecesOf(const Geometry& area) {
    std::vector<Line> pieces;
    // Each outline comes out closed, with its first vertex repeated; a null area gives none.
    collectPieces(area.get(), pieces);
    return pieces;
}

}  // namespace oru::geos
