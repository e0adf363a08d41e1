// The surcharge loads and the arbitrary forces on the slices.

#include <algorithm>

#include "model/cases/case.h"
#include "model/shapes/load.h"
#include "orucalc/slice_list.h"

namespace oru {
namespace {

constexpr double kEdgeStrip = 1e-7;          // half the strip that catches a load on the last side (m)
constexpr double kPositionTolerance = 5e-8;  // of the place of an arbitrary force (m)

// Reads result.alpha, so the base angle has to be in the result before the loads are resolved.
// Both totals start again from zero, and a repeated call does not add the loads twice.
void resolveLoads(CSlice& slice, const CPtrArray<CSpOverLoad>& loads, bool risesRight, bool lastSlice) {
    RESULTSLICE& result = slice.result;
    const double right = slice.GetRightX();
    result.load.Set0();
    result.loadSeismic.Set0();
    for (const CSpOverLoad* load : loads) {
        sKaju components;
        // The slice's full width is passed whatever strip is asked about, so a load caught in the
        // narrow edge strip is still resolved for the whole slice.
        const auto actsOn = [&](double from, double to) {
            return load->CalcQ(risesRight, from, to, slice.GetWidth(), result.alpha, components);
        };
        // A strip leaves out its right side, and the last slice has no neighbour to take a load there.
        const bool acts = actsOn(slice.GetLeftX(), right) ||
                          (lastSlice && load->IsSyutyu() && actsOn(right - kEdgeStrip, right + kEdgeStrip));
        // One load may act in both the normal and the seismic state; the same components then go
        // into both totals.
        if (acts && load->actsInNormal) result.load.AddKaju(&components);
        if (acts && load->actsInSeismic) result.loadSeismic.AddKaju(&components);
    }
}

void resolveLoads(CSliceList& list, const CPtrArray<CSpOverLoad>& loads) {
    for (CSlice& slice : list.slices()) {
        // The last slice is recognised by its address, so the loop has to run over references to
        // the list's own slices and not over copies.
        resolveLoads(slice, loads, list.IsRightUpper(), &slice == list.GetSlicePtrLast());
    }
}

// A force is kept only where both its state and its side are switched on; otherwise it is 0. The
// switches are handed on as well, so a force that is off can be told from one that is zero. A
// negative slice index becomes the error kOutsideSlices.
CArbitST arbitraryForceOn(int slice, const CSpOverLoad& load) {
    const auto ifOn = [](bool on, double force) { return on ? force : 0; };
    return {.name = load.GetName(),
            .forces = {.resisting = ifOn(load.actsInNormal && load.resists, load.normalResisting),
                       .driving = ifOn(load.actsInNormal && load.drives, load.normalDriving),
                       .seismicResisting = ifOn(load.actsInSeismic && load.resists, load.seismicResisting),
                       .seismicDriving = ifOn(load.actsInSeismic && load.drives, load.seismicDriving)},
            .slice = slice,
            .normalOn = load.actsInNormal,
            .seismicOn = load.actsInSeismic,
            .resistingOn = load.resists,
            .drivingOn = load.drives,
            .onEndSlice = load.onEndSlice,
            .x = load.startX,
            .errorCode = slice < 0 ? CArbitST::kOutsideSlices : 0};
}

}  // namespace

void CSlice::CalcKajuSeibun(const CConditionList* conditions, const CCase* analysisCase, bool risesRight,
                            bool lastSlice, const CPtrArray<CSpOverLoad>* loads) {
    // Loads given by the caller are used as they are, and neither conditions nor analysisCase is
    // read then. Without them the case is asked for its active loads, so analysisCase must not be
    // null.
    if (loads) return resolveLoads(*this, *loads, risesRight, lastSlice);
    resolveLoads(*this, analysisCase->activeLoads(conditions), risesRight, lastSlice);
}

// The result is false whatever was found; IsKajuExist tells whether a load acts.
bool CSliceList::CalcKaju(const CConditionList* conditions, const CCase* analysisCase) {
    resolveLoads(*this, analysisCase->activeLoads(conditions));
    return false;
}

bool CSliceList::CalcKaju2(const CConditionList* conditions, const CCase* analysisCase,
                           const CStringArray* names) {
    // No names and an empty list of names are the same request.
    resolveLoads(*this, analysisCase->GetCustomActiveLoadList(conditions, names ? *names : CStringArray()));
    return false;
}

// Looks at the stored results, so the loads have to be resolved by CalcKaju or CalcKaju2
// beforehand.
bool CSliceList::IsKajuExist(LoadingMode loadings) const {
    return std::ranges::any_of(slices_, [loadings](const CSlice& slice) {
        return (hasNormal(loadings) && slice.result.load.IsExist()) ||
               (hasSeismic(loadings) && slice.result.loadSeismic.IsExist());
    });
}

RESULTKAJU CSliceList::GetTotalKajuQ(bool seismic) const {
    RESULTKAJU total;
    total.Set0();
    // Plus raises the count by one for each slice added, so the total's count follows the slices
    // and not the loads.
    for (const CSlice& slice : slices_) total.Plus(seismic ? &slice.result.loadSeismic : &slice.result.load);
    return total;
}

void CSliceList::placeArbitraryForces(const CConditionList& conditions, const CCase& analysisCase,
                                      CArbitSTArray& forces) const {
    forces.Init();
    // The end slice is the last one when the slope rises to the right and the first one otherwise.
    // An empty list gives -1, which arbitraryForceOn reports as outside the slices.
    const int headSlice = risesRight_ || slices_.empty() ? GetSize() - 1 : 0;
    for (const CSpOverLoad* load : analysisCase.activeLoads(&conditions)) {
        if (!load->IsArbit()) continue;
        // A load tied to the end slice ignores its own position; any other is looked up by startX.
        const int slice = load->onEndSlice ? headSlice : GetSliceIndexPosX(load->startX, kPositionTolerance);
        CArbitST force = arbitraryForceOn(slice, *load);
        force.mergedSlice = crackBlock_.mergedIndex(slice);
        forces.Add(std::move(force));
    }
}

bool CSliceList::CalcArbitrary(const CConditionList* conditions, const CCase* analysisCase) {
    placeArbitraryForces(*conditions, *analysisCase, arbitraryForces);
    // The sums run over the forces just placed, so this has to follow placeArbitraryForces. Both
    // pointers are dereferenced untested and must not be null.
    arbitraryForces.CalcSum(0, GetSize() - 1);
    return true;
}

}  // namespace oru
