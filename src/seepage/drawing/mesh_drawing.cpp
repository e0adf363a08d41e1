// The finite-element mesh, and the results that lie on it.

#include <cstddef>

#include "model/geometry/view.h"
#include "model/values/value_range.h"
#include "orucalc/perco_driver.h"
#include "platform/graphics/gradient.h"
#include "seepage/drawing/marks.h"
#include "seepage/element_corners.h"

namespace oru {
namespace {

constexpr Font kLabelFont{.height = 10, .width = 5};
constexpr COLORREF kMeshColour = RGB(192, 96, 128);
constexpr COLORREF kElementNumberColour = RGB(96, 96, 255);
constexpr COLORREF kContourLabelColour = RGB(128, 128, 128);
constexpr COLORREF kContourColours[ResultStepRec::kNodalArrays] = {RGB(0, 180, 64), RGB(64, 128, 255),
                                                                   RGB(0, 0, 128)};
constexpr COLORREF kArrowColour = RGB(0, 64, 255);
constexpr double kArrowScale = 10;        // m for each unit of velocity
constexpr double kArrowHeadLength = 0.5;  // m, at any speed
constexpr double kArrowHeadAngle = 0.2;   // radians on each side of the shaft

/// Selects the small font of the labels, with a colour and an alignment.
struct LabelStyle {
    // The previous settings come back when the object ends, so it must be a named local that
    // outlives the drawing of the labels.
    LabelStyle(CDC& dc, COLORREF textColour, TextAlign textAlign)
        : font(dc, kLabelFont), colour(dc, textColour), align(dc, textAlign) {}

