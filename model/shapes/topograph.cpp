/*
 * Holds the strata by value in an optional, which a null array empties and the first added stratum
 * fills.
 */
#include "model/shapes/topograph.h"

namespace oru {

void CSpTopograph::SetPolyArray(std::unique_ptr<CShapeArray> strata) {
    strata_ = strata ? std::optional(std::move(*strata)) : std::nullopt;
}

CSpStratum& CSpTopograph::addStratum(CSpStratum stratum) {
    if (!strata_) strata_.emplace();
    return *strata_->Add(std::make_unique<CSpStratum>(std::move(stratum)));
}

}  // namespace oru
