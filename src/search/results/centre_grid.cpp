#include "orucalc/centre_grid.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "model/geometry/view.h"
#include "model/shapes/shape.h"
#include "platform/base/archive.h"
#include "platform/graphics/device_context.h"
#include "platform/graphics/export_writer.h"

namespace oru {
namespace {

/// Whether a search can visit the axis: its ends are finite numbers, and a pitch leads from one to the other
/// unless they meet.
bool isUsable(const GridAxis& axis) {
    return std::isfinite(axis.start) && std::isfinite(axis.end) && (axis.start == axis.end || axis.pitch > 0);
}

/// A double, since a tiny pitch overflows an int.
double nodeCount(const GridAxis& axis) {
    if (axis.start == axis.end || !(axis.pitch > 0)) return 1;
    constexpr double kLeastRemainder = 0.001;  // a longer one gets a node of its own, at the end
    const double pitches = std::trunc(std::abs(axis.end - axis.start) / axis.pitch);
    const double remainder = std::abs(axis.end - (pitches * axis.pitch + axis.start));
    return pitches + (remainder > kLeastRemainder ? 2 : 1);
}

/// The values one or more pitches from the start that do not pass the end.
std::vector<double> ruledValues(const GridAxis& axis) {
    std::vector<double> values;
    if (!(axis.pitch > 0)) return values;
    const int count = static_cast<int>(nodeCount(axis));
    for (int i = 1; i < count && axis.start + i * axis.pitch <= axis.end; ++i) values.push_back(axis.at(i));
    return values;
}

bool isTooLarge(const CCenterMesh& grid) {
    return !(nodeCount(grid.x) * nodeCount(grid.y) <= CCenterMesh::kMaxNodes);
}

/// The edges of an area as CShape::PolyRgn takes them: an open shape is closed by a chord.
std::vector<Edge> edgesOf(const CShape& area) {
    std::vector<Edge> edges;
    area.forEachEdge([&](const Edge& piece, int) { edges.push_back(piece); });
    if (const Edge closing{area.points().back(), area.points().front()};
        !area.isClosed() && closing.isDefined()) {
        edges.push_back(closing);
    }
    return edges;
}

/// The heights between which a node of the column at x must lie to come within kNoise of a straight edge
/// (m), by the edge's slope, with a margin for rounding, which far from the origin outgrows kNoise itself;
/// every height for an arc.
std::pair<double, double> heightsNear(const Edge& piece, double x) {
    if (piece.isArc()) return {-HUGE_VAL, HUGE_VAL};
    const auto [left, right] = std::minmax(piece.from.x, piece.to.x);
    const auto [lowest, highest] = std::minmax(piece.from.y, piece.to.y);
    const double rounding = 1e-12 * std::max({std::abs(x), std::abs(lowest), std::abs(highest)});
    const double margin = kPointTolerance + rounding;
    const double reach = (kNoise + rounding) * (1 + (highest - lowest) / (right - left)) + margin;
    if (!(reach < HUGE_VAL)) return {lowest - margin, highest + margin};  // upright, or a single point
    const double middle = piece.lineY(std::clamp(x, left, right));
    return {std::max(lowest - margin, middle - reach), std::min(highest + margin, middle + reach)};
}

/// The inside rule of CShape::PolyRgn, column by column: a node is inside when an odd number of the edges
/// that span its column pass above it, or when it lies within kNoise of an edge. So each column takes one
/// pass over the edges and one over its nodes, and the exact distance is taken only near an edge.
class ColumnScan {
public:
    ColumnScan(const CShape& area, std::vector<double> rowHeights)
        : edges_(edgesOf(area)), rows_(std::move(rowHeights)) {}

    /// Whether each node of the column at x lies inside the area or on its outline.
    template <class Mark>
    void scan(double x, Mark mark) {
        above_.clear();
        onOutline_.assign(rows_.size(), false);
        for (const Edge& piece : edges_) {
            if (!IsRangeValue(piece.from.x, piece.to.x, x, kNoise)) continue;
            if ((piece.from.x <= x) != (piece.to.x <= x)) above_.push_back(piece.lineY(x));
            markOutline(piece, x);
        }
        std::ranges::sort(above_);
        for (int j = 0; j < countOf(rows_); ++j) {
            const auto crossings = above_.end() - std::ranges::upper_bound(above_, rows_[j]);
            const bool valid = isvalids(x) && isvalids(rows_[j]);
            mark(j, valid && (crossings % 2 == 1 || onOutline_[j]));
        }
    }

private:
    void markOutline(const Edge& piece, double x) {
        const auto [low, high] = heightsNear(piece, x);
        const auto first = std::ranges::lower_bound(rows_, low) - rows_.begin();
        const auto end = std::ranges::upper_bound(rows_, high) - rows_.begin();
        for (auto j = first; j < end; ++j) {
            const CDPoint node{x, rows_[j]};
            if (Hypot(piece.nearest(node), node) <= kNoise) onOutline_[j] = true;
        }
    }

