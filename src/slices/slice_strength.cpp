// The strength on the base of a slice.

#include "model/cases/case.h"
#include "model/cases/condition_list.h"
#include "model/cases/strength_records.h"
#include "model/shapes/stratum.h"
#include "orucalc/slice.h"

namespace oru {
namespace {

// Both values are written even when the result is false: a cohesion of 10 with an undefined angle
// leaves c = 10 and returns false. Callers have to go by the result before they use the pair.
bool deliver(double cohesion, double frictionAngle, double& c, double& phi) {
    c = cohesion;
    phi = frictionAngle;
    return isvalids(c) && isvalids(phi);
}

// The case's mode decides whether the residual values come from the stratum or from a strength
// record. A missing record gives an undefined pair and false, not the stratum's values.
bool residualStrength(const CSpStratum& stratum, const CConditionList& conditions, const CCase& analysisCase,
                      double& c, double& phi) {
    const StrengthType source = residualSource(analysisCase.residualStrengthMode);
    if (source == StrengthType::Stratum) {
        return deliver(stratum.prop().residualCohesion, stratum.prop().residualFrictionAngle, c, phi);
    }
    const SCF* record = strengthRecord(source, conditions, analysisCase);
    return record ? deliver(record->residualCohesion, record->residualFrictionAngle, c, phi)
                  : deliver(kUndefined, kUndefined, c, phi);
}

}  // namespace

double CSlice::stratumCohesion(const CSpStratum& stratum, const CCase& analysisCase) const {
    const CStratumProp& soil = stratum.prop();
    if (!stratum.UseCoef()) return soil.cohesion;
    // Depth of the base below the reference elevation, taken at the x of the slice's centroid.
    // With the reference at 10, the base at 6, a reference cohesion of 20 and a gradient of 1.5,
    // the cohesion is 20 + 4 × 1.5 = 26.
    const double depth = soil.referenceElevation - GetBottomY(statics(analysisCase).centroid.x);
    // At or above the reference elevation the cohesion stays constant, and the gradient may then
    // be undefined.
    if (depth <= 0) return soil.referenceCohesion;
    const bool defined = isvalids(soil.referenceCohesion) && isvalids(soil.cohesionGradient);
    return defined ? soil.referenceCohesion + depth * soil.cohesionGradient : kUndefined;
}

// Sources are tried in a fixed order: the slice's own values, then a strength record, then the
// stratum at the base. When none of them serves the type, both values come out undefined and the
// result is false.
bool CSlice::strengthOf(StrengthType type, const CConditionList& conditions, const CCase& analysisCase,
                        double& c, double& phi) const {
    if (type == StrengthType::Own) return deliver(ownC, ownPhi, c, phi);
    if (const SCF* record = strengthRecord(type, conditions, analysisCase)) {
        // This type takes the friction angle alone from the record, with a cohesion of 0.
        return deliver(type == StrengthType::CaseFriction ? 0 : record->cohesion, record->frictionAngle, c,
                       phi);
    }
    if (const CSpStratum* stratum = baseStratum()) {
        const CStratumProp& soil = stratum->prop();
        switch (type) {
            case StrengthType::Stratum:
            case StrengthType::StratumFriction:
                // The back-calculated pair replaces both values, for StratumFriction too, so the
                // zero cohesion of that type applies just to soils without this flag.
                if (soil.usesBackCalculatedStrength) {
                    return deliver(analysisCase.backCohesion, analysisCase.backFrictionAngle, c, phi);
                }
                return deliver(type == StrengthType::Stratum ? stratumCohesion(*stratum, analysisCase) : 0,
                               soil.frictionAngle, c, phi);
            case StrengthType::Peak: return deliver(soil.peakCohesion, soil.peakFrictionAngle, c, phi);
            case StrengthType::Residual: return residualStrength(*stratum, conditions, analysisCase, c, phi);
            // Types that are served by a record, but found none above, end here and get the
            // undefined pair.
            default: break;
        }
    }
    return deliver(kUndefined, kUndefined, c, phi);
}

// Uses the slice's own strength type, whereas GetCF_peak and GetCF_res fix the type themselves.
// All the pointers are dereferenced untested.
bool CSlice::GetCF(const CConditionList* conditions, const CCase* analysisCase, double* c,
                   double* phi) const {
    return strengthOf(strengthType, *conditions, *analysisCase, *c, *phi);
}

bool CSlice::GetCF_peak(const CConditionList* conditions, const CCase* analysisCase, double* c,
                        double* phi) const {
    return strengthOf(StrengthType::Peak, *conditions, *analysisCase, *c, *phi);
}

bool CSlice::GetCF_res(const CConditionList* conditions, const CCase* analysisCase, double* c,
                       double* phi) const {
    return strengthOf(StrengthType::Residual, *conditions, *analysisCase, *c, *phi);
}

// Follows the choices in strengthOf: the stratum's flag matters for the two types that look at it
// there, so a peak or residual type does not become true through the flag. CSliceList::IsSameGroup
// compares this too, which keeps such slices apart from others with equal numbers.
bool CSlice::IsGyaku() const {
    if (readsCaseSet(strengthType)) return true;
    if (strengthType != StrengthType::Stratum && strengthType != StrengthType::StratumFriction) return false;
    const CSpStratum* stratum = baseStratum();
    return stratum && stratum->prop().usesBackCalculatedStrength;
}

}  // namespace oru
