// The boundary records of a slice: their order, and what lies between them.

#include <algorithm>

#include "model/shapes/boring.h"
#include "model/shapes/shape_array.h"
#include "model/shapes/stratum.h"
#include "orucalc/slice.h"
#include "slices/levels.h"

namespace oru {
namespace {

constexpr CDPoint kNoSuchPoint{kHuge, kHuge};

// Boundaries do not cross inside a slice, but they may meet at one side: the other side decides.
bool liesAbove(const DEVY& a, const DEVY& b) {
    const double atLeft = a.leftY - b.leftY;
    const double atRight = a.rightY - b.rightY;
    return (std::abs(atRight) >= std::abs(atLeft) ? atRight : atLeft) > 0;
}

}  // namespace

void CSlice::Init() {
    setBaseArc(std::nullopt);
    takeWater({});
    remainArea_ = 0;
    boring_ = nullptr;
    ownC = ownPhi = residualC = residualPhi = kUndefined;
}

void CSlice::AddDEVY(const DEVY& record) {
    records_.push_back(record);
    statics_.reset();
}

void CSlice::AppendDEVYArray(std::span<const DEVY> records) {
    constexpr int kStillToCome = 2;  // the base and the water level
    records_.reserve(records_.size() + records.size() + kStillToCome);
    records_.insert(records_.end(), records.begin(), records.end());
    statics_.reset();
}

void CSlice::removeRecord(int i) {
    if (hasIndex(records_, i)) records_.erase(records_.begin() + i);
    statics_.reset();
}

const DEVY* CSlice::GetTopStratumDEVY() const {
    const auto found =
        std::ranges::find_if(records_, [](const DEVY& record) { return asStratum(record.shape); });
    return found == records_.end() ? nullptr : &*found;
}

const CSpStratum* CSlice::SearchDevyStratum(int i) const {
    for (; hasIndex(records_, i); --i) {
        if (const CSpStratum* stratum = asStratum(records_[i].shape)) return stratum;
    }
    return nullptr;
}

int CSlice::SearchCrackDevy() const {
    for (int i = 1; i < GetTisoCount(); ++i) {
        if (IsCrackDevy(i)) return i;
    }
    return -1;
}

bool CSlice::IsCrackDevy(int i) const {
    return hasIndex(records_, i) && records_[i].shape && !asStratum(records_[i].shape);
}

void CSlice::SwapDEVY(DEVY* first, DEVY* second) {
    std::swap(*first, *second);
    std::swap(first->hang, second->hang);
}

// A polygon goes on below a level when it has been crossed an odd number of times down to there.
bool CSlice::opensLayer(int i) const {
    const DEVY& record = records_[i];
    bool open = false;
    for (int j = 0; j < GetDEVYsize(); ++j) {
        if (j > i && !coincide(records_[j], record, kPointTolerance)) break;
        if (records_[j].shape == record.shape) open = !open;
    }
    return open;
}

void CSlice::SortDEVY() {
    // By insertion: there are few records, and strata mostly come in their order.
    for (int i = 1; i < GetDEVYsize(); ++i) {
        for (int j = i; j > 0 && liesAbove(records_[j], records_[j - 1]); --j) {
            SwapDEVY(&records_[j], &records_[j - 1]);
        }
    }
    for (int i = 0; i + 1 < GetDEVYsize(); ++i) {
        if (coincide(records_[i], records_[i + 1], kPointTolerance) && opensLayer(i)) {
            SwapDEVY(&records_[i], &records_[i + 1]);
        }
    }
    statics_.reset();
}

void CSlice::DelSameDEVY() {
    for (int i = 0; i + 1 < GetDEVYsize();) {
        const bool mayGo = i > 0 || !records_[0].shape || (!arc_ && GetDEVYsize() == 2);
        if (mayGo && coincide(records_[i], records_[i + 1], kLevelTolerance)) {
            removeRecord(i);
        } else {
            ++i;
        }
    }
}

void CSlice::SetHang(const CShapeArray* strata) {
    for (int i = 1; i < GetTisoCount(); ++i) {
        DEVY& record = records_[i];
        record.hang = false;

        // Only a polygon that has been entered can be left. What lies under it is then looked up.
        const bool entered = std::ranges::count(records().first(i), record.shape, &DEVY::shape) > 0;
        if (!record.shape || !entered) continue;
        // The lowest trapezoid over an arc may have no thickness; the segment under it always has.
        const bool overSegment = arc_ && i + 1 == GetTisoCount();
        const CShape* below = strata ? strata->FindPolygon(Juushin(overSegment ? i + 1 : i)) : nullptr;
        if (!below && !coincide(record, records_[i - 1], kNoExtent)) {
            record.hang = true;
        } else {
            record.shape = below;
        }
    }
    statics_.reset();
}

CDPoint CSlice::GetPointLeft(int i) const {
    return hasIndex(records_, i) ? CDPoint(left_, records_[i].leftY) : kNoSuchPoint;
}

CDPoint CSlice::GetPointRight(int i) const {
    return hasIndex(records_, i) ? CDPoint(right_, records_[i].rightY) : kNoSuchPoint;
}

int CSlice::GetPoint(bool left, const CShape* shape, CDPoint* out) const {
    if (!shape || records_.empty()) return 0;
    int count = 0;
    const auto write = [&](const DEVY& record) {
        out[count++] = left ? CDPoint(left_, record.leftY) : CDPoint(right_, record.rightY);
    };
    switch (shape->WhatKind()) {
        case ShapeKind::Topograph: write(records_.front()); break;
        case ShapeKind::WaterLevel: write(water_); break;
        case ShapeKind::SlideFace:
        case ShapeKind::SlideDrawObj: write(records_.back()); break;
        case ShapeKind::Stratum:
            for (const DEVY& record : records_) {
                if (record.shape == shape) write(record);
            }
            break;
        default: break;
    }
    return count;
}

CString CSlice::GetTisoName(int i) const {
    if (!hasIndex(records_, i)) return "-";
    const CSpStratum* stratum = SearchDevyStratum(i);
    return stratum ? stratum->GetPropString(StratumProperty::Name) : "水";
}

CString CSlice::GetTishituName(int i) const {
    if (!hasIndex(records_, i)) return "-";
    const CSpStratum* stratum = SearchDevyStratum(i);
    return stratum ? stratum->GetPropString(StratumProperty::Geology) : "";
}

CString CSlice::GetBoringName() const {
    return boring_ ? boring_->GetName() : "";
}

}  // namespace oru
