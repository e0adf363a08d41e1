/*
 * Lowers a water line to the ground strip by strip, following whichever top edge is lower at the
 * strip's centre; the crossings join the strips' sources because one comparison must hold for a
 * whole strip.
 */
#include "model/shapes/water_level.h"

#include <array>

#include "model/shapes/strips.h"

namespace oru {

bool CSpWaterLevel::CreateFitSuii(const CShape& ground, const CSpWaterLevel& water) {
    if (ground.GetSize() < 2 || water.GetSize() < 2) return false;
    const CShape crossings(water.GetCrossPointList(ground));
    Profile lower;
    for (const Strip& strip : stripsOf(std::array<const CShape*, 3>{&ground, &water, &crossings})) {
        const auto level = topEdgeOver(strip, water);
        if (!level) continue;
        const auto surface = topEdgeOver(strip, ground);
        // Without ground over the strip the water keeps its level; ground at 4 under water at 5
        // gives 4.
        const bool overflows = surface && surface->lineY(strip.centre()) < level->lineY(strip.centre());
        lower.follow(overflows ? *surface : *level, strip);
    }
    SetName(water.GetName());
    editPoints() = lower.points();
    return true;
}

}  // namespace oru
