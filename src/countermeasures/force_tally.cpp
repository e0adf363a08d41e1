/*
 * Turns the force components of single anchors into added resistance and change of driving force,
 * sums them for one loading, and derives the safety factor that results. A caller starts a record
 * from the bare values, books and records the forces of each acting anchor, adds them to a
 * ForceTally, and asks it for the factor at the end.
 */
#include "countermeasures/force_tally.h"

#include "model/values/defined_arithmetic.h"
#include "model/values/units.h"

namespace oru {

bool actsOnSlip(const CAnchor& anchor) {
    return anchor.takesPart() && isvalids(anchor.m_beta) && anchor.m_crossPt.IsValidPoint();
}

// With restraining 30, tightening 20 and both credited, ReduceDriving gives 20 of added resistance
// and -30 of driving change, while AddResisting gives 50 of added resistance.
CountermeasureSums bookForces(double restraining, double tightening, const AnchorSettings& settings) {
    const auto credits = [&](AnchorEffect part) {
        return settings.m_yokusiType == part || settings.m_yokusiType == AnchorEffect::Both;
    };
    // A component that is not credited becomes zero, so even an undefined one cannot spoil the
    // sums.
    CountermeasureSums forces{.restraining = credits(AnchorEffect::Restraining) ? restraining : 0,
                              .tightening = credits(AnchorEffect::Tightening) ? tightening : 0};
    if (settings.m_formulaType == AnchorFormula::ReduceDriving) {
        forces.addedResistance = forces.tightening;
        forces.drivingChange = negated(forces.restraining);
    } else if (settings.m_formulaType == AnchorFormula::AddResisting) {
        forces.addedResistance = definedSum(forces.restraining, forces.tightening);
    }
    return forces;
}

void startRecord(sRESULTANCHOR& record, const LoadingResult& bare) {
    record.m_fs = bare.fs;
    record.m_sumS = bare.s;
    record.m_sumT = bare.t;
    // An anchor that is later skipped keeps these undefined forces, which tells it from one that
    // acts with a force of zero.
    recordForces(record, kUndefinedForces);
}

void recordForces(sRESULTANCHOR& record, const CountermeasureSums& forces) {
    record.m_addS = forces.addedResistance;
    record.m_addT = forces.drivingChange;
    record.m_restrain = forces.restraining;
    record.m_tighten = forces.tightening;
}

void ForceTally::add(const CountermeasureSums& forces, double designForce) {
    sums_.addedResistance = definedSum(sums_.addedResistance, forces.addedResistance);
    sums_.drivingChange = definedSum(sums_.drivingChange, forces.drivingChange);
    sums_.restraining = definedSum(sums_.restraining, forces.restraining);
    sums_.tightening = definedSum(sums_.tightening, forces.tightening);
    designForce_ = definedSum(designForce_, designForce);
    ++count_;
}

double ForceTally::designForce() const {
    return roundDesignSum(designForce_);
}

// With a correction of 1, s = t = 1000, 150 of added resistance and -50 of driving change, the
// factor is 1150 / 950, about 1.21 before rounding to the digits of a safety factor.
double ForceTally::factorAfter(const LoadingResult& bare) const {
    // A method that could not run leaves its sums at zero, which would pass for a mass that nothing drives.
    if (!isvalids(bare.fs) && bare.s == 0 && bare.t == 0) return kUndefined;
    // The method's correction f or fe multiplies the resistance with the countermeasure as without it.
    const double resisting = definedProduct(bare.correction, definedSum(bare.s, sums_.addedResistance));
    const double driving = definedSum(bare.t, sums_.drivingChange);
    if (!isvalids(resisting) || !isvalids(driving)) return kUndefined;
    // Zero or negative driving would give an infinite or negative quotient, hence kHuge.
    return driving > 0 ? round(resisting / driving, Quantity::SafetyFactor) : kHuge;
}

double roundDesignSum(double force) {
    // Adding can leave 29.999999999996 for 30, which rounding down would cut by a whole unit; the
    // small addend lifts it back over 30. Zero is returned as it is.
    return force == 0 ? 0 : CUnitFilter::RoundUnitDown(force + 1e-10, Quantity::DesignForce);
}

}  // namespace oru
