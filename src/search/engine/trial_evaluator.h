#pragma once

#include <memory>

#include "orucalc/calc_driver.h"
#include "orucalc/slice_list.h"
#include "search/engine/search_job.h"

namespace oru {

class CSlideDrawObj;
struct BackAnalysisResult;

/// The arithmetic of a search: it slices trial surfaces and computes their results.
class TrialEvaluator {
public:
    explicit TrialEvaluator(const SearchJob& job);

    /// The surface's results, with it as their slip line but no circle; null when its slices are not
    /// accepted.
    std::unique_ptr<CRepMeshPoint> evaluate(CSlideDrawObj surface);

private:
    void cut(CSliceList& slices) const;
    bool accepts(const CSliceList& slices, const CSlideDrawObj& surface) const;
    void backAnalyse(CSliceList& slices, BackAnalysisResult& result);
    void analyse(CSliceList& slices, CSpSlideFace& face, CRepMeshPoint& trial);
    double factorWithoutImpounding() const;
    double storeSeismicCorrection() const;

    const SearchJob& job_;
    CCalcDriver driver_;
    CSliceList slices_;  // of the latest trial
};

}  // namespace oru
