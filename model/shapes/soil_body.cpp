#include "model/shapes/soil_body.h"

#include <algorithm>

#include "model/geometry/geos.h"
#include "model/shapes/shared_nodes.h"

namespace oru {
namespace {

// Edges that GEOS counts as touching may lie this far apart in its arithmetic (m).
constexpr double kTouching = 1e-7;
// An area smaller than this is only the noise of overlaying edges that meet (m²).
constexpr double kNoArea = 1e-9;
// Two boundaries of the slices closer than twice this are one (m).
constexpr double kLensRaise = 2 * kPointTolerance;

/// Whether an area is nowhere wider than the tolerance: shrunk by half of it on every side, nothing is left.
bool isHairline(const geos::Geometry& area) {
    return geos::sizeOf(geos::grown(area, -kSoilBodyTolerance / 2)) < kNoArea;
}

/// A point of an area where it is wider than the tolerance, or else any point of it.
CDPoint widePointOf(const geos::Geometry& area) {
    const auto wide = geos::pointInside(geos::grown(area, -kSoilBodyTolerance / 2));
    return wide ? *wide : geos::pointInside(area).value_or(CDPoint());
}

/// The space below a ground down to under the lowest stratum, over the ground's x range.
geos::Geometry belowGround(const CShape& ground, double bottom) {
    geos::Line outline = ground.points();
    outline.push_back({ground.Right().x, bottom});
    outline.push_back({ground.Left().x, bottom});
    return geos::areaWithin(std::move(outline));
}

std::vector<geos::Geometry> areasOf(const CShapeArray& strata) {
    std::vector<geos::Geometry> areas;
    for (const CShape* stratum : strata)
        areas.push_back(geos::areaWithin(stratum ? stratum->points() : geos::Line{}));
    return areas;
}

/// The strata that an area borders.
std::vector<int> borderersOf(const geos::Geometry& area, const std::vector<geos::Geometry>& strata) {
    std::vector<int> borderers;
    for (int i = 0; i < countOf(strata); ++i) {
        if (geos::distanceBetween(area, strata[i]) < kTouching) borderers.push_back(i);
    }
    return borderers;
}

/// The parts of the space below the ground that no stratum fills, that are wider than the tolerance and
/// that lie neither under the lowest stratum nor against the ground.
std::vector<geos::Geometry> voidsOf(const CShape& ground, const std::vector<geos::Geometry>& strata) {
    const geos::Geometry body = geos::uniteAll(strata);
    const double bottom = std::min(geos::bottomOf(body), ground.Bottom().y) - 1;
    const std::vector<geos::Line> groundLines{ground.points()};
    const geos::Geometry groundLine = geos::linesOf(groundLines);
    std::vector<geos::Geometry> voids;
    for (geos::Geometry& part : geos::partsOf(geos::difference(belowGround(ground, bottom), body))) {
        if (geos::sizeOf(part) < kNoArea || geos::bottomOf(part) < bottom + kTouching) continue;
        if (!isHairline(part) && geos::distanceBetween(part, groundLine) >= kTouching)
            voids.push_back(std::move(part));
    }
    return voids;
}

/// A point where a lens's top runs along its host's: there the slices find the top of both at once, and
/// the order of the strata chooses between them.
std::optional<CDPoint> whereALensReachesTheTop(const CShape& lens, const geos::Geometry& host) {
    geos::Line raised = lens.points();
    for (CDPoint& point : raised) point.y += kLensRaise;
    const geos::Geometry above = geos::difference(geos::areaWithin(std::move(raised)), host);
    if (geos::sizeOf(above) < kLensRaise * kSoilBodyTolerance) return std::nullopt;
    return geos::pointInside(above);
}

/// Whether the strata miss each other somewhere by no more than the tolerance: grown by half of it and
/// shrunk back, their union fills what lies between them.
bool haveHairlineGaps(const std::vector<geos::Geometry>& strata) {
    const geos::Geometry body = geos::uniteAll(strata);
    // A hair more than half the tolerance, so that a gap of the very width is found.
    const double half = kSoilBodyTolerance / 2 * (1 + 1e-6);
    return geos::sizeOf(geos::difference(geos::grown(geos::grown(body, half), -half), body)) >= kNoArea;
}

bool haveHairlineOverlaps(const std::vector<geos::Geometry>& strata) {
    for (int j = 1; j < countOf(strata); ++j) {
        for (int i = 0; i < j; ++i) {
            const geos::Geometry common = geos::intersection(strata[i], strata[j]);
            if (geos::sizeOf(common) >= kNoArea && isHairline(common)) return true;
        }
    }
    return false;
}

/// Which strata lie within another, all but a hairline of them: a lens borders its host on no joint, so
/// an edge of one is never led through a vertex of the other, however near.
std::vector<bool> lensesOf(const std::vector<geos::Geometry>& strata) {
    std::vector<bool> lenses(strata.size(), false);
    for (int j = 1; j < countOf(strata); ++j) {
        for (int i = 0; i < j; ++i) {
            const geos::Geometry common = geos::intersection(strata[i], strata[j]);
            if (geos::sizeOf(common) < kNoArea || isHairline(common)) continue;
            if (isHairline(geos::difference(strata[i], strata[j]))) lenses[i] = true;
            if (isHairline(geos::difference(strata[j], strata[i]))) lenses[j] = true;
        }
    }
    return lenses;
}

}  // namespace

std::optional<SoilBodyFault> findSoilBodyFault(const CShape& ground, const CShapeArray& strata) {
    using Kind = SoilBodyFault::Kind;
    for (int i = 0; i < strata.GetSize(); ++i) {
        if (!strata.GetAt(i)) continue;
        if (const auto crossing = geos::whereItCrossesItself(strata.GetAt(i)->points()))
            return SoilBodyFault{Kind::CrossesItself, i, -1, *crossing};
    }

    const std::vector<geos::Geometry> areas = areasOf(strata);
    // Closing the joints would move the edges of a stratum this thin onto each other, and lose its soil.
    std::optional<bool> haveJointsToClose;
    for (int i = 0; i < countOf(areas); ++i) {
        if (geos::sizeOf(areas[i]) < kNoArea || !isHairline(areas[i])) continue;
        if (!haveJointsToClose) haveJointsToClose = haveHairlineGaps(areas) || haveHairlineOverlaps(areas);
        if (*haveJointsToClose) return SoilBodyFault{Kind::Thin, i, -1, widePointOf(areas[i])};
    }

    for (int j = 1; j < countOf(areas); ++j) {
        for (int i = 0; i < j; ++i) {
            const geos::Geometry common = geos::intersection(areas[i], areas[j]);
            if (geos::sizeOf(common) < kNoArea || isHairline(common)) continue;
            // A lens lies within the other stratum, all but a hairline of it.
            const bool iWithinJ = isHairline(geos::difference(areas[i], areas[j]));
            const bool jWithinI = isHairline(geos::difference(areas[j], areas[i]));
            if (iWithinJ && jWithinI) return SoilBodyFault{Kind::SameSoil, j, i, widePointOf(common)};
            if (!iWithinJ && !jWithinI) return SoilBodyFault{Kind::Overlap, j, i, widePointOf(common)};
            const int lens = iWithinJ ? i : j;
            const int host = iWithinJ ? j : i;
            if (const auto top = whereALensReachesTheTop(*strata.GetAt(lens), areas[host]))
                return SoilBodyFault{Kind::LensAtTop, lens, host, *top};
        }
    }

    for (const geos::Geometry& gap : voidsOf(ground, areas)) {
        // The first and the last stratum that border it; most often the one above and the one below.
        const std::vector<int> borderers = borderersOf(gap, areas);
        if (borderers.empty()) continue;
        const int other = borderers.size() > 1 ? borderers.front() : -1;
        return SoilBodyFault{Kind::Gap, borderers.back(), other, widePointOf(gap)};
    }
    return std::nullopt;
}

bool closeHairlineJoints(CShapeArray& strata) {
    const std::vector<geos::Geometry> areas = areasOf(strata);
    if (!haveHairlineGaps(areas) && !haveHairlineOverlaps(areas)) return false;

    // Every vertex within the tolerance of another becomes one node with it, and every edge is led
    // through the nodes that lie within the tolerance of it, so that neighbouring edges coincide.
    // A hair more than the tolerance, so that a gap the check lets through at its very width is closed too.
    // A lens keeps its own edges, and lends none of its vertices to its host's.
    SharedNodes nodes(kSoilBodyTolerance * (1 + 1e-6));
    const std::vector<bool> lenses = lensesOf(areas);
    std::vector<std::vector<CDPoint>> snapped;
    for (int i = 0; i < strata.GetSize(); ++i) {
        const CShape* stratum = strata.GetAt(i);
        snapped.push_back(stratum && !lenses[i] ? nodes.snap(stratum->points()) : geos::Line{});
    }
    bool moved = false;
    for (int i = 0; i < strata.GetSize(); ++i) {
        CShape* stratum = strata.GetAt(i);
        if (!stratum || lenses[i]) continue;
        std::vector<CDPoint> outline = nodes.outlineThrough(snapped[i]);
        if (outline.size() > 1 && outline.front() == outline.back()) outline.pop_back();
        if (outline == stratum->points()) continue;
        stratum->CopyPoints(CShape(std::move(outline)));
        moved = true;
    }
    return moved;
}

}  // namespace oru
