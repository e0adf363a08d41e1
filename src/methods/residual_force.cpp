// How the surplus of resisting over driving force accumulates from the toe of the sliding mass.

#include <numeric>

#include "methods/calc_base.h"

namespace oru {

/// For each of the slices, from left to right, the rounded surplus between the toe and its far side.
std::optional<std::vector<double>> CCalcBase::surplusFromToe(SliceRange slices, bool seismic, double fs) {
    if (!seismic) kh_ = 0;
    if (!isvalids(fs) || !isvalids(kh_)) return std::nullopt;
    fs = round(fs, Quantity::SafetyFactor);

    std::vector<double> sums;
    for (int i = slices.first; i <= slices.last; ++i) {
        range_ = {i, i};
        if (!CalcCore(seismic, fs)) return std::nullopt;
        const RESULTSLICE& one = totals();
        sums.push_back(seismic ? correction_ * one.resistingSeismic - one.GetTTe()
                               : correction_ * one.resisting - one.driving);
    }
    if (list().IsRightUpper()) {
        std::partial_sum(sums.begin(), sums.end(), sums.begin());
    } else {
        std::partial_sum(sums.rbegin(), sums.rend(), sums.rbegin());
    }
    for (double& sum : sums) sum = round(sum, Quantity::ResidualForce);
    return sums;
}

double CCalcBase::GetRu(int index, CSliceList& list, CCalcInfo& info, double fs) {
    if (list.GetSize() == 0) return kUndefined;
    bind(list, info);
    const int merged = FixRuIndex(index);
    const bool toeIsLeft = list.IsRightUpper();
    const auto sums =
        surplusFromToe(toeIsLeft ? SliceRange{0, merged} : SliceRange{merged, range_.last}, false, fs);
    if (!sums) return kUndefined;
    return toeIsLeft ? sums->back() : sums->front();
}

Point2DArray CCalcBase::GetFullRu(CSliceList& list, CCalcInfo& info, bool seismic, double fs) {
    bind(list, info);
    const std::span<const CSlice> slices = list.slices();
    const auto sums = slices.empty() ? std::nullopt : surplusFromToe(range_, seismic, fs);
    if (!sums) return Point2DArray(slices.size() + 1, {kUndefined, kUndefined});

    // One point for each slice, so the slices of a crack block repeat the block's.
    const bool toeIsLeft = list.IsRightUpper();
    Point2DArray curve;
    if (toeIsLeft) curve.push_back({slices.front().GetLeftX(), 0});
    for (int i = 0; i < list.GetSize(); ++i) {
        const int merged = FixRuIndex(i);
        const SliceRange run = realSlices(merged);
        curve.push_back(
            {toeIsLeft ? slices[run.last].GetRightX() : slices[run.first].GetLeftX(), (*sums)[merged]});
    }
    if (!toeIsLeft) curve.push_back({slices.back().GetRightX(), 0});
    return curve;
}

std::pair<double, double> CCalcBase::GetMinMaxRu(CSliceList& list, CCalcInfo& info, bool seismic, double fs) {
    return GetFullRu(list, info, seismic, fs).GetRangeY();
}

}  // namespace oru
