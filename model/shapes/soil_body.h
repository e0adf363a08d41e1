#pragma once

// The strata under a ground as one soil body: they fill the space below it without a gap, an overlap or
// a polygon that crosses itself. A host asks this once, before it cuts a slice.

#include <optional>

#include "model/shapes/shape_array.h"

namespace oru {

/// How far apart strata may lie, or how far across each other, and still meet (m).
inline constexpr double kSoilBodyTolerance = 0.01;

/// Why the strata are not one soil body, and where.
struct SoilBodyFault {
    enum class Kind {
        CrossesItself,  ///< the edges of `stratum` cross at `at`
        Gap,            ///< a gap wider than the tolerance lies below the ground between `stratum` and
                        ///< `other`, or within the edge of `stratum` alone (`other` −1)
        Overlap,        ///< `other` and `stratum` overlap, neither lying within the other
        SameSoil,       ///< `other` and `stratum` cover each other wholly
        LensAtTop,      ///< `stratum` lies within `other` and runs along its top, at `at`
        Thin,           ///< `stratum` is nowhere wider than the tolerance, and strata miss or cross each
                        ///< other by a hairline: closing their joints would flatten it
    };
    Kind kind = Kind::Gap;
    int stratum = -1;  ///< an index into the strata
    int other = -1;    ///< the index of the second stratum, or −1
    CDPoint at;        ///< a point of the fault
};

/// The first fault of the strata under a ground, ignoring the gaps and overlaps no wider than
/// kSoilBodyTolerance. A stratum that lies within another is a lens: where it lies, its own soil counts,
/// unless its top runs along the other's top, where nothing tells which of the two is meant. A stratum
/// nowhere wider than the tolerance is told from a hairline joint only while no joint is to be closed.
/// Space beyond the bottom of the strata, and between the ground and the top of the strata, is left to
/// the checks of the ground.
std::optional<SoilBodyFault> findSoilBodyFault(const CShape& ground, const CShapeArray& strata);

/// Makes the strata meet exactly wherever they lie no farther than kSoilBodyTolerance apart, or across
/// each other, and answers whether that moved an edge. Strata that meet already are left as they are.
bool closeHairlineJoints(CShapeArray& strata);

}  // namespace oru
