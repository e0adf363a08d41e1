// The current result of a case: listing it, its governing values and the host's selection.

#include <algorithm>
#include <utility>

#include "orucalc/arc_case.h"
#include "orucalc/result_grid.h"

namespace oru {
namespace {

CRepMeshPoint* entryOf(const CPtrArray<CRepMeshPoint>& results, int index) {
    return hasIndex(results, index) ? results[index] : nullptr;
}

// Undefined factors are passed over so that they cannot become the minimum.
void keepSmaller(double& smallest, double fs) {
    if (isOrdinary(fs)) smallest = std::min(smallest, fs);
}

}  // namespace

CArcCalcResult CArcCase::takeResult() {
    // The list and the current point refer to trials of the grids that are about to leave the
    // case, so they go first.
    forgetListedResults();
    return std::exchange(result_, {});
}

void CArcCase::forgetListedResults() {
    resultList.clear();
    currentPoint_ = nullptr;
}

void CArcCase::ClearOtherResult() {
    for (CArcCalcResult& saved : savedResults) saved.ClearOldResult();
}

void CArcCase::ClearAcceptFlag() {
    for (CRepMesh* grid : result_.grids()) grid->ClearAcceptFlag();
}

int CArcCase::SerialResult(CPtrArray<CRepMeshPoint>* out) {
    if (!out) return 0;
    *out = admittedResults(GetResultMesh(), GetChildReps(), resultKey);
    return countOf(*out);
}

// Works on a copy of the key, leaving the case's filter as it is. Trials at a centre shared
// between grids still count once.
int CArcCase::FullSizeResult(CRepMesh* grid, const CRepeatArray* children) {
    CRepeateKey unfiltered = resultKey;
    unfiltered.SetNoFilter();
    return countOf(admittedResults(grid, children, unfiltered));
}

// Asking for seismic results when the key has no earthquake gives an empty list, so GetMinFs then
// answers kHuge and GetMaxPr kUndefined.
CPtrArray<CRepMeshPoint> CArcCase::resultsUnder(bool seismic) {
    CPtrArray<CRepMeshPoint> results;
    if (!seismic || hasSeismic(resultKey.GetQuake())) SerialResult(&results);
    return results;
}

double CArcCase::GetMinFs(bool seismic) {
    double before = kHuge;
    double after = kHuge;
    GetMinFs2(before, after, seismic);
    return resultKey.countermeasure ? after : before;
}

void CArcCase::GetMinFs2(double& minFs, double& minFsAfter, bool seismic) {
    minFs = minFsAfter = kHuge;
    for (const CRepMeshPoint* trial : resultsUnder(seismic)) {
        keepSmaller(minFs, trial->GetFs(seismic));
        keepSmaller(minFsAfter, trial->GetAncFs(seismic));
    }
}

double CArcCase::GetMaxPr(bool seismic) {
    double largest = kUndefined;
    for (const CRepMeshPoint* trial : resultsUnder(seismic)) {
        // std::max starts from kUndefined, which relies on that value lying below the ordinary
        // ones.
        if (const double pr = trial->GetPr(seismic); isOrdinary(pr)) largest = std::max(largest, pr);
    }
    return largest;
}

// Here n counts in resultList, and a null grid also clears the current point. The overload below
// counts in a freshly admitted list and leaves the current point alone.
void CArcCase::SelectResultMesh(CRepMesh* grid, int n) {
    currentPoint_ = grid ? entryOf(resultList, n) : nullptr;
    if (grid) grid->highlighted = currentPoint_;
}

void CArcCase::SelectResultMesh(CRepMesh* grid, const CRepeatArray* children, int n) {
    if (grid) grid->highlighted = entryOf(admittedResults(grid, children, resultKey), n);
}

CRepMeshPoint* CArcCase::GetSelMeshPoint() const {
    return entryOf(resultList, selectedResult);
}

}  // namespace oru
