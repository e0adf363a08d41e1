#include "model/shapes/topograph.h"

namespace oru {

void CSpStratum::bindProp(const StratumPropArray& records) {
    if (hasIndex(records, propIndex_) && records[propIndex_]) prop_ = records[propIndex_];
}

void CSpTopograph::SetPolyArray(std::unique_ptr<CShapeArray> strata) {
    strata_ = strata ? std::optional(std::move(*strata)) : std::nullopt;
}

CSpStratum& CSpTopograph::addStratum(CSpStratum stratum) {
    if (!strata_) strata_.emplace();
    return *strata_->Add(std::make_unique<CSpStratum>(std::move(stratum)));
}

void CSpTopograph::bindProps(const StratumPropArray& records) {
    for (int i = 0; strata_ && i < strata_->GetSize(); ++i) {
        if (auto* stratum = strata_->at<CSpStratum>(i)) stratum->bindProp(records);
    }
}

}  // namespace oru
