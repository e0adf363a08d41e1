/*
 * Adds up the results of slices, member by member, into a running total. PlusData picks one group
 * of members or all of them, and the nested load and moment totals add themselves through Plus and
 * Add. Adding neither clears the total first nor skips undefined values, so a sum has to start
 * from Set0 and take in values that are defined.
 */
#include "orucalc/slice_result.h"

#include "model/shapes/load.h"

namespace oru {
namespace {

// Serves both a single load and another total, which share the names q1 to q5. The count goes up
// by one per addition: adding a total that already counts 3 still raises it by 1.
template <class Components>
void addComponents(RESULTKAJU& sum, const Components& added) {
    sum.q1 += added.q1;
    sum.q2 += added.q2;
    sum.q3 += added.q3;
    sum.q4 += added.q4;
    sum.q5 += added.q5;
    ++sum.count;
}

// The three groups share no member, so ResultGroup::All adds nothing twice. The angle alpha is in
// none of them and stays as it was in the sum.
void addWeightAndWater(RESULTSLICE& sum, const RESULTSLICE& added) {
    sum.area += added.area;
    sum.weight += added.weight;
    sum.length += added.length;
    sum.width += added.width;
    sum.normal += added.normal;
    sum.normalSeismic += added.normalSeismic;
    sum.inertiaNormal += added.inertiaNormal;
    sum.poreForce += added.poreForce;
    sum.groundwaterForce += added.groundwaterForce;
    sum.load.Plus(&added.load);
    sum.loadSeismic.Plus(&added.loadSeismic);
}

void addResistingAndDriving(RESULTSLICE& sum, const RESULTSLICE& added) {
    sum.resisting += added.resisting;
    sum.resistingSeismic += added.resistingSeismic;
    sum.mAlpha += added.mAlpha;
    sum.mAlphaSeismic += added.mAlphaSeismic;
    sum.driving += added.driving;
    sum.drivingSeismic += added.drivingSeismic;
    sum.inertiaDriving += added.inertiaDriving;
}

void addMoments(RESULTSLICE& sum, const RESULTSLICE& added) {
    sum.weightMoment += added.weightMoment;
    sum.inertiaMoment += added.inertiaMoment;
    sum.weightLever += added.weightLever;
    sum.normalLever += added.normalLever;
    sum.inertiaLever += added.inertiaLever;
    sum.shearLever += added.shearLever;
    // The inertia force belongs to this group, while its normal and driving parts are summed with
    // the other two; a caller who needs it has to ask for the moments.
    sum.inertiaForce += added.inertiaForce;
    sum.moment.Add(&added.moment);
    sum.momentSeismic.Add(&added.momentSeismic);
}

}  // namespace

void RESULTKAJU::Plus(const RESULTKAJU* other) {
    addComponents(*this, *other);
}

void RESULTKAJU::AddKaju(const sKaju* load) {
    addComponents(*this, *load);
}

// An undefined component counts as no load. The components are tested one by one, so two that
// would cancel in a sum still count as a load.
bool RESULTKAJU::IsExist() const {
    const auto acts = [](double q) { return q != kUndefined && q != 0; };
    return acts(q1) || acts(q2) || acts(q3) || acts(q4) || acts(q5);
}

void RESULTMOMENT::Add(const RESULTMOMENT* other) {
    driving += other->driving;
    resisting += other->resisting;
    normalWeight += other->normalWeight;
    normalForce += other->normalForce;
    normalWeightMoment += other->normalWeightMoment;
    tangentialLoad += other->tangentialLoad;
    tangentialLoadMoment += other->tangentialLoadMoment;
}

void RESULTSLICE::Set0() {
    *this = {};
    load.Set0();
    loadSeismic.Set0();
    moment.Set0();
    momentSeismic.Set0();
}

void RESULTSLICE::PlusData(const RESULTSLICE* source, ResultGroup group) {
    const auto wanted = [group](ResultGroup part) { return group == part || group == ResultGroup::All; };
    if (wanted(ResultGroup::WeightAndWater)) addWeightAndWater(*this, *source);
    if (wanted(ResultGroup::ResistingAndDriving)) addResistingAndDriving(*this, *source);
    if (wanted(ResultGroup::Moments)) addMoments(*this, *source);
}

}  // namespace oru
