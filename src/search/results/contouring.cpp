// Marching squares over the governing values of a result grid. Each cell is contoured by itself.

#include <array>

#include "model/shapes/polygon.h"
#include "model/shapes/shape_array.h"
#include "model/values/point_arrays.h"
#include "orucalc/contour.h"
#include "orucalc/result_grid.h"
#include "orucalc/result_key.h"

namespace oru {

/// The corners (i, j), (i + 1, j), (i + 1, j + 1), (i, j + 1); edge k leads from corner k to the next.
struct CRepMesh::Cell {
    std::array<CDPoint, 4> corners;
    std::array<double, 4> values{};

    double low() const { return std::ranges::min(values); }
    double high() const { return std::ranges::max(values); }
};

namespace {

constexpr int kMaxLevelsPerCell = 1000;
/// Cutting a cell by so many segments costs too much, so it is shaded instead.
constexpr int kCrowdedCell = 49;
/// A node whose safety factor lies above this says nothing about the slope.
constexpr double kMaxContouredFs = 100;

/// The multiples of the interval from the first above `low` to the last below `end`.
std::vector<double> levelsBetween(double low, double end, double interval) {
    const double first = std::trunc(low / interval) + (low >= 0 ? 1 : 0);
    std::vector<double> levels;
    for (int i = 0; i < kMaxLevelsPerCell && (first + i) * interval < end; ++i) {
        levels.push_back((first + i) * interval);
    }
    return levels;
}

/// The levels that part the bands of a cell: beyond the gradation the colour no longer changes.
std::vector<double> bandLevels(double low, double high, const CRepeateKey& key, double interval) {
    const Gradation& gradation = key.display.gradation();
    const double slack = interval * 1e-6;  // 115 × 0.01 is not quite 1.15
    const double reach = std::max(200 * interval, 10000.0);
    return levelsBetween(std::max(low, gradation.low() - slack),
                         std::min({high, low + reach, gradation.high() + slack}), interval);
}

/// The least value known at a vertex of the region; kHuge when none is.
double lowestValue(const CShape& region, const Point3DArray& known) {
    double lowest = kHuge;
    for (const CDPoint& vertex : region.points()) {
        const auto match = std::ranges::find_if(known, [&](const Point3D& point) {
            return std::abs(point.x - vertex.x) < 1e-5 && std::abs(point.y - vertex.y) < 1e-5;
        });
        if (match != known.end()) lowest = std::min(lowest, match->z);
    }
    return lowest;
}

COLORREF bandColour(double lowest, const CRepeateKey& key) {
    if (lowest == kHuge) return kWhite;
    // RoundForContour puts a negative level in the band below it, but this region lies above it.
    if (lowest < 0) lowest += key.display.interval() * 1e-3;
    return key.GetColor(key.RoundForContour(lowest));
}

}  // namespace

void CRepMesh::SetContourRightup(bool risesToRight) {
    CContour::bRightup = risesToRight;
}

CShapeArray* CRepMesh::CreateContour(const CRepeateKey* resultKey) {
    MovTypicalFromResarray(resultKey);
    contours_.reset();
    if (!key) return nullptr;
    contourValue_ = key->shownCode();
    const double interval = key->display.interval();
    if (interval > 0) contours_ = ContourPrimitive(key->display.style, interval);
    return contours_.get();
}

std::unique_ptr<CShapeArray> CRepMesh::ContourPrimitive(ContourStyle style, double interval) const {
    auto shapes = std::make_unique<CShapeArray>();
    for (int j = 0; j + 1 < GetSizeY(); ++j) {
        for (int i = 0; i + 1 < GetSizeX(); ++i) {
            if (const auto cell = cellAt(i, j)) ContourGridPrim(style, interval, *cell, *shapes);
        }
    }
    return shapes;
}

/// None unless every corner has a result. With seismic loading that is judged by the seismic safety
/// factor, whichever value is contoured.
std::optional<CRepMesh::Cell> CRepMesh::cellAt(int i, int j) const {
    const ValueCode fsCode = key->fsCode(hasSeismic(key->GetQuake()));
    const std::array corners{GetPoint(i, j), GetPoint(i + 1, j), GetPoint(i + 1, j + 1), GetPoint(i, j + 1)};
    Cell cell;
    for (int k = 0; k < 4; ++k) {
        const CRepMeshPoint* node = corners[k];
        if (!node || !node->slipLine()) return std::nullopt;
        const double fs = node->GetKeyValue(fsCode);
        cell.corners[k] = node->centre;
        cell.values[k] = node->GetKeyValue(contourValue_);
        if (!(fs > 0 && fs <= kMaxContouredFs) || !isOrdinary(cell.values[k])) return std::nullopt;
    }
    return cell;
}

void CRepMesh::ContourGridPrim(ContourStyle style, double interval, const Cell& cell,
                               CShapeArray& out) const {
    if (style != ContourStyle::Lines) return ContourGridPrimPaint(interval, cell, out);
    for (const double level : levelsBetween(cell.low(), cell.high(), interval)) {
        for (CContour& segment : ContourGridPrimOne(level, cell)) {
            segment.colour = key->GetColor(level);
            out.Add(std::make_unique<CContour>(std::move(segment)));
        }
    }
}

std::vector<CContour> CRepMesh::ContourGridPrimOne(double level, const Cell& cell) {
    // Counting an edge's lower end but not its upper gives 0, 2 or 4 crossings.
    std::vector<CDPoint> crossings;
    for (int k = 0; k < 4; ++k) {
        const int next = (k + 1) % 4;
        const double from = cell.values[k];
        const double to = cell.values[next];
        if (level < std::min(from, to) || level >= std::max(from, to)) continue;
        crossings.push_back(cell.corners[k] +
                            (cell.corners[next] - cell.corners[k]) * (level - from) / (to - from));
    }
    // A saddle cuts off corners 1 and 3, or with the ground rising to the right corners 0 and 2.
    if (crossings.size() == 4 && CContour::bRightup) {
        crossings = {crossings[0], crossings[3], crossings[1], crossings[2]};
    }

    std::vector<CContour> segments;
    for (int k = 0; k + 1 < countOf(crossings); k += 2) {
        segments.push_back({crossings[k], crossings[k + 1]});
        segments.back().value = level;
    }
    return segments;
}

void CRepMesh::ContourGridPrimPaint(double interval, const Cell& cell, CShapeArray& out) const {
    CShapeArray figure;
    CShape& outline = *figure.Add(std::make_unique<CShape>());
    Point3DArray known;
    for (int k = 0; k < 4; ++k) {
        outline.Add(cell.corners[k]);
        known.push_back({cell.corners[k].x, cell.corners[k].y, cell.values[k]});
    }
    outline.Add(cell.corners[0]);

    for (const double level : bandLevels(cell.low(), cell.high(), *key, interval)) {
        for (CContour& segment : ContourGridPrimOne(level, cell)) {
            for (const CDPoint& end : segment.points()) known.push_back({end.x, end.y, level});
            figure.Add(std::make_unique<CContour>(std::move(segment)));
        }
        if (figure.GetSize() > kCrowdedCell) return ContourGridPrimPaint_smooth(cell, out);
    }

    const auto regions = figure.GetSize() > 1 ? figure.CreatePolygon_RoundEdge() : figure.Copy();
    for (const CShape* region : *regions) {
        out.Add(std::make_unique<CPolygon>(region->points()))
            ->SetPaintColor(bandColour(lowestValue(*region, known), *key));
    }
}

void CRepMesh::ContourGridPrimPaint_smooth(const Cell& cell, CShapeArray& out) const {
    using Triangles = std::array<std::array<int, 3>, 2>;
    constexpr Triangles kRisingRight{{{0, 1, 3}, {1, 2, 3}}};
    constexpr Triangles kRisingLeft{{{0, 1, 2}, {2, 3, 0}}};
    for (const auto& corners : CContour::bRightup ? kRisingRight : kRisingLeft) {
        CPolygon& triangle = *out.Add(std::make_unique<CPolygon>());
        for (const int k : corners) {
            CDPoint vertex = cell.corners[k];
            vertex.SetFlag(static_cast<int>(key->GetColor(cell.values[k])));
            triangle.Add(vertex);
        }
    }
}

}  // namespace oru
