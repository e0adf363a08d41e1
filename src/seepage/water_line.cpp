// The water line of a step, from its pressure heads.

#include <algorithm>
#include <cmath>
#include <ranges>

#include "model/cases/case.h"
#include "model/values/value_range.h"
#include "orucalc/perco_driver.h"
#include "platform/base/scoped.h"
#include "seepage/element_corners.h"

namespace oru {
namespace {

// The pressure heads where the vertical at x crosses the elements' edges.
ValueRange pressuresAt(double x, const CPercoDriver& driver, const std::vector<double>& pressures) {
    // Stays empty when the vertical misses every element, which isSaturated takes as not
    // saturated.
    ValueRange found;
    for (const FemElementRec& element : driver.m_Elements) {
        const auto corners = cornersOf(element, driver.m_MeshCoords, &pressures);
        for (int from = 0; corners && from < corners->count; ++from) {
            // The last corner joins back to the first, which closes the outline.
            const int to = (from + 1) % corners->count;
            const double run = corners->points[to].x - corners->points[from].x;
            // A vertical edge gets -1 and is skipped, which also avoids a division by zero. For an
            // edge from x = 2 to 6 with heads -1 and 3, x = 3 gives a share of 0.25 and a head of
            // 0.
            const double share = run == 0 ? -1 : (x - corners->points[from].x) / run;
            if (share >= 0 && share <= 1)
                found.include(std::lerp(corners->values[from], corners->values[to], share));
        }
    }
    return found;
}

// A stretch without a zero contour has one sign of pressure throughout, so one vertical tells.
bool isSaturated(double left, double right, const CPercoDriver& driver,
                 const std::vector<double>& pressures) {
    ValueRange mesh;
    for (const Point2D& node : driver.m_MeshCoords | std::views::drop(1)) mesh.include(node.x);
    if (mesh.empty()) return false;
    // The stretch is cut to the mesh first: for one from -10 to 20 on a mesh from 0 to 50, the
    // vertical stands at 10.
    const double middle = (std::max(left, mesh.low) + std::min(right, mesh.high)) / 2;
    const ValueRange found = pressuresAt(middle, driver, pressures);
    return !found.empty() && found.low >= 0;
}

}  // namespace

CShapeArray* CPercoDriver::CreateWaterline_AllTime() {
    // One line is added for each step in order, because forEachOutputTime looks the line up by
    // step. The driver keeps ownership of the list it returns.
    m_pWaterLines = std::make_unique<CShapeArray>();
    for (int i = 0; i < countOf(m_Steps); ++i)
        m_pWaterLines->Add(std::unique_ptr<CShape>(CreateWaterline(i)));
    return m_pWaterLines.get();
}

// The caller owns the returned line.
CSpWaterLevel* CPercoDriver::CreateWaterline(int step) {
    const ResultStepRec& results = m_Steps.at(step);
    // The contour call takes no step and works on the current one, so this step is made current
    // until the method returns.
    const ScopedValue shownStep(m_nCurStep, step);
    CShapeArray pieces;
    CreateResultContour_atValue(ResultStepRec::kPressureHead, 0, &pieces, true);

    const CShape* ground = m_pCase ? m_pCase->ground(m_pCondList) : nullptr;
    auto water = std::make_unique<CSpWaterLevel>();
    water->CopyPoints(pieces.SimpleConnect(ground ? *ground : CShape(), [&](double left, double right) {
        return isSaturated(left, right, *this, results.nodal[ResultStepRec::kPressureHead]);
    }));
    water->SetName(format("%.1lf", results.time));
    return water.release();
}

}  // namespace oru
