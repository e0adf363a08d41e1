/*
 * Turns the forces of the ordinary method into moments about a given centre and takes the safety
 * factor from their sums. The inherited loop has already set N, the resisting force and the
 * inertia when it calls addSlice, which finds the levers first, then the moments for both
 * loadings, and adds them to the totals. safetyFactors divides those totals after the last slice.
 * Rounding happens at each step, so reordering the arithmetic can change the last digit.
 */
#include "methods/residential.h"

namespace oru {
namespace {

/// The forces on one slice under one loading.
struct Forces {
    double normalWeight;  // of the weight and the inertia force
    double normal;
    double resisting;
    double tangentialLoad;
    double inertiaMoment;
    double arbitraryResisting;
    double arbitraryDriving;
};

double momentOf(double force, double lever) {
    return round(force * lever, Quantity::DrivingMoment);
}

RESULTMOMENT momentsOf(const Forces& forces, const RESULTSLICE& r) {
    RESULTMOMENT m;
    m.normalWeight = forces.normalWeight;
    m.normalForce = forces.normal;
    m.normalWeightMoment = momentOf(forces.normalWeight, r.normalLever);
    m.tangentialLoad = round(forces.tangentialLoad, Quantity::Weight);
    m.tangentialLoadMoment = momentOf(forces.tangentialLoad, r.shearLever);
    // The moment of the normal force is taken off that of the weight: 1000 - 700 + 50 + 20 gives
    // 370.
    m.driving = round(r.weightMoment - m.normalWeightMoment + forces.inertiaMoment + m.tangentialLoadMoment,
                      Quantity::DrivingMoment);
    m.resisting = round(forces.resisting * r.shearLever, Quantity::ResistingMoment);

    // The arbitrary driving force comes off the load, its moment and the driving moment alike, so
    // the three stay consistent: a relief of 30 turns 370 into 340.
    const double relief = momentOf(forces.arbitraryDriving, r.shearLever);
    m.tangentialLoad -= round(forces.arbitraryDriving, Quantity::Weight);
    m.tangentialLoadMoment -= relief;
    m.driving -= relief;
    m.resisting += round(forces.arbitraryResisting * r.shearLever, Quantity::ResistingMoment);
    return m;
}

double factorOf(const RESULTMOMENT& sum) {
    return round(quotient(sum.resisting, sum.driving), Quantity::SafetyFactor);
}

}  // namespace

bool CCalcTakuchi::InitCalc(bool seismic) {
    // Zero in a plain run lets addSlice work out the inertia force without asking which loading is
    // under way.
    inertiaCoefficient_ = seismic ? kh_ : 0;
    return OrdinaryMethod::InitCalc(seismic) && isvalids(info().centreX) && isvalids(info().centreY);
}

/// The weight acts at the centroid, and the forces on the base at the point below that.
void CCalcTakuchi::setLevers(const SliceView& s) const {
    const CDPoint centroid = s.statics.centroid;
    // Positive towards the head whichever way the slope faces, so the weight of a slice on that
    // side of the centre drives.
    const double across = towardsHead(round(centroid.x, Quantity::X) - info().centreX);
    const double downToBase = info().centreY - round(s.slice.TotalJuushinBtm(&analysisCase()).y, Quantity::Y);
    RESULTSLICE& r = s.result;
    r.weightLever = round(across, Quantity::LeverArm);
    r.inertiaLever = round(info().centreY - round(centroid.y, Quantity::Y), Quantity::LeverArm);
    // On a circle about the centre the normal passes through it: with radius 10, sin α = 0.6 and
    // cos α = 0.8, across is 6 and down is 8, so this lever is 0 and the shear lever is 10.
    r.normalLever = round(across * s.alpha.cos - downToBase * s.alpha.sin, Quantity::LeverArm);
    r.shearLever = round(across * s.alpha.sin + downToBase * s.alpha.cos, Quantity::LeverArm);
}

void CCalcTakuchi::addSlice(const SliceView& s, const UnknownStrengthSums& /*unknown*/,
                            const ArbitraryForces& arbitrary) {
    setLevers(s);
    RESULTSLICE& r = s.result;
    r.inertiaForce = round(inertiaCoefficient_ * (r.weight + r.loadSeismic.q3), Quantity::SeismicForce);
    r.weightMoment = momentOf(r.weight, r.weightLever);
    r.inertiaMoment = momentOf(r.inertiaForce, r.inertiaLever);

    const double pressing = round(s.alpha.cos * r.weight, Quantity::NormalForce);
    const double lifting = round(s.alpha.sin * r.inertiaForce, Quantity::NormalForce);
    r.moment =
        momentsOf({pressing, r.normal, r.resisting, r.load.q5, 0, arbitrary.resisting, arbitrary.driving}, r);
    r.momentSeismic = momentsOf({pressing - lifting, r.GetNNe(), r.resistingSeismic, r.loadSeismic.q5,
                                 r.inertiaMoment, arbitrary.seismicResisting, arbitrary.seismicDriving},
                                r);

    // Empty sums are passed on because no strength is sought here. The base class adds the forces
    // but neither the weight nor the moments, which follow below.
    OrdinaryMethod::addSlice(s, {}, arbitrary);
    RESULTSLICE& sum = totals();
    sum.weight += r.weight;
    sum.inertiaForce += r.inertiaForce;
    sum.weightMoment += r.weightMoment;
    sum.inertiaMoment += r.inertiaMoment;
    sum.moment.Add(&r.moment);
    sum.momentSeismic.Add(&r.momentSeismic);
}

ByLoading CCalcTakuchi::safetyFactors() {
    // The factor is a ratio of summed moments, not a mean of the slices' own ratios.
    return {factorOf(totals().moment), factorOf(totals().momentSeismic)};
}

}  // namespace oru
