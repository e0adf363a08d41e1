#include "search/settings/radius_steps.h"

#include <algorithm>
#include <cmath>

namespace oru {

std::vector<double> steppedValues(double start, double end, double pitch) {
    if (start == end) return {start};
    if (!(start < end && pitch > 0)) return {};
    // The bound also ends the loop when the pitch is too small to change so large a value. It lies two above
    // what the callers' checks let through (a grid's nodes, a range's steps), since it counts both ends and a
    // last step cut short, so that no range that passes its check is left without values.
    const double mostValues = (end - start) / pitch + 2;
    if (!(mostValues <= std::max<double>(CCenterMesh::kMaxNodes, SteppedRange::kMaxSteps) + 2)) return {};

    std::vector<double> values;
    const double limit = end + pitch - kPointTolerance;
    for (double value = start; value < limit && countOf(values) < mostValues; value += pitch) {
        values.push_back(std::min(value, end));
    }
    return values;
}

std::pair<double, double> orderedEnds(const SteppedRange& range) {
    return std::minmax(range.minimum, range.maximum);
}

SettingCheck checkSteps(const SteppedRange& range) {
    const auto [lowest, highest] = orderedEnds(range);
    if (!std::isfinite(lowest) || !std::isfinite(highest)) return SettingCheck::Range;
    if (!std::isfinite(range.pitch)) return SettingCheck::RadiusPitch;
    return (highest - lowest) / range.pitch <= SteppedRange::kMaxSteps ? SettingCheck::Ok
                                                                       : SettingCheck::RadiusPitch;
}

double seedOf(const SteppedRange& range, double offset) {
    const double lowest = orderedEnds(range).first;
    return lowest == 0 ? offset : lowest + offset - range.pitch;
}

bool growRadius(double& radius, double pitch, double last) {
    const double next = std::min(radius + pitch, last);
    if (!(next > radius)) return false;
    radius = next;
    return true;
}

bool stepThrough(const SteppedRange& range, double offset, double& radius) {
    const auto [lowest, highest] = orderedEnds(range);
    // The seed lies a pitch below the first radius, which adding the pitch back would miss by rounding.
    if (const double first = offset + lowest; lowest != 0 && radius < first) {
        radius = first;
        return true;
    }
    const double last = offset + highest;
    return last - radius >= kPointTolerance && growRadius(radius, range.pitch, last);
}

}  // namespace oru
