#include "orucalc/centre_grid.h"

#include <cmath>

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

}  // namespace

SettingCheck CCenterMesh::IsSettingNormal() const {
    const bool usable = isUsable(x) && isUsable(y) && !isTooLarge(*this);
    return usable ? SettingCheck::Ok : SettingCheck::GridPitch;
}

void CCenterMesh::reset_flag() {
    if (IsSettingNormal() != SettingCheck::Ok) return;
    columns_ = static_cast<int>(nodeCount(x));
    rows_ = static_cast<int>(nodeCount(y));
    enabled_.assign(static_cast<std::size_t>(columns_) * rows_, true);
}

void CCenterMesh::set_flag_by_poly(const CShape* area) {
    if (!area || area->GetSize() <= 2) return;
    reset_flag();
    for (int j = 0; j < rows_; ++j) {
        for (int i = 0; i < columns_; ++i) SetFlag(i, j, area->PolyRgn(IndexToPosition(i, j)));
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
