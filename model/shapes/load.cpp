/*
 * Builds loads, checks that they are complete, and resolves them into the forces on one slice or
 * into vertices for drawing. CalcQ clips a load to the slice and lets IsValidSettings, which
 * includes IsValidWeight, reject it before any force is computed. Drawing is a separate path whose
 * vertices CalcQ never reads.
 */
#include "model/shapes/load.h"

namespace oru {

bool sKaju::IsExist() const {
    return std::ranges::any_of(std::array{fromX, toX, vertical, horizontal, q1, q2, q3, q4, q5},
                               [](double component) { return component != kUndefined; });
}

void sKaju::ResetDelta0() {
    constexpr double kNegligible = 1e-4;
    for (double* component : {&q1, &q2, &q3, &q4, &q5}) {
        if (std::abs(*component) < kNegligible) *component = 0;
    }
}

CSpOverLoad CSpOverLoad::distributed(double fromX, double toX, double pressure) {
    CSpOverLoad load;
    load.startX = fromX;
    load.endX = toX;
    load.intensity = pressure;
    return load;
}

CSpOverLoad CSpOverLoad::concentrated(double x, double force) {
    CSpOverLoad load = distributed(x, x, force);
    load.kind = LoadKind::Concentrated;
    return load;
}

bool CSpOverLoad::IsValidWeight() const {
    if (!IsArbit()) return isvalids(intensity) && isvalids(horizontalIntensity);
    // A force is checked only when its side and its loading are both switched on, so
    // seismicDriving may stay undefined while drives or actsInSeismic is false.
    const auto areUsable = [this](double resisting, double driving) {
        return (!resists || isvalids(resisting)) && (!drives || isvalids(driving));
    };
    return (!actsInNormal || areUsable(normalResisting, normalDriving)) &&
           (!actsInSeismic || areUsable(seismicResisting, seismicDriving));
}

bool CSpOverLoad::IsValidSettings() const {
    const bool isPlaced = (IsArbit() && onEndSlice) || (isvalids(startX) && (!IsBunpu() || isvalids(endX)));
    return isPlaced && IsValidWeight();
}

bool CSpOverLoad::CalcQ(bool rightUpper, double xl, double xr, double width, double alpha,
                        sKaju& load) const {
    load.Init();
    const double from = std::max(xl, leftX());
    const double to = std::min(xr, rightX());
    // The strip is half-open, so a concentrated load at x = 5 between [0, 5) and [5, 10) acts on
    // the second slice alone.
    const bool isOnStrip = IsBunpu() ? from < to : IsSyutyu() && xl <= startX && startX < xr;
    if (!isOnStrip || !IsValidSettings()) return false;

    // A pressure acts on the same rounded width as the slice's own weight.
    const double extent = IsBunpu() ? width * (to - from) / (xr - xl) : 1;
    // A pressure of 10 from x = 1 to 5 on the strip [0, 2) of width 2 has an extent of 1, so v is
    // 10.
    const double v = intensity * extent;
    const double h = (rightUpper ? -horizontalIntensity : horizontalIntensity) * extent;
    // Without a valid base angle both factors are 0, which makes q4 and q5 zero but leaves V and
    // H.
    const double sine = isvalids(alpha) ? std::sin(alpha) : 0;
    const double cosine = isvalids(alpha) ? std::cos(alpha) : 0;
    load = {from, to, v, h, h, v, v, v * cosine - h * sine, v * sine + h * cosine};
    return true;
}

void CSpOverLoad::SetDrawingData(const CShape* ground, double lift) {
    // Clearing comes first, so a load that has left the ground keeps no old vertices.
    RemoveAll();
    if (!ground || !isvalids(leftX())) return;
    const auto [left, right] = ground->GetShapeRange();
    if (rightX() < left || leftX() > right) return;
    const auto onGround = [&](double x) { return CDPoint(x, ground->GetY(x)); };
    CopyPoints(
        ground->GetShapePointRange(onGround(std::max(left, leftX())), onGround(std::min(right, rightX()))));
    Offset(0, lift);
}

}  // namespace oru
