#pragma once

// The bookkeeping that anchors and geotextiles share. A force that cannot be computed makes every sum
// that it enters undefined, and with them the safety factor.

#include "model/cases/formula_codes.h"
#include "orucalc/anchor_settings.h"
#include "orucalc/trial_circle.h"

namespace oru {

/// Whether a loading mode asks for the seismic case or, without `quake`, for the normal one.
constexpr bool isComputed(LoadingMode loading, bool quake) {
    return quake ? hasSeismic(loading) : hasNormal(loading);
}

/// Whether an anchor's force acts on the slip surface: it takes part, and crosses at a known angle.
bool actsOnSlip(const CAnchor& anchor);

/// How the formula and the effect book an anchor's restraining and tightening components.
CountermeasureSums bookForces(double restraining, double tightening, const AnchorSettings& settings);

/// Writes the values before the countermeasure into a record, and makes its forces undefined.
void startRecord(sRESULTANCHOR& record, const LoadingResult& bare);

/// Writes an anchor's forces into its record.
void recordForces(sRESULTANCHOR& record, const CountermeasureSums& forces);

/// For an anchor that does not act.
inline constexpr CountermeasureSums kUndefinedForces{kUndefined, kUndefined, kUndefined, kUndefined};

/// The sums over the anchors that act under one loading.
class ForceTally {
public:
    /// Adds one anchor's forces, and the design force (kN/m) that they come from.
    void add(const CountermeasureSums& forces, double designForce);

    const CountermeasureSums& sums() const { return sums_; }
    int count() const { return count_; }
    /// The sum of the design forces, rounded down.
    double designForce() const;
    /// The safety factor with the sums added to the bare ones, corrected as the bare factor is; kHuge
    /// when nothing drives any more.
    double factorAfter(const LoadingResult& bare) const;

private:
    CountermeasureSums sums_;
    double designForce_ = 0;
    int count_ = 0;
};

/// Rounds a sum of design forces down, but not for the noise of adding them.
double roundDesignSum(double force);

}  // namespace oru
