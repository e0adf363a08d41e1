// Sections: the runs of slices that share a base and a strength, by which a report adds up.

#include <algorithm>

#include "model/values/units.h"
#include "orucalc/slice_list.h"

namespace oru {
namespace {

// Applied to the absolute difference of two base angles; 1e-5 is a rise of about 1 mm over 100 m.
constexpr double kSameAngle = 1e-5;  // radians

bool areParallel(const CSlice& a, const CSlice& b) {
    return std::abs(a.GetBottomAngle(a.GetCenterX()) - b.GetBottomAngle(b.GetCenterX())) <= kSameAngle;
}

// Two straight bases match when they lie on one segment of the surface or have equal slopes, even
// if one is offset from the other. Two arcs need the same segment, centre and radius, and an arc
// does not match a straight base.
bool shareBase(const CSlice& a, const CSlice& b, const CSlideDrawObj& surface) {
    const bool onOneSegment = surface.GetPointIndex(a.GetCenterX()) == surface.GetPointIndex(b.GetCenterX());
    const CArc* arcA = a.baseArc();
    const CArc* arcB = b.baseArc();
    if (!arcA && !arcB) return onOneSegment || areParallel(a, b);
    return arcA && arcB && onOneSegment && arcA->centre == arcB->centre && arcA->radius == arcB->radius;
}

/// Whether `slice` goes on along the arc or the straight line of `previous`.
bool continuesBase(const CSlice& previous, const CSlice& slice) {
    if (previous.baseArc() && slice.baseArc()) return slice.baseArc()->IsSameGroup(*previous.baseArc());
    return !previous.baseArc() && !slice.baseArc() && areParallel(previous, slice);
}

}  // namespace

// An index outside the list gives false. The strength type is compared along with the values, so
// equal numbers from different types still part two slices, and so does the edge of the crack
// block.
bool CSliceList::IsSameGroup(int a, int b) const {
    if (!hasIndex(slices_, a) || !hasIndex(slices_, b)) return false;
    const auto strengthOf = [this](int i) {
        Point2D strength;
        GetCF(i, &strength.x, &strength.y);
        return std::tuple(slices_[i].strengthType, strength, slices_[i].IsGyaku());
    };
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): slices are cut from a surface, which stays
    return strengthOf(a) == strengthOf(b) && shareBase(slices_[a], slices_[b], *surface_) &&
           crackBlock_.contains(a) == crackBlock_.contains(b);
}

int CSliceList::GetKukanSize() const {
    CUIntArray sectionOfSlice;
    return GetKukanInfo(sectionOfSlice);
}

// Numbers the sections in slice order: with heads at slices 0 and 3 of five, the array becomes 0 0
// 0 1 1 and the result is 2. Slice 0 has to count as a head, or count - 1 would put -1 into an
// unsigned array.
int CSliceList::GetKukanInfo(CUIntArray& sectionOfSlice) const {
    sectionOfSlice.clear();
    int count = 0;
    for (int i = 0; i < GetSize(); ++i) {
        if (IsGroupHead(i)) ++count;
        sectionOfSlice.push_back(count - 1);
    }
    return count;
}

// For k out of range, first is -1 and the other outputs keep what the caller had in them. The
// pointers start, end and arc may be null.
bool CSliceList::GetKukanInfo(int k, int& first, int& last, CDPoint* start, CDPoint* end, bool& isArc,
                              CArc* arc) const {
    first = -1;
    CUIntArray sectionOfSlice;
    if (k < 0 || k >= GetKukanInfo(sectionOfSlice)) return false;
    // The section numbers do not fall from one slice to the next, which this binary search needs.
    // In 0 0 0 1 1, k = 1 gives first = 3 and last = 4.
    const auto members = std::ranges::equal_range(sectionOfSlice, static_cast<unsigned>(k));
    first = static_cast<int>(members.begin() - sectionOfSlice.begin());
    last = first + countOf(members) - 1;

    const CSlice& head = slices_[first];
    const CSlice& tail = slices_[last];
    if (start) *start = head.GetPointLeft(head.GetTisoCount());
    if (end) *end = tail.GetPointRight(tail.GetTisoCount());
    isArc = head.baseArc() != nullptr;
    if (isArc && arc) {
        *arc = *head.baseArc();
        // The head's arc is stretched to where the tail's arc ends. The tail's pointer is not
        // tested, which relies on a section holding no mix of arcs and straight bases.
        arc->endAngle = tail.baseArc()->endAngle;
    }
    return true;
}

double CSliceList::GetKukanRa(int k) const {
    int first = -1;
    int last = -1;
    CDPoint start;
    CDPoint end;
    bool isArc = false;
    if (!GetKukanInfo(k, first, last, &start, &end, isArc, nullptr) || !isArc) return kUndefined;
    const double middle = (start.x + end.x) / 2;
    for (const ArcCorrection& arc : {firstArc, secondArc}) {
        // The middle has to lie strictly inside the range, and a zero lever is passed over before
        // it can divide. If both ranges hold the middle, firstArc wins.
        if (arc.startX < middle && middle < arc.endX && arc.lever != 0) {
            return round(arc.radius / arc.lever, Quantity::RadiusRatio);
        }
    }
    return kUndefined;
}

// Merges by geometry alone, so a change of strength does not break a line here as it breaks a
// section. Entry n of arcs belongs to entry n of arcLines.
int CSliceList::GetEnkoLineRange(Point3DArray& arcs, Line2DArray& arcLines,
                                 Line2DArray& straightLines) const {
    arcs.clear();
    arcLines.clear();
    straightLines.clear();
    for (int i = 0; i < GetSize(); ++i) {
        const CSlice& slice = slices_[i];
        const CArc* arc = slice.baseArc();
        Line2DArray& lines = arc ? arcLines : straightLines;
        if (i == 0 || !continuesBase(slices_[i - 1], slice)) {
            lines.push_back({.start = {slice.GetLeftX(), slice.GetLeftBottomY()}});
            if (arc) arcs.push_back({arc->centre.x, arc->centre.y, arc->radius});
        }
        // The array cannot be empty here: either a line was just pushed, or the previous slice had
        // the same kind of base and its line is the last one in this array.
        lines.back().end = {slice.GetRightX(), slice.GetRightBottomY()};
    }
    return countOf(arcLines) + countOf(straightLines);
}

}  // namespace oru
