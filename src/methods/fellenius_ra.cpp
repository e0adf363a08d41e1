/*
 * Extends the ordinary method by weighting the sums over each arc of the slip surface with the
 * ratio of its radius to a reduced lever arm. InitCalc derives the ratios from the ground and slip
 * surface and assigns each slice to a part. During the evaluation addSlice sums the forces by
 * part, and CalcCore then replaces the plain totals with the weighted ones. The yield coefficient
 * applies the same ratios slice by slice.
 */
#include "methods/fellenius_ra.h"

#include <algorithm>

#include "model/shapes/slide_face.h"
#include "model/shapes/topograph.h"

namespace oru {
namespace {

/// The segments of a surface from left to right, a letter each: "AS" is an arc and then a straight line.
CString makeOf(const CSlideDrawObj& surface) {
    CString make;
    // A surface of n points has n - 1 segments; with fewer than two points the make is empty.
    for (int i = 0; i + 1 < surface.GetSize(); ++i) make += surface.isArc(i) ? 'A' : 'S';
    return make;
}

/// The correction of an arc that meets the straight part at `junction`; none when it cannot be found.
std::optional<ArcCorrection> correctionOf(const CArc& arc, const CDPoint& junction, const CShape& ground) {
    constexpr double kCrossingTolerance = 0.001;
    // The line starts at the junction and runs through the centre to 100 times their distance
    // beyond it, so that it reaches the ground. With the centre at (0, 10) and the junction at (0,
    // 0) it ends at (0, 1010).
    const CDPoint far = arc.centre + (arc.centre - junction) * 100;
    ArcCorrection correction;
    double depth = kHuge;
    for (int i = 0; i + 1 < ground.GetSize(); ++i) {
        CDPoint crossing;
        const auto found =
            CrossLL(kCrossingTolerance, far, junction, ground.GetAt(i), ground.GetAt(i + 1), crossing);
        // The line can cross the ground more than once; the crossing nearest to the junction gives
        // the depth.
        if (found == LineCrossing::Both && Hypot(junction, crossing) < depth) {
            depth = Hypot(junction, crossing);
            correction.crossing = crossing;
        }
    }
    correction.radius = arc.radius;
    // With a radius of 20 and a depth of 6 the lever is 18.
    correction.lever = arc.radius - depth / 3;
    // The depth is still huge when no crossing was found. A lever of zero cannot be divided by,
    // and elsewhere it marks a missing arc, so it must not be stored as a result.
    if (depth == kHuge || correction.lever == 0) return std::nullopt;
    // An arc may be drawn in either direction, so its ends are put in order of x.
    correction.startX = std::min(arc.GetStart().x, arc.GetEnd().x);
    correction.endX = std::max(arc.GetStart().x, arc.GetEnd().x);
    return correction;
}

// A lever of zero stands for no arc, whose part keeps the factor 1. A radius of 20 over a lever of
// 18 gives about 1.11.
double factorOf(const ArcCorrection& arc) {
    return arc.lever == 0 ? 1 : round(arc.radius / arc.lever, Quantity::RadiusRatio);
}

}  // namespace

bool CCalcFelleniusRa::CheckCaseParams(const CCalcInfo& info) const {
    const CSpSlideFace* face = info.conditions ? info.analysisCase->slipFace(info.conditions) : nullptr;
    if (!OrdinaryMethod::CheckCaseParams(info) || !face) return false;
    const CString make = makeOf(face->surface());
    return make == "AS" || make == "SA" || make == "AA" || make == "ASA";
}

bool CCalcFelleniusRa::SetRA() {
    const CShape* ground = analysisCase().ground(list().conditions());
    const CSpSlideFace* face = analysisCase().slipFace(list().conditions());
    if (!ground || !face) return false;
    const CSlideDrawObj surface = face->surface();
    const CString make = makeOf(surface);
    if (make != "AS" && make != "SA" && make != "ASA") return false;

    const auto correct = [&](int segment, int junction, ArcCorrection& stored) {
        const auto arc = surface.GetArcFromPointIndex(segment);
        // A straight segment needs no correction and counts as success; its stored correction is
        // left as it stands.
        if (!arc) return true;
        const auto found = correctionOf(*arc, surface.GetAt(junction), *ground);
        if (found) stored = *found;
        return found.has_value();
    };
    const int last = countOf(make) - 1;
    // The first segment ends at point 1, and the last one, number `last`, begins at point `last`.
    // For "ASA" the junctions are points 1 and 2; for "AS" the second call meets the straight
    // segment and changes nothing.
    if (!correct(0, 1, list().firstArc) || !correct(last, last, list().secondArc)) return false;
    factors_ = {factorOf(list().firstArc), 1, factorOf(list().secondArc)};
    return true;
}

void CCalcFelleniusRa::assignParts() {
    // Without a first arc, every arc slice belongs to the second, so SetRA must have stored the
    // corrections by now.
    bool pastFirstArc = list().firstArc.lever == 0;
    parts_.clear();
    for (const CSlice& slice : list().slices()) {
        // The first straight slice ends the first arc. In a surface "ASA", slices on arc, arc,
        // straight, arc go to the first arc twice, the straight part and the second arc.
        if (!slice.baseArc()) pastFirstArc = true;
        const Part arc = pastFirstArc ? &PARTSUM::secondArc : &PARTSUM::firstArc;
        parts_.push_back(slice.baseArc() ? arc : &PARTSUM::straight);
    }
}

bool CCalcFelleniusRa::InitCalc(bool seismic) {
    // The base class clears the list before SetRA stores the corrections there, and assignParts
    // reads them afterwards.
    if (!OrdinaryMethod::InitCalc(seismic) || !SetRA()) return false;
    assignParts();
    return true;
}

void CCalcFelleniusRa::addSlice(const SliceView& s, const UnknownStrengthSums& unknown,
                                const ArbitraryForces& arbitrary) {
    OrdinaryMethod::addSlice(s, unknown, arbitrary);
    const RESULTSLICE& r = s.result;
    const Part part = parts_[s.index];
    PartSums& sums = list().partSums;
    // Arbitrary forces add to the resisting sum and are taken off the driving sum; the signs in
    // the yield coefficient must agree with this.
    sums.resisting.*part += r.resisting + arbitrary.resisting;
    sums.resistingSeismic.*part += r.resistingSeismic + arbitrary.seismicResisting;
    sums.driving.*part += r.driving - arbitrary.driving;
    sums.drivingSeismic.*part += r.drivingSeismic - arbitrary.seismicDriving;
    sums.inertiaDriving.*part += r.inertiaDriving;
    sums.effectiveNormal.*part += unknown.effectiveNormal;
    sums.length.*part += unknown.length;
}

// Rounds once, after weighting. Factors 1.1, 1 and 1.2 on sums of 100, 200 and 50 give 110 + 200 +
// 60 = 370.
double CCalcFelleniusRa::weighted(const PARTSUM& sum, Quantity quantity) const {
    return round(factors_.firstArc * sum.firstArc + sum.straight + factors_.secondArc * sum.secondArc,
                 quantity);
}

bool CCalcFelleniusRa::CalcCore(bool seismic, std::optional<double> trialFactor) {
    // The base evaluation fills the part sums through addSlice, so they can be weighted only after
    // it. What is derived later from the totals then includes the corrections.
    if (!OrdinaryMethod::CalcCore(seismic, trialFactor)) return false;
    const PartSums& parts = list().partSums;
    RESULTSLICE& sum = totals();
    sum.resisting = weighted(parts.resisting, Quantity::ResistingForce);
    sum.resistingSeismic = weighted(parts.resistingSeismic, Quantity::ResistingForce);
    sum.driving = weighted(parts.driving, Quantity::DrivingForce);
    sum.drivingSeismic = weighted(parts.drivingSeismic, Quantity::DrivingForce);
    sum.inertiaDriving = weighted(parts.inertiaDriving, Quantity::DrivingForce);
    // The sums for slices of unknown strength get the same weights, so that a strength found from
    // them fits the weighted totals.
    list().unknownSums = {weighted(parts.effectiveNormal, Quantity::ResistingForce),
                          weighted(parts.length, Quantity::Length)};
    return true;
}

double CCalcFelleniusRa::KeisanKhReverseFelleRa(double fs, StrengthKind strength) {
    // Evaluated without an earthquake, to bring the slice results, the factors and the parts up to
    // date before the loop reads them.
    if (!CalcCore(false, fs)) return kUndefined;
    YieldTerms sum;
    for (int i = range_.first; i <= range_.last; ++i) {
        const auto terms = yieldTermsOf(view(i), fs, strength);
        // A single slice of undefined strength leaves the whole coefficient undefined.
        if (!terms) return kUndefined;
        const ArbitraryForces arbitrary = list().arbitraryForces.CalcSumPerSlice(i);
        const double factor = factors_.*parts_[i];
        // The surplus is S − Fs T, and an arbitrary force that lowers T therefore raises it by Fs
        // times that force. With Fs 1.2, S 100, T 50 and arbitrary forces of 5 resisting and 10
        // driving, 40 + 5 + 12 = 57, the same as 105 − 1.2 × 40.
        sum.surplus += factor * (terms->surplus + arbitrary.resisting + fs * arbitrary.driving);
        sum.perUnitKh += factor * terms->perUnitKh;
    }
    return quotient(sum.surplus, sum.perUnitKh);
}

}  // namespace oru
