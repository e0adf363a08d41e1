// Fitting a slip surface to the ground.

#include "model/shapes/edge_stops.h"
#include "model/shapes/slide_face.h"
#include "model/shapes/topograph.h"
#include "model/values/value_range.h"

namespace oru {
namespace {

// A stretch whose middle is no deeper than this runs along the ground, or is a tangent's noise (m).
constexpr double kLeastDepth = 1e-7;

// The values also index the arrays of StretchParam.
enum End { kLeftEnd = 0, kRightEnd = 1 };

// A strength type travels with its edge, so that edges can be cut, turned round and added without
// keeping a second list in step.
struct Piece {
    Edge edge;
    StrengthType strength;
};
using Pieces = std::vector<Piece>;

// The pieces in order from left to right, whichever way the surface was drawn. Edges no longer
// than kNoise are dropped.
Pieces piecesOf(const CSlideDrawObj& surface) {
    Pieces pieces;
    surface.forEachEdge([&](const Edge& edge, int index) {
        if (Hypot(edge.from, edge.to) > kNoise) pieces.push_back({edge, surface.GetStrengthType(index)});
    });
    if (!pieces.empty() && pieces.front().edge.from.x > pieces.back().edge.to.x) {
        std::ranges::reverse(pieces);
        // Reversing the order alone would leave each edge running against its neighbours.
        for (Piece& piece : pieces) piece.edge = piece.edge.reversed();
    }
    return pieces;
}

// The pieces must not be empty. The reference lasts only until an edge is attached.
CDPoint& tipOf(Pieces& pieces, End end) {
    return end == kLeftEnd ? pieces.front().edge.from : pieces.back().edge.to;
}

// The last edge at one end, running outwards.
Edge outwardEdge(const Pieces& pieces, End end) {
    return end == kLeftEnd ? pieces.front().edge.reversed() : pieces.back().edge;
}

// `outward` starts at the present tip. On the left it is turned round, so that the pieces still
// run from left to right.
void attach(Pieces& pieces, End end, const Edge& outward, StrengthType strength) {
    if (end == kLeftEnd) {
        pieces.insert(pieces.begin(), {outward.reversed(), strength});
    } else {
        pieces.push_back({outward, strength});
    }
}

// Where a circle is vertical.
CDPoint flankOf(const Circle& circle, End end) {
    return {circle.centre.x + (end == kLeftEnd ? -circle.radius : circle.radius), circle.centre.y};
}

bool isBelow(const CDPoint& point, double level) {
    // Where the ground has no height, nothing counts as below it.
    return isvalids(level) && point.y < level - kLeastDepth;
}

// An arc that curls back over the mass can be no slice's base, so it stops where it is vertical.
void trimOverhang(Pieces& pieces, End end) {
    const Edge last = outwardEdge(pieces, end);
    if (!last.isArc() || last.to.y <= last.circle.centre.y + kPointTolerance) return;
    const CDPoint flank = flankOf(last.circle, end);
    // With the centre at (0, 0) and a radius of 10, a right end at (8, 6) is drawn back to (10,
    // 0). An arc that starts at the flank is left alone, as nothing would remain of it.
    if (last.faces(flank) && flank != last.from) tipOf(pieces, end) = flank;
}

// What continues the surface outwards from its last edge, or nothing if the rule asks for a wall,
// the end is not below the ground or no extension can be found. bringToGround closes whatever gap
// is left.
std::optional<Edge> extensionOf(const Edge& last, End end, const CShape& ground, const StretchParam& rule) {
    const int shape = rule.shape[end];
    if (shape < StretchParam::Straight || shape > StretchParam::Curved) return std::nullopt;
    if (!isBelow(last.to, ground.GetMinY(last.to.x) - kPointTolerance)) return std::nullopt;

    Edge extension{last.to};
    if (shape == StretchParam::Curved && last.isArc()) {
        // Going on round the circle ends where it turns vertical, for the same reason as in
        // trimOverhang. A straight end has no circle, so Curved falls through to the straight
        // continuation.
        extension = last.part(last.to, flankOf(last.circle, end));
    } else {
        const double direction = MyAtan({0, 0}, last.directionAt(last.to));
        // A direction that never meets the ground leaves the extension without length, and it is
        // given up below.
        extension.to = ground.GetCrossPoint(last.to, direction).value_or(last.to);
    }
    if (extension.from == extension.to) return std::nullopt;
    // A limit of 2 m on an extension of 5 m keeps the part up to 0.4 of its length.
    if (rule.length[end] > 0) extension.to = extension.pointAt(rule.length[end] / extension.length());
    return extension;
}

void extend(Pieces& pieces, End end, const CShape& ground) {
    const StretchParam rule = CSpSlideFace::GetStretchParam();
    if (const auto extension = extensionOf(outwardEdge(pieces, end), end, ground, rule)) {
        attach(pieces, end, *extension, static_cast<StrengthType>(rule.strength[end]));
    }
}

// The points between which an edge stays on one side of the ground: the crossings, and where it passes
// under one of the ground's ends.
std::vector<Stop> stopsOf(const Edge& edge, const CShape& ground) {
    // Besides the crossings, a stop is needed under each end of the ground, because a stretch is
    // judged by its middle alone and the ground has no height beyond its ends. A vertical edge has
    // no single height there and is passed over.
    std::vector<Stop> stops = crossingsAlong(edge, ground);
    for (const CDPoint* end : {ground.GetStartPoint(), ground.GetEndPoint()}) {
        const auto heights = edge.heightsAt(end->x);
        if (!heights || edge.isVertical()) continue;
        const CDPoint point(end->x, heights->first);
        stops.push_back({point, edge.distanceTo(point)});
    }
    // runsBelow takes neighbouring stops as the ends of a stretch, so they must follow the edge.
    std::ranges::sort(stops, {}, &Stop::distance);
    return withEnds(edge, stops);
}

// The unbroken runs of the pieces that lie below the ground.
std::vector<Pieces> runsBelow(const Pieces& pieces, const CShape& ground, SlideFit fit) {
    // Each edge is cut at its stops, and each stretch is tested at its middle. `wasBelow` carries
    // over from one edge to the next, which lets a run continue through a vertex.
    std::vector<Pieces> runs;
    bool wasBelow = false;
    for (const auto& [edge, strength] : pieces) {
        const std::vector<Stop> stops = stopsOf(edge, ground);
        for (int i = 1; i < countOf(stops); ++i) {
            const CDPoint middle = halfway(edge, stops[i - 1], stops[i], stops.back());
            // Along a vertical face of the ground is not below it.
            const bool below =
                isBelow(middle, edge.isVertical() ? ground.GetMinY(middle.x) : ground.GetY(middle.x));
            // The first stretch begins at the edge's own start; later ones begin at a stop within
            // it.
            const bool touchesGround = i > 1;
            if (below && wasBelow && touchesGround && fit == SlideFit::Given) {
                // The surface only touches the ground here and dips again. With stops at 0, 4 and
                // 10 m and both stretches below, Given keeps one piece from 0 to 10; any other fit
                // makes two runs, 0 to 4 and 4 to 10.
                runs.back().back().edge.to = stops[i].point;
            } else if (below) {
                if (!wasBelow || touchesGround) runs.emplace_back();
                runs.back().push_back({edge.part(stops[i - 1].point, stops[i].point), strength});
            }
            wasBelow = below;
        }
    }
    return runs;
}

// Puts an end exactly on the ground: by a vertical wall, unless it is there but for rounding.
void bringToGround(Pieces& run, End end, const CShape& ground) {
    CDPoint& tip = tipOf(run, end);
    // At a vertical face of the ground this is its foot, so a wall rises no further than that.
    const double foot = ground.GetMinY(tip.x);
    if (!isvalids(foot)) return;
    if (tip.y < foot - kPointTolerance) {
        // The wall takes the strength of the piece it adjoins. `tip` must not be used after this,
        // as attaching may move the pieces.
        attach(run, end, {tip, {tip.x, foot}}, (end == kLeftEnd ? run.front() : run.back()).strength);
    } else {
        // On a vertical face from 10 to 12, an end at 11 may stay where it is.
        tip.y = RangeValue(foot, ground.GetMaxY(tip.x), tip.y);
    }
}

}  // namespace

// The order matters: the overhang is trimmed first because an extension carries on from the last
// edge, and the ends are extended before the runs are cut because an extension may itself cross
// the ground. Without any pieces or any ground edge the result is empty.
std::vector<CSlideDrawObj> CSlideDrawObj::partsBelow(const CShape& ground, SlideFit fit) const {
    std::vector<CSlideDrawObj> parts;
    Pieces pieces = piecesOf(*this);
    if (pieces.empty() || ground.edgeCount() == 0) return parts;
    for (const End end : {kLeftEnd, kRightEnd}) {
        trimOverhang(pieces, end);
        if (fit == SlideFit::Given) extend(pieces, end, ground);
    }

    for (Pieces& run : runsBelow(pieces, ground, fit)) {
        // Width is checked before walls are added, since a run this narrow has no room for slices.
        if (tipOf(run, kRightEnd).x - tipOf(run, kLeftEnd).x < kPointTolerance) continue;
        for (const End end : {kLeftEnd, kRightEnd}) bringToGround(run, end, ground);
        CSlideDrawObj& part = parts.emplace_back();
        part.SetName(GetName());
        part.reserve(countOf(run));
        for (const auto& [segment, strength] : run) part.append(segment, strength);
    }
    return parts;
}

int CSlideDrawObj::CorrectSlideObj(const CShape& ground, CShapeArray& parts, SlideFit fit) const {
    std::vector<CSlideDrawObj> found = partsBelow(ground, fit);
    for (CSlideDrawObj& part : found) parts.Add(std::make_unique<CSlideDrawObj>(std::move(part)));
    // The parts have been moved from, but `found` still has its size, which is the number added to
    // `parts`.
    return countOf(found);
}

// The depth of the first arc below the ground, measured along the line from its centre to the
// nearest ground between the surface's ends. It is undefined without an arc.
double CSlideDrawObj::GetDepth(const CShape& ground) const {
    const auto arc = GetFirstArc();
    if (!arc) return kUndefined;
    const CDPoint& centre = arc->centre;
    const double clearance =
        ground.GetShapePointRange(*GetStartPoint(), *GetEndPoint()).GetOnlineNear(centre).distance;
    if (!isvalids(clearance)) return kUndefined;
    const bool isBuried = isvalids(GetY(centre.x)) && isBelow(centre, ground.GetY(centre.x));
    // With a radius of 20 m, a centre 12 m above the ground gives 8 m, and one buried 3 m deep
    // gives 23 m.
    return arc->radius + (isBuried ? clearance : -clearance);
}

// The depth is greatest at a vertex of either line, or where an arc runs parallel to the ground.
double CSlideDrawObj::GetDepth(const CShapeArray& strata) const {
    const auto ground = strata.CreateTopoFromStratum();
    ValueRange depths;
    const auto measureAt = [&](const CDPoint& point) {
        const double top = ground->GetY(point.x);
        const double base = GetY(point.x);
        if (isvalids(top) && isvalids(base)) depths.include(top - base);
    };
    std::ranges::for_each(points(), measureAt);
    std::ranges::for_each(ground->points(), measureAt);
    ground->forEachEdge([&](const Edge& slope, int) {
        const CDPoint along = slope.directionAt(slope.from);
        // The direction is turned a quarter clockwise: level ground running along (1, 0) gives (0,
        // −1), which asks for the segment's lowest point.
        forEachEdge([&](const Edge& segment, int) { measureAt(segment.farthest({along.y, -along.x})); });
    });
    return depths.high;
}

// Meeting an open line only at the surface's own ends is no crossing. For a polygon, touching or
// following its outline is not enough: the middle of some stretch has to lie inside it.
bool CSlideDrawObj::IsCross(const CShape& other) const {
    if (!other.isClosed()) {
        return std::ranges::any_of(GetCrossPointList(other), [this](const CDPoint& point) {
            return point != *GetStartPoint() && point != *GetEndPoint();
        });
    }
    bool entersPolygon = false;
    forEachEdge([&](const Edge& segment, int) {
        const std::vector<Stop> stops = withEnds(segment, crossingsAlong(segment, other));
        // The flag also stops later segments from overwriting a hit, as forEachEdge goes on to the
        // end.
        for (int i = 1; i < countOf(stops) && !entersPolygon; ++i) {
            const CDPoint middle = halfway(segment, stops[i - 1], stops[i], stops.back());
            entersPolygon = other.PolyRgn(middle) && !other.IsPointOnline(middle, kPointTolerance);
        }
    });
    return entersPolygon;
}

}  // namespace oru
