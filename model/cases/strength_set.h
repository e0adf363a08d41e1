#pragma once

#include "model/cases/formula_codes.h"
#include "model/values/numbers.h"
#include "platform/base/text.h"

namespace oru {

/// One strength of a slip surface.
struct SCF {
    double cohesion = kUndefined;       ///< kN/m²
    double frictionAngle = kUndefined;  ///< degrees
    double residualCohesion = kUndefined;
    double residualFrictionAngle = kUndefined;
    FormulaCodes formula;  ///< the method by which it was back-calculated
    CString name;

    /// Whether both the cohesion and the friction angle are set.
    bool isDefined() const { return isvalids(cohesion) && isvalids(frictionAngle); }
    /// Converts the cohesions from tf/m² to kN/m².
    void ConvertSiUnit();
    void Serialize(CArchive& ar);
    friend bool operator==(const SCF&, const SCF&) = default;
};

}  // namespace oru
