/*
 * Trades a stratum's soil record for the one at its stored index, if present.
 */
#include "model/shapes/stratum.h"

namespace oru {

void CSpStratum::bindProp(const StratumPropArray& records) {
    if (hasIndex(records, propIndex_) && records[propIndex_]) prop_ = records[propIndex_];
}

}  // namespace oru
