#include "model/shapes/crack_line.h"

#include "model/shapes/shape.h"

namespace oru {

CrackLine traceCrack(const CShape& ground, const CShape& slip, double x, double angle, bool mirrored) {
    constexpr double kReach = 100000;  // m
    CrackLine crack{.top = {x, isvalids(x) ? ground.GetY(x) : kUndefined}};
    if (!crack.top.IsValidPoint() || !isvalids(angle)) return crack;

    // Measured from the vertical, so that a crack at 90° has exactly one x.
    const double lean = toRadians(90 - angle);
    const CDPoint down(mirrored ? std::sin(lean) : -std::sin(lean), -std::cos(lean));
    crack.bottom = slip.GetCrossPoint(crack.top, crack.top + down * kReach, 0).value_or(CDPoint());
    return crack;
}

}  // namespace oru
