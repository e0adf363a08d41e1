// The library cuts nothing that needs more than its most boundaries, and a search drops such a circle
// silently; the host refuses the section instead, naming what to change.

#include "examples/host/cut_limits.h"

#include <algorithm>

#include "examples/host/cut_plan.h"
#include "model/cases/scoped_shape.h"
#include "model/shapes/load.h"
#include "model/shapes/slide_face.h"
#include "model/shapes/topograph.h"
#include "model/shapes/water_level.h"
#include "orucalc/construction.h"
#include "orucalc/slice_list.h"

namespace oru::host {
namespace {

constexpr int kMost = CSliceList::kMostBoundaries;

/// The impounded level and the second one, each a line that may part a cut.
constexpr int kLevels = 2;

/// A case on its slip surface, counted by the library itself: the count stops the cut before any slice is
/// made. `where` tells which of the calculations it is, as a stage or an hour.
void requireCuttableCase(CCase& analysisCase, CConditionList& conditions, const CShapeArray* strata,
                         const CSpWaterLevel* water, const CString& where) {
    CSliceList probe;
    probe.SetSliceArray(&conditions, &analysisCase, strata, water);
    const double needed = probe.boundariesNeeded();
    if (needed <= kMost) return;
    // Only arcs are parted at the slice width; a polyline is parted at its points.
    const bool curved = analysisCase.slipFace(&conditions)->surface().GetFirstArc().has_value();
    throw Failure(format("%s: the slip surface%s would be cut at %.0f boundaries, and a cut makes at most %d",
                         curved ? "case.slice_width" : "slip.points", where, needed, kMost));
}

/// Each stage of the cut, built as the calculation builds it, and counted on its own ground and part of
/// the slip surface, as it is cut there. A stage that takes the part of least factor calculates every
/// part, so each is counted: one that could not be cut would be passed over.
void requireCuttableStages(Section& section) {
    CConstructionData model;
    planStages(model, section);
    for (int index = 0; index < countOf(model.m_heights); ++index) {
        if (!model.CreateTikeiFix(index)) continue;  // the calculation refuses such a stage itself
        CConstructionHeight& stage = *model.stageAt(index);
        const std::vector<CSlideDrawObj> parts = model.slipPartsOf(index);  // before the ground is swapped
        CCase& staged = *model.caseOf(model.m_nSlipSource);
        const ScopedShape ground(staged, section.conditions, stage.m_ground);
        const auto count = [&](CSpSlideFace& part, const CString& where) {
            const ScopedShape slip(staged, section.conditions, part);
            requireCuttableCase(staged, section.conditions, stage.m_ground.GetPolyArray(),
                                model.waterOf(stage), format(" of stage %d of the cut%s", index + 1, where));
        };
        if (model.m_nSlipChoice != SlipChoice::SmallestFs || parts.size() < 2) {
            count(stage.m_slip, "");
            continue;
        }
        for (const CSlideDrawObj& part : parts) {
            const auto [left, right] = part.GetShapeRange();
            count(*part.TransSpSlide(), format(", in its part from x = %.3f to %.3f,", left, right));
        }
    }
}

/// Where the water line crosses the edges of the strata: the same for every circle, so counted once rather
/// than bounded, since a bound of each stratum edge against each water edge grows with the product of the
/// two and refuses a search over a surveyed ground at any slice width.
double waterCrossings(const CShapeArray& strata, const CShape& water) {
    std::vector<double> xs;
    for (const CShape* stratum : strata) {
        stratum->forEachEdge([&](const Edge& edge, int) { water.GetCrossX(edge.from, edge.to, xs); });
    }
    return countOf(xs);
}

/// The most boundaries that a circle of the search is parted at beside the regular ones, from every
/// source that the cut takes them from: a circle crosses a straight segment at most twice, a level
/// crosses it once, and the water line crosses the strata where it does whatever the circle. The three
/// points of the trial face and the at most five of its part below the ground.
double mostFixedBoundaries(const Section& section) {
    const CShapeArray& strata = *section.ground().GetPolyArray();
    const CShape* water = section.analysisCase.waterLevel(&section.conditions);
    double count = 3 + 5 + 2 * kLevels;
    for (const CShape* stratum : strata) {
        const double edges = stratum->GetSize();  // a closed polygon
        count += stratum->GetSize() + edges * (2 + kLevels);
    }
    if (water)
        count += water->GetSize() + (water->GetSize() - 1) * (2 + kLevels) + waterCrossings(strata, *water);
    return count + 2.0 * countOf(section.analysisCase.activeLoads(&section.conditions));
}

/// Each of n boundaries parts the arc, and a gap g wider than the spacing s is counted as ceil(g / s) more,
/// so that a circle W wide needs fewer than n + W / s + n. The widest reaches across the strata at most,
/// since the search drops a circle that passes beyond them before it cuts it.
void requireCuttableSearch(const Section& section, const SearchGrid& grid) {
    const CShapeArray& strata = *section.ground().GetPolyArray();
    const double widest =
        std::min(2 * (grid.radius.end + grid.radius.pitch), strata.Right().x - strata.Left().x);
    const double needed = widest / CSliceList::m_regDist + 2 * mostFixedBoundaries(section);
    if (needed <= kMost) return;
    throw Failure(
        format("case.slice_width: the widest circle of the search could be cut at %.0f "
               "boundaries, and a cut makes at most %d",
               needed, kMost));
}

}  // namespace

void requireCuttable(Section& section) {
    if (CSliceList::m_bEnRegDist != 1) return;  // the library then cuts at any count
    if (section.search) return requireCuttableSearch(section, *section.search);
    requireCuttableCase(section.analysisCase, section.conditions, nullptr, nullptr, "");
    if (section.cut) requireCuttableStages(section);
}

void requireCuttableHours(Section& section, const CShapeArray& waterLines) {
    if (CSliceList::m_bEnRegDist != 1 || section.search) return;
    for (int hour = 0; hour < waterLines.GetSize(); ++hour) {
        const auto* line = waterLines.at<CSpWaterLevel>(hour);
        if (!line) continue;
        CSpWaterLevel water = *line;
        const ScopedShape inPlace(section.analysisCase, section.conditions, water);
        requireCuttableCase(section.analysisCase, section.conditions, nullptr, nullptr,
                            format(" at hour %d of the rainfall", hour + 1));
    }
}

}  // namespace oru::host
