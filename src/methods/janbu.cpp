/*
 * Builds the sums of the horizontal force balance over slices that are numbered as if the crack
 * block were one slice. InitCalc fixes the correction factor from the shape of the surface and
 * stores the crack's water force before a slice is visited. SetSliceParamAll then sends each
 * number in the range either to the block or, turned back into a list index, to the ordinary path.
 * T and T′ are written into the slice's result from the weight and loads found there, so those
 * must be filled in first.
 */
#include "methods/janbu.h"

#include <algorithm>

namespace oru {
namespace {

/// How far the base of a slice reaches from the chord between two points, the left one first.
double depthBelowChord(const CSlice& slice, const CDPoint& from, const CDPoint& to) {
    const CArc* arc = slice.baseArc();
    // Without an arc the base is straight, so its farthest point from the chord is one of its two
    // ends.
    if (!arc) {
        const int base = slice.GetTisoCount();
        return std::max(GetDistLP(from, to, slice.GetPointLeft(base)),
                        GetDistLP(from, to, slice.GetPointRight(base)));
    }
    // A circle is deepest where its radius is normal to the chord, which is under one slice only.
    const CDPoint along = (to - from) / Hypot(from, to);
    // Turning the chord's direction clockwise points below it: a chord along (1, 0) gives (0, -1),
    // so the deepest point is one radius straight below the centre. The slices that do not hold
    // this point answer 0, which does no harm because CalcF0 keeps the largest depth.
    const CDPoint deepest = arc->centre + CDPoint(along.y, -along.x) * arc->radius;
    return IsRangeValue(slice.GetLeftX(), slice.GetRightX(), deepest.x, kNoise) ? GetDistLP(from, to, deepest)
                                                                                : 0;
}

/// f0 for a surface that lies `depth` below its chord.
double correctionFor(double depth, double chordLength) {
    if (chordLength <= 0) return 0;
    // The two branches meet here, since 50 × 0.02 = 1; below that ratio the power would fall under
    // 1. A ratio of 0.2 gives 10^(1/33.6), about 1.071.
    if (depth / chordLength <= 0.02) return 1;
    return round(std::pow(50 * depth / chordLength, 1 / 33.6), Quantity::CorrectionFactor);
}

}  // namespace

bool CCalcJanbu::CheckCaseParams(const CCalcInfo& info) const {
    if (!CCalcBishop::CheckCaseParams(info)) return false;
    if (WhatKind() != FormulaType::ShinJanbu) return true;
    CDPoint top, bottom;
    // Only whether the crack can be located counts here; the coordinates themselves are dropped.
    return info.conditions && info.analysisCase->GetCrackCoordinates(info.conditions, &top, &bottom);
}

// Merged indices.

SliceRange CCalcJanbu::realSlices(int merged) const {
    // The number of list entries that merging hides. With a block of slices 3 to 5 it is 2: merged
    // 2 stays {2, 2}, merged 3 becomes {3, 5} and merged 4 becomes {6, 6}.
    const int hidden = block().last - block().first;
    return {merged > block().first ? merged + hidden : merged,
            merged >= block().first ? merged + hidden : merged};
}

int CCalcJanbu::neighbour() const {
    // The result may lie outside the list, so it has to be checked before it is used as an index.
    return list().IsRightUpper() ? block().first - 1 : block().last + 1;
}

// The correction factor.

SliceRange CCalcJanbu::GetF0Idx() const {
    const int last = list().GetSize() - 1;
    if (!block().exists()) return {0, last};
    if (!list().IsRightUpper()) return {neighbour(), last};
    // The block itself is left out: with ten slices, the head on the right and a block of 8 and 9,
    // slices 0 to 7 are measured. A block that starts at slice 0 has no neighbour here, and then
    // the whole list counts.
    return {0, neighbour() < 0 ? last : neighbour()};
}

double CCalcJanbu::CalcF0() {
    const SliceRange measured = GetF0Idx();
    const CSlice* first = list().GetSlicePtr(measured.first);
    const CSlice* last = list().GetSlicePtr(measured.last);
    if (!first || !last) return kUndefined;

    const CDPoint from(first->GetLeftX(), first->GetLeftBottomY());
    const CDPoint to(last->GetRightX(), last->GetRightBottomY());
    double depth = 0;
    for (int i = measured.first; i <= measured.last; ++i) {
        depth = std::max(depth, depthBelowChord(list().slices()[i], from, to));
    }
    JanbuCorrection& found = list().janbuCorrection;
    found.chordLength = round(Hypot(from, to), Quantity::X);
    found.depth = round(depth, Quantity::X);
    // The factor comes from the rounded depth and length, so it can be reproduced from the figures
    // kept in the list.
    found.f0 = correctionFor(found.depth, found.chordLength);
    return found.f0;
}

// Water in the crack.

double CCalcJanbu::waterThrust(double depth) const {
    // The pressure grows evenly with depth, so the thrust is the area of a triangle: a depth of 2
    // and a unit weight of 9.8 give 19.6.
    return isvalids(depth) ? round(depth * depth * waterUnitWeight_ / 2, Quantity::CrackWaterForce)
                           : kUndefined;
}

double CCalcJanbu::crackWaterForce() const {
    const CrownCrack& crack = analysisCase().crownCrack;
    // A force entered directly is passed on as it is, with or without a block; a force worked out
    // from the water depth needs a block.
    if (crack.directWaterForce) return crack.waterForce;
    return block().exists() ? waterThrust(crack.waterDepth) : kUndefined;
}

bool CCalcJanbu::pushesHeadSlice() const {
    const CrownCrack& crack = analysisCase().crownCrack;
    return crack.directWaterForce && isvalids(crack.waterForce);
}

double CCalcJanbu::GetCrackTExtra() const {
    return isvalids(list().crackWaterForce) ? list().crackWaterForce : 0;
}

bool CCalcJanbu::InitCalc(bool seismic) {
    if (!CCalcBishop::InitCalc(seismic)) return false;
    // The factor depends on geometry alone, so both loadings share it.
    correction_ = correctionSeismic_ = CalcF0();
    list().crackWaterForce = crackWaterForce();
    return correction_ > 0;
}

// Ordinary slices.

void CCalcJanbu::setDrivingWith(const SliceView& s, double thrust) {
    RESULTSLICE& r = s.result;
    const auto driving = [&](const RESULTKAJU& load) {
        // Balancing horizontally puts tan α on the vertical forces, while q1 and the thrust enter
        // in full: a weight of 100, q3 of 20 and tan α of 0.5 give 60 before those two.
        return round(s.alpha.tan() * (r.weight + load.q3) + load.q1 + thrust, Quantity::DrivingForce);
    };
    r.driving = driving(r.load);
    r.drivingSeismic = driving(r.loadSeismic);
}

bool CCalcJanbu::SetSliceParam(const SliceView& s) {
    if (!CCalcBishop::SetSliceParam(s)) return false;
    setDriving(s);
    return true;
}

CCalcBishop::Terms CCalcJanbu::termsOf(const SliceView& s, const BaseStrength& strength) const {
    Terms terms = CCalcBishop::termsOf(s, strength);
    // Both parts of Bishop's divisor take a further cos α, because the resisting force is balanced
    // horizontally here.
    terms.m0 *= s.alpha.cos;
    terms.m1 *= s.alpha.cos;
    terms.inertiaWeight = s.result.weight + s.result.loadSeismic.q3;
    return terms;
}

bool CCalcJanbu::SetSliceParamAll() {
    for (int i = range_.first; i <= range_.last; ++i) {
        if (!(i == block().first ? SetSliceParamCrack() : addSlice(realSlices(i).first))) return false;
    }
    const int head = list().IsRightUpper() ? GetMaxSliceIdx() : 0;
    // The two conditions are joined so that the water force enters once even when both hold. The
    // range matters because surplusFromToe evaluates one merged slice at a time, and only the one
    // at the crack may receive the force.
    if (evaluatesBlock() || (pushesHeadSlice() && range_.contains(head))) {
        totals().driving += GetCrackTExtra();
        totals().drivingSeismic += GetCrackTExtra();
    }
    return true;
}

bool CCalcJanbu::CalcCore2(bool seismic, double factor, double trialTanPhi) {
    if (!CCalcBishop::CalcCore2(seismic, factor, trialTanPhi)) return false;
    if (seismic && evaluatesBlock()) totals().inertiaDriving += GetCrackTeExtra();
    return true;
}

// The crack block.

BaseAngle CCalcJanbu::CalcCrackAlpha(int /*index*/) const {
    return list().GetSlicePtr(neighbour()) ? view(neighbour()).alpha : BaseAngle{};
}

BaseStrength CCalcJanbu::GetCrackCFai(int /*index*/) {
    BaseStrength strength = list().GetSlicePtr(neighbour()) ? strengthOf(neighbour()) : BaseStrength{};
    // This changes a copy: the neighbour keeps its cohesion, and the block keeps the neighbour's
    // friction.
    strength.c = 0;
    return strength;
}

std::optional<SliceView> CCalcJanbu::setCrackSlice(int index) {
    SliceView s = view(index);
    // The borrowed angle has to be in place before the loads are resolved and T is worked out, and
    // the old result is emptied before anything new is written.
    s.alpha = CalcCrackAlpha(index);
    RESULTSLICE& r = s.result;
    ClearSliceParam(r);
    resolveLoads(s);
    r.alpha = s.alpha.radians;
    r.length = s.statics.length;
    r.area = s.statics.area;
    r.weight = s.statics.weight;
    r.poreForce = CalcCrackU(s.slice);
    // Leaving here, before the sums are touched, keeps a failed slice out of the block's figures.
    if (!isOrdinary(r.weight) || !isOrdinary(r.poreForce)) return std::nullopt;

    CrackBlockSums& sums = list().crackSums;
    sums.weight += r.weight;
    sums.q2 += r.load.q2;
    sums.q3 += r.load.q3;
    sums.q2Seismic += r.loadSeismic.q2;
    sums.q3Seismic += r.loadSeismic.q3;
    return s;
}

CCalcBishop::Terms CCalcJanbu::crackTermsOf(const SliceView& s) {
    Terms terms = termsOf(s, GetCrackCFai(s.index));
    terms.soughtCohesionWidth = CalcCrackRBFai0(s);
    s.result.SetCFai(terms.strength.c, terms.strength.phi);
    return terms;
}

bool CCalcJanbu::SetSliceParamCrack() {
    // These are list indices, not merged ones. Each slice adds its own weight and terms to the
    // totals, so the block is one slice only in the merged numbering.
    for (int i = block().first; i <= block().last; ++i) {
        const auto s = setCrackSlice(i);
        if (!s) return false;
        setDriving(*s);
        addToTotals(s->result);
        if (!addTerms(crackTermsOf(*s))) return false;
    }
    return true;
}

}  // namespace oru
