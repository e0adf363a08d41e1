// What a slice weighs, and where that weight acts.

#include <algorithm>
#include <optional>

#include "model/cases/case.h"
#include "model/shapes/stratum.h"
#include "model/values/units.h"
#include "orucalc/slice.h"
#include "slices/levels.h"

namespace oru {
namespace {

// A total below this magnitude counts as nothing, so the moment is not divided by a sum that is
// zero but for rounding error.
constexpr double kNoWeight = 1e-8;

// The area is tested first: an empty layer weighs 0 even when its unit weight is undefined, so it
// cannot spoil the slice's total. With an area, an undefined unit weight gives an undefined
// weight.
double weightOf(double unitWeight, double area) {
    if (area == 0) return 0;
    return isvalids(unitWeight) ? round(area * unitWeight, Quantity::Weight) : kUndefined;
}

/// The moments of layer weights about a corner of the slice, so that survey coordinates cost no digits.
class MomentSum {
public:
    explicit MomentSum(const CDPoint& corner) : corner_(corner) {}

    void add(const CDPoint& centroid, double weight) {
        // An undefined weight is left out, so the centroid is that of the layers whose weight is
        // known, while `measure` makes the total weight undefined.
        if (weight == 0 || !isvalids(weight)) return;
        moment_ = moment_ + (centroid - corner_) * weight;
        total_ += weight;
    }
    /// Where the weights act; of a slice that weighs nothing, halfway up its side at x.
    CDPoint centroid(double x, double topY) const {
        // With the corner at y = 2 and the side's top at y = 6 this gives y = 4. The magnitude is
        // compared, so a negative total still divides.
        if (std::abs(total_) < kNoWeight) return {x, (corner_.y + topY) / 2};
        return corner_ + moment_ / total_;
    }

private:
    CDPoint corner_;
    CDPoint moment_{0, 0};
    double total_ = 0;
};

}  // namespace

// Gathers every input of the case that `unitWeight` reads. `statics` compares this object to
// decide whether its cached values still hold, so a further case input used in weighing belongs
// here too.
CSlice::Weighing::Weighing(const CCase& analysisCase) : water(CCase::GetGanmaW()) {
    if (analysisCase.formula.type == FormulaType::Impounded) {
        if (analysisCase.IsTansuiFilldam()) floodLevel = analysisCase.impounding.level;
        if (analysisCase.IsTansuiStandardWater()) buoyancyLevel = analysisCase.impounding.level;
    } else if (analysisCase.formula.is(ShinJanbuVariant::Single)) {
        collapseBelt = true;
        collapseWet = analysisCase.collapseWall.wetUnitWeight;
        collapseSaturated = analysisCase.collapseWall.saturatedUnitWeight;
    }
}

double CSlice::GetGanma(const CCase* analysisCase, int i, UnitWeightKind kind) const {
    return unitWeight(Weighing(*analysisCase), i, kind);
}

double CSlice::unitWeight(const Weighing& weighing, int i, UnitWeightKind kind) const {
    // With a count of 4, index 4 reads record 3.
    if (i == GetTisoCount()) --i;  // the segment is of the lowest layer's soil
    if (!hasIndex(records_, i)) return 0;

    const DEVY& top = records_[i];
    // These two tests come before the soil ones because such layers need no stratum: they weigh as
    // water or nothing, depending on where their middle lies.
    if (top.hang) return top.mid() < weighing.floodLevel ? weighing.water : 0;
    if (!top.shape) return top.mid() > water_.mid() ? 0 : weighing.water;

    if (kind == UnitWeightKind::ByWaterLevel)
        kind = IsMoist(i) ? UnitWeightKind::Wet : UnitWeightKind::Saturated;
    if (kind != UnitWeightKind::Wet && kind != UnitWeightKind::Saturated) return 0;
    const bool wet = kind == UnitWeightKind::Wet;
    // Layers above the crack take the collapse wall's unit weights before a stratum is searched
    // for, and no buoyancy is deducted from them.
    if (weighing.collapseBelt && i < SearchCrackDevy())
        return wet ? weighing.collapseWet : weighing.collapseSaturated;

    const CSpStratum* stratum = SearchDevyStratum(i);
    if (!stratum) return 0;
    const double soil = wet ? stratum->prop().wetUnitWeight : stratum->prop().saturatedUnitWeight;
    // A soil of 18 with water of 9.8 weighs 8.2 where the buoyancy level reaches the layer's
    // middle.
    return reaches(weighing.buoyancyLevel, top.mid()) ? soil - weighing.water : soil;
}

double CSlice::layerWeight(const Weighing& weighing, int i, double area) const {
    return area == 0 ? 0 : weightOf(unitWeight(weighing, i, UnitWeightKind::ByWaterLevel), area);
}

// A negative index asks for the whole slice, which comes from the cache. A single layer is weighed
// anew on each call.
double CSlice::GetWeight(const CCase* analysisCase, int i) const {
    return i < 0 ? statics(*analysisCase).weight : layerWeight(Weighing(*analysisCase), i, layerArea(i));
}

double CSlice::GetWwater() const {
    double weight = 0;
    for (int i = 0; i < GetDEVYsize(); ++i) {
        // Rounding each layer before adding keeps the sum equal to that of the rounded layer
        // figures.
        if (!IsMoist(i)) weight += round(CCase::GetGanmaW() * layerArea(i), Quantity::Weight);
    }
    return weight;
}

CDPoint CSlice::centroid(const Weighing& weighing, int from) const {
    // Must stand before the areas and weights are taken, so that the moments are formed from
    // unrounded values.
    const ScopedRounding exact(false);
    MomentSum moments(CDPoint(left_, GetLeftBottomY()));
    for (int i = std::max(from, 0); i < GetDEVYsize(); ++i)
        moments.add(Juushin(i), layerWeight(weighing, i, layerArea(i)));
    return moments.centroid(left_, GetLeftTopY());
}

// The whole slice is served from the cache. Another start, such as 2 of 5 layers, sums layers 2, 3
// and 4 afresh.
CDPoint CSlice::TotalJuushin(const CCase* analysisCase, int from) const {
    return from == 0 ? statics(*analysisCase).centroid : centroid(Weighing(*analysisCase), from);
}

CDPoint CSlice::TotalJuushinBtm(const CCase* analysisCase, int from) const {
    const double x = TotalJuushin(analysisCase, from).x;
    return {x, arc_ ? arc_->arc.lowerY(x) : GetBottomY(x)};
}

// Returns a reference into the cache, so a later call with a case that weighs differently changes
// what it shows. A new weighing recalculates everything; a mere switch of rounding repeats the
// sums but keeps centroid and base angle, which were found without rounding.
const SliceStatics& CSlice::statics(const CCase& analysisCase) const {
    const Weighing weighing(analysisCase);
    const bool rounded = CUnitFilter::IsEnableRoundValue();
    if (!statics_ || statics_->weighing != weighing) {
        statics_ = CachedStatics{weighing, rounded, {}};
        measure(weighing, statics_->values, true);
        // Needs the centroid that `measure` has just written.
        placeOnBase(statics_->values);
    } else if (statics_->rounded != rounded) {
        statics_->rounded = rounded;
        measure(weighing, statics_->values, false);
    }
    return statics_->values;
}

// The tangent under the centroid makes Σ W sin α the exact moment over R, at any slice width.
void CSlice::placeOnBase(SliceStatics& values) const {
    values.angle = GetBottomAngle(values.centroid.x);
    if (const CArc* arc = baseArc(); arc && arc->radius > 0) {
        // With the centre at x = 10, a radius of 20 and the centroid at x = 20, the sine is 0.5;
        // left of the centre it is negative.
        values.sinAngle = (values.centroid.x - arc->centre.x) / arc->radius;
        values.cosAngle = arc->circle().halfHeight(values.centroid.x) / arc->radius;
    } else {
        values.sinAngle = std::sin(values.angle);
        values.cosAngle = std::cos(values.angle);
    }
}

// Each layer's unit weight is looked up once, for the weight as rounded and, when asked, for the centroid
// as `centroid` finds it, without rounding.
void CSlice::measure(const Weighing& weighing, SliceStatics& values, bool withCentroid) const {
    values.width = GetWidth();
    values.length = GetLength();
    values.area = 0;

    std::optional<MomentSum> moments;
    if (withCentroid) moments.emplace(CDPoint(left_, GetLeftBottomY()));
    double total = 0;
    for (int i = 0; i < GetDEVYsize(); ++i) {
        const double gamma = unitWeight(weighing, i, UnitWeightKind::ByWaterLevel);
        const double area = layerArea(i);
        const double weight = weightOf(gamma, area);
        values.area += area;
        // One undefined layer makes the total undefined for good, while the areas go on adding up.
        total = isvalids(total) && isvalids(weight) ? total + weight : kUndefined;
        if (moments) {
            const ScopedRounding exact(false);
            // The area is read again because the one above was taken under the caller's rounding.
            moments->add(Juushin(i), weightOf(gamma, layerArea(i)));
        }
    }
    values.weight = round(total, Quantity::Weight);
    if (moments) values.centroid = moments->centroid(left_, GetLeftTopY());
}

}  // namespace oru
