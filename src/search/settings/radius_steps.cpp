#include "search/settings/radius_steps.h"

#include <algorithm>

namespace oru {

std::vector<double> steppedValues(double start, double end, double pitch) {
    if (start == end) return {start};
    if (!(start < end && pitch > 0)) return {};
    // The bound also ends the loop when the pitch is too small to change so large a value.
    const double mostValues = (end - start) / pitch + 2;
    if (!(mostValues <= CCenterMesh::kMaxNodes)) return {};

    std::vector<double> values;
    const double limit = end + pitch - kPointTolerance;
    for (double value = start; value < limit && countOf(values) < mostValues; value += pitch) {
        values.push_back(std::min(value, end));
    }
    return values;
}

double seedOf(const SteppedRange& range, double offset) {
    return range.minimum == 0 ? offset : range.minimum + offset - range.pitch;
}

bool growRadius(double& radius, double pitch, double last) {
    const double next = std::min(radius + pitch, last);
    if (!(next > radius)) return false;
    radius = next;
    return true;
}

bool stepThrough(const SteppedRange& range, double offset, double& radius) {
    const double last = offset + range.maximum;
    return last - radius >= kPointTolerance && growRadius(radius, range.pitch, last);
}

}  // namespace oru
