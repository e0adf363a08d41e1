/*
 * Replaces the uplift on the base by a force along the water table. setDriving stores the angle
 * and size of that force in the result and termsOf reads them back, so T must be set before the
 * terms are built.
 */
#include "methods/janbu_free_groundwater.h"

namespace oru {

bool CCalcJanbuFreeGW::SetSliceParam(const SliceView& s) {
    // NOLINTNEXTLINE(bugprone-parent-virtual-call): the base's, which, unlike Janbu's, keeps N and N′
    if (!CCalcBase::SetSliceParam(s)) return false;
    setDriving(s);
    return true;
}

/// θ, to a tenth of a degree whatever the rounding switch.
double CCalcJanbuFreeGW::waterTableAngle(const SliceView& s) const {
    double left = 0, right = 0;
    s.slice.GetWaterLev(&left, &right);
    // Without a water level or a width the table counts as level, which makes P zero.
    if (!isvalids(left) || s.statics.width == 0) return 0;
    const double gradient = towardsHead((right - left) / s.statics.width);
    // A rise of 1 over a width of 10 gives 5.7 degrees.
    return toRadians(RoundValue(toDegrees(std::atan(gradient)), 1));
}

void CCalcJanbuFreeGW::setDriving(const SliceView& s) const {
    RESULTSLICE& r = s.result;
    r.waterTableAngle = waterTableAngle(s);
    const CDPoint flow = unitVector(r.waterTableAngle);
    r.groundwaterForce = round(flow.y * r.poreForce, Quantity::PoreWaterForce);
    // P pushes with its horizontal part directly, and its vertical part acts like added weight,
    // hence the tan α.
    setDrivingWith(s, (flow.x + s.alpha.tan() * flow.y) * r.groundwaterForce);
}

CCalcBishop::Terms CCalcJanbuFreeGW::termsOf(const SliceView& s, const BaseStrength& strength) const {
    const RESULTSLICE& r = s.result;
    const double weight = r.weight + r.groundwaterForce * std::sin(r.waterTableAngle);
    Terms terms = CCalcJanbu::termsOf(s, strength);
    terms.cohesionWidth = r.width;
    terms.soughtCohesionWidth = s.takesCohesion() ? r.width : 0;
    terms.effectiveWeight = {weight + r.load.q2, weight + r.loadSeismic.q2};
    return terms;
}

}  // namespace oru
