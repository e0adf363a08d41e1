// The ground and its strata part of the way through an earthwork that goes from the top down.

#include <array>

#include "model/geometry/geos.h"
#include "model/shapes/strips.h"
#include "model/shapes/topograph.h"

namespace oru {
namespace {

constexpr double kLeastArea = 1e-6;  // m²; a smaller piece of a stratum is the noise of a shared boundary

/// A stretch over which the plan lies on one side of the present ground throughout, or on it.
struct Reach {
    struct Part {
        Strip strip;
        Edge present;
        Edge planned;
    };

    std::optional<Earthwork> work;
    std::vector<Part> parts;
};

// Strips in which neither ground crosses the other or the level.
std::vector<Strip> simpleStrips(const CShape& present, const CShape& plan, double level) {
    CShape crossings(present.GetCrossPointList(plan));
    for (const CShape* ground : {&present, &plan}) {
        for (const double x : ground->crossingsOfLevel(level)) crossings.Add(x, level);
    }
    return stripsOf(std::array<const CShape*, 3>{&present, &plan, &crossings});
}

std::vector<Reach> reachesOf(const CShape& present, const CShape& plan, double level) {
    std::vector<Reach> reaches;
    for (const Strip& strip : simpleStrips(present, plan, level)) {
        const auto now = topEdgeOver(strip, present);
        if (!now) continue;
        const Edge planned = topEdgeOver(strip, plan).value_or(*now);
        const double rise = planned.lineY(strip.centre()) - now->lineY(strip.centre());
        std::optional<Earthwork> work;
        if (std::abs(rise) > kLevelTolerance) work = rise > 0 ? Earthwork::Fill : Earthwork::Cut;

        if (reaches.empty() || reaches.back().work != work) reaches.push_back({work, {}});
        reaches.back().parts.push_back({strip, *now, planned});
    }
    return reaches;
}

// A fill cannot hang in the air, so all of it is placed as soon as the work has reached its top.
bool isPlacedFill(const Reach& reach, double level) {
    return reach.work == Earthwork::Fill && std::ranges::any_of(reach.parts, [&](const Reach::Part& part) {
               return part.planned.lineY(part.strip.centre()) > level + kLevelTolerance;
           });
}

// The surface of a part of a cut: the level, held between the two grounds.
Edge cutSurface(const Reach::Part& part, double level) {
    const double x = part.strip.centre();
    if (level >= part.present.lineY(x)) return part.present;
    return level <= part.planned.lineY(x) ? part.planned : Edge{{0, level}, {1, level}};
}

// Everything over a line up to the elevation `sky`.
geos::Geometry areaOver(const Profile& line, double sky) {
    geos::Line outline = line.points();
    outline.emplace_back(line.points().back().x, sky);
    outline.emplace_back(line.points().front().x, sky);
    return geos::areaWithin(std::move(outline));
}

// Gives the ground each piece of an area as a stratum with the soil and the id of `original`.
void addPieces(CSpTopograph& ground, const CSpStratum& original, const geos::Geometry& area) {
    for (geos::Line& outline : geos::piecesOf(area)) {
        outline.pop_back();
        CShape piece(std::move(outline));
        piece.DelSamePoint(kNoise);
        if (std::abs(piece.GetArea()) < kLeastArea) continue;
        if ((piece.GetArea() > 0) != (original.GetArea() > 0)) piece.Reverse();
        ground.addStratum(original).CopyPoints(piece);
    }
}

// Each of these two is false when an overlay fails, which would otherwise pass for a weightless stratum.

bool addWhatIsLeft(CSpTopograph& ground, const CSpStratum& stratum, std::span<const geos::Geometry> cuts) {
    geos::Geometry left = geos::areaWithin(stratum.points());
    for (const geos::Geometry& cut : cuts) left = geos::difference(left, cut);
    addPieces(ground, stratum, left);
    return left != nullptr;
}

bool addWhatIsFilled(CSpTopograph& ground, const CSpStratum& stratum, std::span<const geos::Geometry> fills) {
    for (const geos::Geometry& fill : fills) {
        const geos::Geometry filled = geos::intersection(geos::areaWithin(stratum.points()), fill);
        if (!filled) return false;
        addPieces(ground, stratum, filled);
    }
    return true;
}

CPtrArray<const CSpStratum> strataOf(const CSpTopograph& ground) {
    CPtrArray<const CSpStratum> strata;
    if (!ground.GetPolyArray()) return strata;
    for (const CShape* shape : *ground.GetPolyArray()) {
        if (asStratum(shape) && shape->GetSize() >= 3) strata.push_back(asStratum(shape));
    }
    return strata;
}

}  // namespace

std::unique_ptr<CSpTopograph> CSpTopograph::CreateLevelLine(const CSpTopograph& plan, double level) const {
    if (!isvalids(level) || edgeCount() == 0 || plan.edgeCount() == 0) return nullptr;
    const double sky = std::max(Top().y, plan.Top().y) + 1;

    Profile surface;
    std::vector<geos::Geometry> cuts;   // each the area over a cut's new surface
    std::vector<geos::Geometry> fills;  // each the area over the ground that a fill covers
    for (const Reach& reach : reachesOf(*this, plan, level)) {
        const bool isCut = reach.work == Earthwork::Cut;
        const bool isFill = isPlacedFill(reach, level);
        Profile floor;
        for (const Reach::Part& part : reach.parts) {
            const Edge lower = isCut ? cutSurface(part, level) : part.present;
            floor.follow(lower, part.strip);
            surface.follow(isFill ? part.planned : lower, part.strip);
        }
        if (isCut || isFill) (isCut ? cuts : fills).push_back(areaOver(floor, sky));
    }
    if (strataOf(*this).empty() || (!fills.empty() && strataOf(plan).empty())) return nullptr;

    auto stage = std::make_unique<CSpTopograph>(surface.points());
    stage->DelSamePoint();
    for (const CSpStratum* stratum : strataOf(*this)) {
        if (!addWhatIsLeft(*stage, *stratum, cuts)) return nullptr;
    }
    for (const CSpStratum* stratum : strataOf(plan)) {
        if (!addWhatIsFilled(*stage, *stratum, fills)) return nullptr;
    }
    return stage;
}

}  // namespace oru
