// Which results a key admits.

#include "orucalc/result_key.h"

namespace oru {

bool BoundFilter::admitsEither(double first, double second) const {
    // Exclusive bounds must be cleared by more than 1e-9, while inclusive ones forgive a shortfall
    // below that. With a lower bound of 1.2, a value of exactly 1.2 gives a difference of 0, which
    // passes only when inclusive.
    const double tolerance = exclusive ? 1e-9 : -1e-9;
    const bool meetsLower = !hasLower() || first - lower > tolerance || second - lower > tolerance;
    const bool meetsUpper = !hasUpper() || upper - first > tolerance || upper - second > tolerance;
    return meetsLower && meetsUpper;
}

bool BoundFilter::admits(double normal, double seismic, LoadingMode loading) const {
    if (loading == LoadingMode::Both) return admitsEither(normal, seismic);
    return admits(loading == LoadingMode::Seismic ? seismic : normal);
}

// Bounds and exclusive flags stay, so a filter switched on again has its old limits.
void ResultKeyBase::SetNoFilter() {
    ResultFilters& f = filters;
    for (BoundFilter* filter : {&f.fs, &f.ancFs, &f.pr, &f.t, &f.depth, &f.c0, &f.phi0, &f.ky}) {
        filter->on = false;
    }
    f.excludeOverhang = f.excludeAbnormal = false;
    f.hostFilter = 0;
    f.perNode = ResultsPerNode::All;
}

}  // namespace oru
