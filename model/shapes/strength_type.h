#pragma once

namespace oru {

/// Where the cohesion and the friction angle on a stretch of a slip surface come from.
enum class StrengthType {
    None = -1,
    CaseSet = 0,          ///< the case's strength set
    CaseFriction = 1,     ///< its friction angle, without cohesion
    Stratum = 2,          ///< the stratum at the base
    StratumFriction = 3,  ///< its friction angle, without cohesion
    Specified1 = 4,       ///< the three specified-strength records
    Specified2 = 5,
    Specified3 = 6,
    Own = 7,       ///< the slice's own values: a crack face
    Peak = 8,      ///< the stratum's peak strength
    Residual = 9,  ///< by the case's residual-strength mode
};

}  // namespace oru
