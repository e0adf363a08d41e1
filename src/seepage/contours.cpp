// Contour lines of the nodal results.

#include <algorithm>
#include <cmath>

#include "orucalc/perco_driver.h"
#include "seepage/element_corners.h"

namespace oru {
namespace {

// Null when there is no current step or the step lacks this array. The callers take that as
// nothing to contour.
const std::vector<double>* nodalValues(const CPercoDriver& driver, int array) {
    if (!hasIndex(driver.m_Steps, driver.m_nCurStep)) return nullptr;
    const auto& nodal = driver.m_Steps[driver.m_nCurStep].nodal;
    return hasIndex(nodal, array) ? &nodal[array] : nullptr;
}

// 1, 2 or 5 times a power of ten.
double levelStep(double range) {
    // With a base of 1, a range of 15 gives a step of 1, a range of 30 a step of 2 and a range of
    // 80 a step of 5.
    const double base = std::pow(10, std::trunc(std::log10(range / 10) - 1));
    const double ratio = range / base;
    return base * (ratio > 50 ? 5 : ratio > 20 ? 2 : 1);
}

// The multiples of the step within the range: from 0 upwards, then downwards. A constant field has none.
std::vector<double> levelsBetween(double min, double max) {
    const double step = levelStep(max - min);
    // A range of 0 leads to a base of 0 and so to a step of 0, which must be caught before the
    // divisions below. Infinite and NaN steps are caught as well.
    if (!std::isnormal(step)) return {};
    // One more at each end, as the quotients are rounded.
    const auto lowest = std::llround(min / step) - 1;
    const auto highest = std::llround(max / step) + 1;
    std::vector<double> levels;
    const auto add = [&](long long multiple) {
        // Multiplying avoids the rounding that repeated addition would pile up. For -3 to 27 the
        // step is 2, and the levels come out as 0, 2 and so on to 26, then -2; the extra multiples
        // fall outside and are dropped.
        const double level = static_cast<double>(multiple) * step;
        if (level >= min && level <= max) levels.push_back(level);
    };
    for (auto k = std::max(lowest, 0LL); k <= highest; ++k) add(k);
    for (auto k = std::min(highest, -1LL); k >= lowest; --k) add(k);
    return levels;
}

// The margins keep rounding from making a segment lie above its own neighbour.
bool spans(const CShape& segment, double x) {
    const auto [left, right] = std::minmax(segment.GetStartPoint()->x, segment.GetEndPoint()->x);
    return left + kNoise < x && x < right - kNoise;
}

// The segment's left end, right end and middle are tried in turn, and the first one over the other
// segment decides. Two segments of equal width fail at both ends because of the margins, so their
// middles are compared.
bool liesAbove(const CShape& segment, const CShape& other) {
    CDPoint a = *segment.GetStartPoint();
    CDPoint b = *segment.GetEndPoint();
    if (a.x > b.x) std::swap(a, b);
    for (const CDPoint& point : {a, b, (a + b) / 2}) {
        if (spans(other, point.x)) return other.GetY(point.x) < point.y - kNoise;
    }
    // Reached when none of the three points lies over the other segment, as with a short one
    // between this segment's end and middle. The other's middle is then tested instead.
    const CDPoint middle = (*other.GetStartPoint() + *other.GetEndPoint()) / 2;
    return spans(segment, middle.x) && segment.GetY(middle.x) > middle.y + kNoise;
}

}  // namespace

void CPercoDriver::CreateResultContour() {
    for (int array = 0; array < countOf(m_pContours); ++array) CreateResultContour(array);
}

void CPercoDriver::CreateResultContour(int array) {
    if (!hasIndex(m_pContours, array)) return;
    // Built afresh on each call; an array that is switched off loses its earlier contour.
    m_pContours[array] = m_bShowContour[array] ? std::make_unique<CShapeArray>() : nullptr;
    if (!m_pContours[array]) return;
    // These stay 0 when there are no values, which gives a range of 0 and therefore no levels.
    double min = 0;
    double max = 0;
    CreateResultContour_MinMaxRange(array, min, max);
    for (const double level : levelsBetween(min, max))
        CreateResultContour_atValue(array, level, m_pContours[array].get(), false);
}

// Leaves min and max as they were when there are no values, so the caller has to initialise them.
void CPercoDriver::CreateResultContour_MinMaxRange(int array, double& min, double& max) const {
    const std::vector<double>* values = nodalValues(*this, array);
    if (!values || values->empty()) return;
    min = std::ranges::min(*values);
    max = std::ranges::max(*values);
}

// Appends the lines to out and keeps what is already there. Each triangle yields at most one
// segment, and the segments are then joined into lines.
void CPercoDriver::CreateResultContour_atValue(int array, double value, CShapeArray* out, bool filter) const {
    const std::vector<double>* values = nodalValues(*this, array);
    if (!currentStep() || !values) return;

    CShapeArray segments;
    for (const FemElementRec& element : m_Elements) {
        const auto corners = cornersOf(element, m_MeshCoords, values);
        // The triangles (0, 1, 2) and, of a quadrilateral, (0, 3, 2).
        for (int side = 1; corners && side < corners->count; side += 2) {
            const CDPoint p[] = {corners->points[0], corners->points[side], corners->points[2]};
            const double v[] = {corners->values[0], corners->values[side], corners->values[2]};
            std::unique_ptr<CShape> segment(CreateResultContour_atTriangleValue(value, p, v));
            if (segment) segments.Add(std::move(segment));
        }
    }
    // Must come before the joining, since the comparison works on straight pieces with a start and
    // an end. It applies to the level 0 alone.
    if (filter && value == 0) FilteringContourPrimitive(&segments);

    const auto lines = segments.JointEasy2();
    for (const CShape* joined : *lines) {
        // Copied because the joined list owns its shapes and is destroyed at the end of this
        // function.
        CShape* line = out->Add(joined->Copy());
        line->LeftToRight();
        line->SetName(format("%.5lf", value));
    }
}

void CPercoDriver::FilteringContourPrimitive(CShapeArray* segments) {
    const auto isSegment = [](const CShape* shape) { return shape && shape->GetSize() >= 2; };
    // Runs from the back, so that a removal does not shift the segments still to be visited.
    for (int i = segments->GetSize() - 1; i >= 0; --i) {
        const CShape* segment = segments->GetAt(i);
        const auto isBelow = [&](const CShape* other) {
            return other != segment && isSegment(other) && liesAbove(*segment, *other);
        };
        if (isSegment(segment) && std::ranges::any_of(*segments, isBelow)) segments->RemoveAt(i);
    }
}

// The caller owns the returned shape. Null means that the level misses the triangle, touches it at
// a single corner, or that the three values are equal.
CShape* CPercoDriver::CreateResultContour_atTriangleValue(double value, const CDPoint p[3],
                                                          const double v[3]) {
    const auto [min, max] = std::minmax({v[0], v[1], v[2]});
    if (value < min || value > max || min == max) return nullptr;

    std::vector<CDPoint> ends;
    for (const auto& [a, b] : {std::pair(0, 1), std::pair(0, 2), std::pair(1, 2)}) {
        // An edge lying wholly on the level is itself the contour piece, so the other edges need
        // no test. If its ends coincide there is nothing to draw.
        if (v[a] == value && v[b] == value) return p[a] == p[b] ? nullptr : new CShape{p[a], p[b]};
        // A level through a corner crosses both of its edges there.
        CDPoint crossing;
        // With corner values 0, 1, 2 and level 1, the edges (0, 1) and (1, 2) both give corner 1.
        // Counting it once leaves two ends: that corner and the middle of edge (0, 2).
        if (CreateResultContour_calcposition(value, p[a], p[b], v[a], v[b], &crossing) &&
            std::ranges::count(ends, crossing) == 0)
            ends.push_back(crossing);
    }
    return ends.size() < 2 ? nullptr : new CShape(std::move(ends));
}

bool CPercoDriver::CreateResultContour_calcposition(double value, CDPoint pa, CDPoint pb, double va,
                                                    double vb, CDPoint* out) {
    // Ordering the ends by value makes the interpolation independent of the direction of the edge,
    // so two triangles sharing it get the same point and their segments can be joined. Level 3
    // between values 2 and 6 lies a quarter of the way along.
    if (vb < va) {
        std::swap(pa, pb);
        std::swap(va, vb);
    }
    if (!(va <= value && value <= vb)) return false;
    *out = va == vb ? pa : pa + (pb - pa) * (value - va) / (vb - va);
    return true;
}

}  // namespace oru