    ScopedFont font;
    ScopedTextColour colour;
    ScopedTextAlign align;
};

/// Calls `visit(corners, index)` for each element that fits the mesh, and the nodal array if one is given.
template <class Visit>
void forEachElement(const CPercoDriver& driver, const std::vector<double>* nodal, Visit visit) {
    // Elements that cornersOf refuses are skipped without renumbering: the index stays the place
    // in m_Elements, which the printed numbers and the lookups in elemValue rely on.
    for (int i = 0; i < countOf(driver.m_Elements); ++i) {
        if (const auto corners = cornersOf(driver.m_Elements[i], driver.m_MeshCoords, nodal))
            visit(*corners, i);
    }
}

std::vector<CPoint> outlineOf(const ElementCorners& corners, const ViewInf& view) {
    std::vector<CPoint> outline;
    outline.reserve(corners.count);
    for (int i = 0; i < corners.count; ++i) outline.push_back(view.LPtoDP(corners.points[i]));
    return outline;
}

// The mean of the corners, which for a quadrilateral need not be the centre of its area. Corners
// (0,0), (4,0), (4,2), (0,2) add up to (8,4) and give (2,1). The count is not 0 here because
// cornersOf returns no element with fewer than three corners.
CDPoint centroidOf(const ElementCorners& corners) {
    CDPoint sum(0, 0);
    for (int i = 0; i < corners.count; ++i) sum = sum + corners.points[i];
    return sum / corners.count;
}

// Shaft and head are worked out in model coordinates and only then converted, so both follow the
// zoom. Velocity (0.1, 0) puts the tip 1 m from the start in x, and the barbs about 0.49 m behind
// the tip and 0.1 m to either side.
void drawArrow(CDC& dc, const ViewInf& view, const CDPoint& from, const CDPoint& velocity) {
    const CDPoint tip = from + velocity * kArrowScale;
    const auto barb = [&](double turn) {
        const double angle = std::atan2(velocity.y, velocity.x) + turn;
        return view.LPtoDP(tip - CDPoint(std::cos(angle), std::sin(angle)) * kArrowHeadLength);
    };
    dc.Line(view.LPtoDP(from), view.LPtoDP(tip));
    dc.Polygon(std::array{view.LPtoDP(tip), barb(kArrowHeadAngle), barb(-kArrowHeadAngle)});
}

}  // namespace

void CPercoDriver::DrawSubGradiation(CDC* dc, ViewInf* view) {
    const ResultStepRec* step = currentStep();
    if (!dc || !view || !step || !m_bShowGradation) return;

    // A choice other than 0 means array 1; no further array can be coloured.
    const int array = m_nGradationArray == 0 ? 0 : 1;
    ValueRange range;
    // The scale spans this step's own nodes, so the same colour can stand for another value at
    // another step.
    for (const double value : step->nodal[array]) range.include(value);
    // Each triple of colours runs from the largest value to the smallest.
    constexpr std::size_t kColoursPerArray = 3;
    const COLORREF* colours = &m_crGradation[kColoursPerArray * array];
    // The scale is given its colours from low to high, hence the reversed triple. Array 1 uses
    // entries 3 to 5, with 5 for the lowest value.
    const ColourScale scale{range.low, range.high, {colours[2], colours[1], colours[0]}};

    forEachElement(*this, &step->nodal[array], [&](const ElementCorners& corners, int) {
        const std::vector<CPoint> at = outlineOf(corners, *view);
        const auto& values = corners.values;
        // A fan about corner 0 covers the element: a triangle takes one pass, a quadrilateral
        // gives 0-1-2 and 0-2-3. This presumes that the corners run round a convex outline.
        for (int i = 2; i < corners.count; ++i) {
            fillGradientTriangle(*dc, {at[0], at[i - 1], at[i]}, {values[0], values[i - 1], values[i]},
                                 scale);
        }
    });
}

void CPercoDriver::DrawMesh(CDC* dc, ViewInf* view) {
    if (!dc || !view) return;
    if (m_bShowMesh) {
        // Polygon fills with the selected brush, so a hollow one is needed to keep the gradation
        // beneath in sight.
        const ScopedBrush hollow(*dc, Brush::hollow());
        forEachElement(*this, nullptr, [&](const ElementCorners& corners, int index) {
            // This mark is compared with the index from 0, so mark 4 picks out the element
            // labelled 5.
            const bool highlighted = index == m_nMeshMark[kElementMark];
            const ScopedPen pen(*dc, highlighted ? Pen::solid(kHighlightColour, 3) : Pen::solid(kMeshColour));
            dc->Polygon(outlineOf(corners, *view));
        });
    }
    // Node numbers start at 1, and entry 0 of the coordinates stands for no node. The dot does not
    // depend on the mesh being shown.
    if (const int node = m_nMeshMark[kNodeMark]; node >= 1 && hasIndex(m_MeshCoords, node)) {
        const ScopedPen pen(*dc, Pen::solid(kBlack));
        const ScopedBrush brush(*dc, Brush::solid(kBlack));
        dc->Ellipse(CRect::around(view->LPtoDP(m_MeshCoords[node].x, m_MeshCoords[node].y), 3));
    }
    if (m_bShowMesh) {
        DrawMeshNo(dc, view);
        DrawMeshPointNo(dc, view);
    }
}

void CPercoDriver::DrawMeshNo(CDC* dc, ViewInf* view) {
    if (!dc || !view || !m_bShowElemNo) return;
    const LabelStyle style(*dc, kElementNumberColour, {TextAlign::Centre, TextAlign::Bottom});
    forEachElement(*this, nullptr, [&](const ElementCorners& corners, int index) {
        // Text 10 units high with its bottom 5 below the centroid is centred on it vertically.
        dc->TextOut(view->LPtoDP(centroidOf(corners)) + CPoint{0, 5}, format("%d", index + 1));
    });
}

void CPercoDriver::DrawMeshPointNo(CDC* dc, ViewInf* view) {
    if (!dc || !view || !m_bShowNodeNo) return;
    const LabelStyle style(*dc, kMeshColour, {TextAlign::Left, TextAlign::Top});
    for (int node = 1; node < countOf(m_MeshCoords); ++node) {
        const Point2D& at = m_MeshCoords[node];
        dc->TextOut(view->LPtoDP(at.x, at.y) + CPoint{1, -1}, format("%d", node));
    }
}

void CPercoDriver::DrawContour(CDC* dc, ViewInf* view) {
    if (!dc || !view || !currentStep()) return;
    const LabelStyle style(*dc, kContourLabelColour, {TextAlign::Left, TextAlign::Bottom});
    for (int array = 0; array < ResultStepRec::kNodalArrays; ++array) {
        if (!m_pContours[array] || !m_bShowContour[array]) continue;
        for (const CShape* line : *m_pContours[array]) {
            // The label below needs a first point, so empty lines are left out here.
            if (!line || line->GetSize() == 0) continue;
            line->DrawSegment(dc, view, Pen::solid(kContourColours[array]));
            dc->TextOut(view->LPtoDP(line->GetAt(0)), line->GetName());
        }
    }
}

void CPercoDriver::DrawStreamVectol(CDC* dc, ViewInf* view) {
    const ResultStepRec* step = currentStep();
    if (!dc || !view || !step || !m_bShowVector) return;

    const ScopedPen pen(*dc, Pen::solid(kArrowColour));
    const ScopedBrush brush(*dc, Brush::solid(kArrowColour));
    const std::vector<double>& vx = step->elemValue[0];
    const std::vector<double>& vy = step->elemValue[1];
    forEachElement(*this, nullptr, [&](const ElementCorners& corners, int index) {
        // The step may hold values for fewer elements than the mesh has; those without both
        // components get no arrow.
        if (!hasIndex(vx, index) || !hasIndex(vy, index)) return;
        const CDPoint velocity(vx[index], vy[index]);
        if (velocity.IsValidPoint()) drawArrow(*dc, *view, centroidOf(corners), velocity);
    });
}

}  // namespace oru
