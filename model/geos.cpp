/*
 * Turns lines into the outlines of the areas they enclose, by way of the GEOS C API. linesOf
 * gathers the lines, unite splits them where they cross, polygonize builds the faces and
 * outlinesOf reads them back. The order matters, because polygonizing needs lines that meet only
 * at their ends. A null geometry passes through as null and finally as an empty list.
 */
#include "model/geos.h"

#define GEOS_USE_ONLY_R_API
#include <geos_c.h>

namespace oru::geos {
namespace {

GEOSContextHandle_t context() {
    // Created on first use and shared by every call here; GEOS does not allow one context to be
    // used by several threads at once.
    static const std::unique_ptr<GEOSContextHandle_HS, void (*)(GEOSContextHandle_t)> handle(GEOS_init_r(),
                                                                                             GEOS_finish_r);
    return handle.get();
}

// The caller receives ownership, which linesOf hands on to the line string.
GEOSCoordSequence* sequenceOf(const Line& line) {
    GEOSCoordSequence* sequence = GEOSCoordSeq_create_r(context(), static_cast<unsigned>(line.size()), 2);
    for (unsigned i = 0; i < line.size(); ++i)
        GEOSCoordSeq_setXY_r(context(), sequence, i, line[i].x, line[i].y);
    return sequence;
}

Line lineOf(const GEOSGeometry* lineOrRing) {
    const GEOSCoordSequence* sequence = GEOSGeom_getCoordSeq_r(context(), lineOrRing);
    unsigned size = 0;
    GEOSCoordSeq_getSize_r(context(), sequence, &size);
    Line line(size);
    for (unsigned i = 0; i < size; ++i) GEOSCoordSeq_getXY_r(context(), sequence, i, &line[i].x, &line[i].y);
    return line;
}

}  // namespace

void Deleter::operator()(GEOSGeom_t* geometry) const {
    GEOSGeom_destroy_r(context(), geometry);
}

Geometry linesOf(std::span<const Line> lines) {
    std::vector<GEOSGeometry*> parts;  // the collection takes them over
    for (const Line& line : lines) {
        if (line.size() >= 2) parts.push_back(GEOSGeom_createLineString_r(context(), sequenceOf(line)));
    }
    const auto count = static_cast<unsigned>(parts.size());
    return Geometry(GEOSGeom_createCollection_r(context(), GEOS_MULTILINESTRING, parts.data(), count));
}

Geometry unite(const Geometry& parts) {
    return Geometry(parts ? GEOSUnaryUnion_r(context(), parts.get()) : nullptr);
}

Geometry polygonize(const Geometry& lines) {
    const GEOSGeometry* input = lines.get();
    return Geometry(input ? GEOSPolygonize_r(context(), &input, 1) : nullptr);
}

std::vector<Line> outlinesOf(const Geometry& polygons) {
    std::vector<Line> outlines;
    const int count = polygons ? GEOSGetNumGeometries_r(context(), polygons.get()) : 0;
    for (int i = 0; i < count; ++i) {
        const GEOSGeometry* part = GEOSGetGeometryN_r(context(), polygons.get(), i);
        if (GEOSGeomTypeId_r(context(), part) != GEOS_POLYGON || GEOSisEmpty_r(context(), part)) continue;
        // Only the outer ring is read, so holes are dropped; the ring repeats its first point at
        // the end.
        outlines.push_back(lineOf(GEOSGetExteriorRing_r(context(), part)));
    }
    return outlines;
}

}  // namespace oru::geos
