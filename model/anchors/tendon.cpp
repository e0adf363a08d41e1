/*
 * Computes the limits on an anchor's force and the smallest of them, and stores a tendon's fields.
 * A limit switched off by its flag becomes undefined instead of zero, so that it drops out of the
 * comparison.
 */
#include "model/anchors/tendon.h"

#include <initializer_list>

#include "model/values/defined_arithmetic.h"
#include "model/values/units.h"
#include "platform/base/archive.h"

namespace oru {

void CAnchorElement::Serialize(CArchive& ar) {
    ar(name, kind, designation, perimeter, drillDiameter, ultimateForce, yieldForce);
}

AllowableForce allowableForce(const CAnchorElement& tendon, const AllowableForceTerms& terms) {
    const double ultimate = definedProduct(terms.ultimateCoefficient, tendon.ultimateForce);
    const double yield =
        terms.withoutYield ? kUndefined : definedProduct(terms.yieldCoefficient, tendon.yieldForce);
    const double steel = definedProduct(smallerDefined(ultimate, yield), terms.tendonFactor);
    const double bond = terms.withoutTendonBond
                            ? kUndefined
                            : definedProduct(terms.bondLength, tendon.perimeter, terms.tendonBond);
    // With La 3 m, D 90 mm, τ 0.2 N/mm² and Fs 2.5 this gives 3 × π × 90 × 0.2 / 2.5, about 67.9
    // kN.
    const double pullOut = definedQuotient(
        definedProduct(terms.bondLength, kPi, tendon.drillDiameter, terms.skinFriction), terms.pullOutFactor);

    double governing = steel;
    if (isvalids(steel)) {
        // Ultimate and yield are compared again because a tendon factor above 1 lifts the steel
        // limit over them.
        for (const double limit : {ultimate, yield, bond, pullOut})
            governing = smallerDefined(governing, limit);
    }

    // Rounding comes last, so the comparison uses unrounded forces.
    const auto down = [](double force) { return CUnitFilter::RoundUnitDown(force, Quantity::DesignForce); };
    return {down(ultimate), down(yield), down(steel), down(bond), down(pullOut), down(governing)};
}

}  // namespace oru