    std::vector<Edge> edges_;
    std::vector<double> rows_;  // rising, as the nodes of an axis do
    std::vector<double> above_;
    std::vector<bool> onOutline_;
};

}  // namespace

SettingCheck CCenterMesh::IsSettingNormal() const {
    const bool usable = isUsable(x) && isUsable(y) && !isTooLarge(*this);
    return usable ? SettingCheck::Ok : SettingCheck::GridPitch;
}

void CCenterMesh::reset_flag() {
    // A grid that cannot be searched has no nodes, rather than those of the axes it had before.
    const bool usable = IsSettingNormal() == SettingCheck::Ok;
    columns_ = usable ? static_cast<int>(nodeCount(x)) : 0;
    rows_ = usable ? static_cast<int>(nodeCount(y)) : 0;
    enabled_.assign(static_cast<std::size_t>(columns_) * rows_, true);
}

void CCenterMesh::set_flag_by_poly(const CShape* area) {
    if (!area || area->GetSize() <= 2) return;
    reset_flag();
    std::vector<double> heights;
    for (int j = 0; j < rows_; ++j) heights.push_back(y.at(j));
    ColumnScan scan(*area, std::move(heights));
    for (int i = 0; i < columns_; ++i) {
        scan.scan(x.at(i), [&](int j, bool inside) { SetFlag(i, j, inside); });
    }
}

void CCenterMesh::SetMeshStartPos(const CDPoint* corner) {
    x.start = corner->x;
    y.start = corner->y;
    reset_flag();
}

void CCenterMesh::SetMeshEndPos(const CDPoint* corner) {
    x.end = corner->x;
    y.end = corner->y;
    reset_flag();
}

bool CCenterMesh::SetFlag(int i, int j, bool enabled) {
    if (!contains(i, j)) return false;
    enabled_[j * columns_ + i] = enabled;
    return true;
}

void CCenterMesh::Serialize(CArchive& ar) {
    if (ar.IsLoading()) *this = {};
    ar(x.start, x.end, x.pitch, y.start, y.end, y.pitch);
    // Whatever was stored loads again. A grid that cannot be searched, being too fine or having an end that
    // is not a finite number, loads with its axes and no nodes, so that it can be corrected.
    if (ar.IsLoading()) reset_flag();
}

void CCenterMesh::Draw(CDC* dc, ViewInf* view, const CShape*) const {
    if (!dc || !view) return;
    const ScopedPen grey(*dc, Pen::solid(RGB(180, 180, 180)));
    const ScopedBrush hollow(*dc, Brush::hollow());
    const auto outline = [&](const CDPoint& from, const CDPoint& to) {
        const CPoint near = view->LPtoDP(from);
        const CPoint far = view->LPtoDP(to);
        dc->Rectangle({near.x, near.y, far.x + 1, far.y - 1});
    };

    if (!(x.pitch > 0 && y.pitch > 0)) outline({x.start, y.start}, {x.end, y.end});
    for (int i = 0; i + 1 < columns_; ++i) {
        for (int j = 0; j + 1 < rows_; ++j) {
            if (GetFlag(i, j) && GetFlag(i + 1, j) && GetFlag(i, j + 1) && GetFlag(i + 1, j + 1)) {
                outline(IndexToPosition(i, j), IndexToPosition(i + 1, j + 1));
            }
        }
    }
}

bool CCenterMesh::DXFSave(CDxfSave* writer, ViewInf*) const {
    if (!writer) return false;
    const auto line = [&](double x1, double y1, double x2, double y2) {
        writer->AddVertex(x1, y1);
        writer->AddVertex(x2, y2);
        return writer->WriteEntity(ExportEntity::Line);
    };

    writer->SetLayer(ExportLayer::CentreGrid);
    const bool outlined = line(x.start, y.start, x.end, y.start) && line(x.end, y.start, x.end, y.end) &&
                          line(x.end, y.end, x.start, y.end) && line(x.start, y.end, x.start, y.start);
    if (!outlined || isTooLarge(*this)) return outlined;
    for (const double at : ruledValues(x)) {
        if (!line(at, y.start, at, y.end)) return false;
    }
    for (const double at : ruledValues(y)) {
        if (!line(x.start, at, x.end, at)) return false;
    }
    return true;
}

}  // namespace oru
