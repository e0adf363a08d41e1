// What a slice list tells about its mass: sizes, sums and strengths.

#include <algorithm>

#include "model/cases/strength_records.h"
#include "orucalc/slice_list.h"

namespace oru {
namespace {

// Answers questions about slices already cut: counts, sums, extents, the slice at a position and
// the strengths in use. They read the slices in their order from left to right, so the first and
// last give the ends of the mass. Most work from geometry, but GetTotalW adds up weights stored in
// each slice's result, which must have been filled before. InitResTotal alone changes the list, by
// setting its totals to zero.
template <class Term>
auto sumOver(std::span<const CSlice> slices, Term term) {
    // The call inside decltype isn't evaluated, so an empty list is fine and gives 0. Counts add
    // up as integers and measures as doubles.
    decltype(term(slices.front())) sum = 0;
    for (const CSlice& slice : slices) sum += term(slice);
    return sum;
}

double highestTop(std::span<const CSlice> slices) {
    // Relies on the undefined value lying below any real height, and answers it when there are no
    // slices.
    double top = kUndefined;
    for (const CSlice& slice : slices) top = std::max({top, slice.GetLeftTopY(), slice.GetRightTopY()});
    return top;
}

}  // namespace

int CSliceList::GetSliceDetailCount() const {
    return sumOver(slices_,
                   [](const CSlice& slice) { return slice.GetTisoCount() + (slice.baseArc() ? 1 : 0); });
}

// A strip between slices without soil is a gap the cut left out; and the layer on a base is one when the
// record over it leaves a stratum that nothing enters below.
bool CSliceList::hasBaseOutsideStrata() const {
    return hasSoillessGap_ || std::ranges::any_of(slices_, [](const CSlice& slice) {
               return slice.IsHang(slice.GetTisoCount() - 1);
           });
}

int CSliceList::GetSliceIndexPosX(double x, double tolerance) const {
    if (slices_.empty()) return -1;
    // Tested first because the ranges below stop short of each right side by the tolerance. For
    // slices 0 to 2 and 2 to 4 with a tolerance of 0.01, x 1.995 belongs to the second, and x 4 is
    // found only by this test.
    if (std::abs(x - slices_.back().GetRightX()) < tolerance) return GetSize() - 1;
    for (int i = 0; i < GetSize(); ++i) {
        if (slices_[i].GetLeftX() - tolerance <= x && x <= slices_[i].GetRightX() - tolerance) return i;
    }
    return -1;
}

bool CSliceList::GetCF(int i, double* c, double* phi) const {
    // An index out of range answers false and leaves both outputs as they were.
    return hasIndex(slices_, i) && slices_[i].GetCF(conditions_, case_, c, phi);
}

bool CSliceList::GetCF_res(int i, double* c, double* phi) const {
    return hasIndex(slices_, i) && slices_[i].GetCF_res(conditions_, case_, c, phi);
}

int CSliceList::GetCFaiKindList(Point2DArray& strengths) const {
    strengths.clear();
    for (int i = 0; i < GetSize(); ++i) {
        Point2D strength;
        GetCF(i, &strength.x, &strength.y);
        // Pairs are compared exactly and kept in order of first appearance: (10, 30), (0, 35),
        // (10, 30) gives two.
        if (std::ranges::find(strengths, strength) == strengths.end()) strengths.push_back(strength);
    }
    return countOf(strengths);
}

const SCF* CSliceList::GetInfoSameSlideStrength(StrengthType& type) const {
    type = StrengthType::None;
    // If no two neighbours differ, all slices share one type.
    const bool mixed =
        std::ranges::adjacent_find(slices_, std::not_equal_to(), &CSlice::strengthType) != slices_.end();
    if (slices_.empty() || mixed) return nullptr;
    type = slices_.front().strengthType;
    // The type is still reported for Specified3, but without a record. An empty or mixed list
    // answers None and null.
    return type == StrengthType::Specified3 ? nullptr : strengthRecord(type, *conditions_, *case_);
}

void CSliceList::InitResTotal() {
    totals.phi = totals.c = totals.area = totals.weight = totals.alpha = totals.length = 0;
    totals.driving = totals.drivingSeismic = totals.normal = totals.normalSeismic = totals.poreForce = 0;
    totals.resisting = totals.resistingSeismic = totals.mAlpha = totals.mAlphaSeismic = 0;
    totals.inertiaNormal = totals.inertiaDriving = 0;
}

double CSliceList::GetTotalW() const {
    return sumOver(slices_, [](const CSlice& slice) { return slice.result.weight; });
}

double CSliceList::GetTotalWwater() const {
    return sumOver(slices_, [](const CSlice& slice) { return slice.GetWwater(); });
}

double CSliceList::GetTotalD() const {
    // Counts only the slices themselves: with slices 0 to 2 and 3 to 5 this is 4, while
    // GetTotalWidth spans the gap and gives 5. Negative widths count as 0.
    return sumOver(slices_, [](const CSlice& slice) { return std::max(slice.GetWidth(), 0.0); });
}

double CSliceList::GetTotalWidth() const {
    return slices_.empty() ? 0 : slices_.back().GetRightX() - slices_.front().GetLeftX();
}

double CSliceList::GetTotalHight() const {
    // The span from the highest top to the lowest bottom, which may belong to different slices. It
    // has a meaning only when there are slices.
    return highestTop(slices_) - GetTotalBottom();
}

double CSliceList::GetTotalBottom() const {
    double bottom = kHuge;
    for (const CSlice& slice : slices_)
        bottom = std::min({bottom, slice.GetLeftBottomY(), slice.GetRightBottomY()});
    return bottom;
}

void CSliceList::GetRect(double& left, double& top, double& right, double& bottom) const {
    left = top = right = bottom = 0;
    // An empty list answers a rectangle of zeros and not the starting values of the searches for
    // top and bottom.
    if (slices_.empty()) return;
    left = slices_.front().GetLeftX();
    top = highestTop(slices_);
    right = slices_.back().GetRightX();
    bottom = GetTotalBottom();
}

double CSliceList::GetH(MassHeight kind) const {
    if (kind == MassHeight::Mean) {
        const double area = sumOver(slices_, [](const CSlice& slice) { return slice.GetArea(kAllLayers); });
        const double width = GetTotalD();
        // An area of 12 over a width of 4 gives 3; without slices, or with only slices of no
        // width, the answer is 0.
        return width > 0 ? area / width : 0;
    }
    double height = 0;
    for (const CSlice& slice : slices_) {
        // The thickness is measured at the sides of each slice, top and bottom at the same x, so
        // it can be less than GetTotalHight.
        height = std::max({height, slice.GetLeftTopY() - slice.GetLeftBottomY(),
                           slice.GetRightTopY() - slice.GetRightBottomY()});
    }
    return height;
}

}  // namespace oru
