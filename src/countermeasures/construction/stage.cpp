// One stage of a cut.

#include <algorithm>

#include "orucalc/construction.h"

namespace oru {

// Drops only what building a stage produces. The cut level, the anchor count, the exclusions and
// m_bValid stay.
void CConstructionHeight::ClearShape() {
    m_ground = {};
    m_water = {};
    m_slip = {};
    m_bOwnWater = m_bOwnSlip = false;
    m_nCrackTarget = CrackTarget::None;
    m_dCutArea = m_dFillArea = m_dCrackX = kUndefined;
}

bool CConstructionHeight::IsAnchorExcept(int index) const {
    return std::ranges::find(m_except, static_cast<unsigned>(index)) != m_except.end();
}

int CConstructionHeight::GetAnchorRangeID(int& first, int& last) const {
    first = last = -1;
    int count = 0;
    for (int i = 0; i < m_nAnchorCount; ++i) {
        // Excluded anchors affect the count and the ends, but not the numbering: with 5 anchors
        // and 0 and 3 excluded, first is 1, last is 4 and the result is 3. If none remain, both
        // ends stay -1.
        if (IsAnchorExcept(i)) continue;
        if (count++ == 0) first = i;
        last = i;
    }
    return count;
}

void CConstructionHeight::CreateSuiiSuberi(const CSpWaterLevel* water, const CSpSlideFace* slip, bool fit,
                                           bool forceOwn) {
    constexpr double kMeetingTolerance = 0.0005;  // m

    const bool fitted = water && fit && m_water.CreateFitSuii(m_ground, *water);
    // Without a fit the source water is copied whole; with no source, forceOwn empties the stage's
    // water and still marks it as its own.
    if (!fitted && (water || forceOwn)) m_water = water ? *water : CSpWaterLevel();
    if (fitted || forceOwn) m_bOwnWater = true;
    if (slip && slip->surface().GetCrossPoint(m_ground, kMeetingTolerance)) m_bOwnSlip = true;
}

void CConstructionHeight::moveCrackOf(CCase& analysisCase) const {
    if (m_nCrackTarget == CrackTarget::CrownCrack) analysisCase.crownCrack.x = m_dCrackX;
    if (m_nCrackTarget == CrackTarget::CollapseWall) analysisCase.collapseWall.x = m_dCrackX;
}

}  // namespace oru
