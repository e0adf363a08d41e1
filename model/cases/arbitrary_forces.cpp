/*
 * Adds up the arbitrary forces whose slice lies in a closed range, leaving out any component that
 * is not an ordinary number.
 */
#include "model/cases/arbitrary_forces.h"

namespace oru {

ArbitraryForces CArbitSTArray::sumOver(int first, int last) const {
    const auto add = [](double& sum, double force) {
        if (isOrdinary(force)) sum += force;
    };
    ArbitraryForces total;
    for (const CArbitST& record : records_) {
        // The test for a negative slice stands alone because CalcSumPerSlice(-1) would otherwise
        // sum the unplaced forces.
        if (record.slice < 0 || record.slice < first || record.slice > last) continue;
        add(total.resisting, record.forces.resisting);
        add(total.driving, record.forces.driving);
        add(total.seismicResisting, record.forces.seismicResisting);
        add(total.seismicDriving, record.forces.seismicDriving);
    }
    return total;
}

}  // namespace oru
