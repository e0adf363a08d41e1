#pragma once

// What the last countermeasure calculation depended on, so that the host can tell when its results are stale.

#include <memory>
#include <vector>

#include "model/cases/formula_codes.h"
#include "orucalc/arc_not_line.h"
#include "orucalc/arc_set_radius.h"

namespace oru {

/// The method and the strength of the last calculation on a fixed slip surface. A new record matches no case.
struct CLastFixCondition {
    FormulaType formula = FormulaType::None;
    int strengthSetId = -2;
    double cohesion = kUndefined;       ///< of that strength set (kN/m²)
    double frictionAngle = kUndefined;  ///< degrees

    /// Gives every member its default.
    void Init() { *this = {}; }
    /// Stores or loads the record, unless the document is too old for it.
    void Serialize(CArchive& ar);
};

/// Copies of what the case had switched on for its last search.
struct CLastArcCondition {
    using Lines = std::vector<std::unique_ptr<CArcNotLine>>;

    /// What tells one stratum from another.
    struct Stratum {
        unsigned id = 0;
        CString name;  ///< of its soil

        void Serialize(CArchive& ar);
        friend bool operator==(const Stratum&, const Stratum&) = default;
    };

    int settingIndex = -1;                   ///< of the active search setting; -1 for none
    std::unique_ptr<CArcSetRadius> setting;  ///< null for none
    Lines passLines;
    Lines notPassLines;
    std::vector<Stratum> notPassStrata;

    /// Forgets everything.
    void Init() { *this = {}; }
    /// Deletes the copy of the setting.
    void InitPointer() { setting.reset(); }
    /// Becomes a deep copy of another record.
    void Copy(const CLastArcCondition* other);
    /// Stores or loads the record.
    void Serialize(CArchive& ar);
};

}  // namespace oru
