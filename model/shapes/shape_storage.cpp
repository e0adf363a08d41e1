// The archive layouts of the shapes.

#include "model/shapes/shapes.h"
#include "platform/base/archive.h"
#include "platform/base/scoped.h"

namespace oru {
namespace {

// What a list stores in place of a kind for the entries that no ShapeKind tells apart.
constexpr int kNullEntry = -2;
constexpr int kPolygonEntry = -3;

// A polygon reports the Plain kind, as an open line does, so the closed outline decides which
// class is made on loading.
int entryCodeOf(const CShape* shape) {
    if (!shape) return kNullEntry;
    const ShapeKind kind = shape->WhatKind();
    return kind == ShapeKind::Plain && shape->isClosed() ? kPolygonEntry : static_cast<int>(kind);
}

// A code that names no kind, the one for a null entry among them, gives null; the list then
// decides whether that is allowed.
std::unique_ptr<CShape> makeEntry(int code) {
    return code == kPolygonEntry ? std::make_unique<CPolygon>() : makeShape(static_cast<ShapeKind>(code));
}

void transferCircle(CArchive& ar, Circle& circle) {
    ar(circle.radius);
    // Not a number fails this as well, since both comparisons are then false.
    ar.require(circle.radius >= 0 && circle.radius < kHuge, "radius");
    // A radius of 0 stands for no circle, and the archive then holds no centre.
    if (circle.radius == 0) return;
    ar(circle.centre.x, circle.centre.y);
    ar.require(circle.centre.IsValidPoint(), "centre");
}

}  // namespace

std::unique_ptr<CShape> makeShape(ShapeKind kind) {
    switch (kind) {
        case ShapeKind::Plain: return std::make_unique<CShape>();
        case ShapeKind::Topograph: return std::make_unique<CSpTopograph>();
        case ShapeKind::StratumLine: return std::make_unique<CSpStratumLine>();
        case ShapeKind::WaterLevel: return std::make_unique<CSpWaterLevel>();
        case ShapeKind::SlideFace: return std::make_unique<CSpSlideFace>();
        case ShapeKind::Load: return std::make_unique<CSpOverLoad>();
        case ShapeKind::Boring: return std::make_unique<CSpBoring>();
        case ShapeKind::Stratum: return std::make_unique<CSpStratum>();
        case ShapeKind::SlideDrawObj: return std::make_unique<CSlideDrawObj>();
    }
    return nullptr;
}

void CShape::transferOutline(CArchive& ar, bool anyVertex) {
    ar(name_);
    ar.list(editPoints());
    const auto isFinite = [](const CDPoint& p) { return std::isfinite(p.x) && std::isfinite(p.y); };
    // Checked after the transfer, so it sees the vertices just loaded. With anyVertex, infinite
    // and undefined coordinates pass.
    ar.require(anyVertex || std::ranges::all_of(points_, isFinite), "vertex");
}

void CShape::Serialize(CArchive& ar) {
    transferOutline(ar, false);
}

void CPolygon::Serialize(CArchive& ar) {
    transferOutline(ar, false);
    ar(paintColour_);
}

// Has the same layout as Serialize and differs just in the check of the vertices.
void CPolygon::SerializeAnyVertex(CArchive& ar) {
    transferOutline(ar, true);
    ar(paintColour_);
}

void CSpStratum::Serialize(CArchive& ar) {
    CPolygon::Serialize(ar);
    // The properties may be shared with other holders, so loading fills a new object and leaves
    // theirs unchanged.
    if (ar.IsLoading()) prop_ = std::make_shared<CStratumProp>();
    ar(id, propIndex_, *prop_);
}

void CSpTopograph::Serialize(CArchive& ar) {
    // A ground among the strata of a ground could nest until the stack is full.
    static bool isInStrata = false;
    ar.require(!isInStrata, "ground");
    // Puts the flag back on leaving, also when a failed check throws.
    const ScopedValue inStrata(isInStrata, true);

    CShape::Serialize(ar);
    const bool hasStrata = ar.value<std::uint8_t>(strata_.has_value()) != 0;
    // Loading starts from an empty list, or from none, so that no earlier strata remain.
    if (ar.IsLoading()) strata_ = hasStrata ? std::optional(CShapeArray()) : std::nullopt;
    if (strata_) ar(*strata_);  // loaded or not, it is there exactly when hasStrata
}

void CSpOverLoad::Serialize(CArchive& ar) {
    // The vertices only serve drawing.
    SetName(ar.value(GetName()));
    ar(kind, startX, endX, intensity, horizontalIntensity);
    // Drawing and the other uses of a load depend on its kind, so an unknown one is refused at
    // once.
    ar.require(IsBunpu() || IsSyutyu() || IsArbit(), "kind of load");
    ar(normalResisting, normalDriving, seismicResisting, seismicDriving);
    ar.as<std::uint8_t>(actsInNormal, actsInSeismic, resists, drives, onEndSlice);
}

void CSlideDrawObj::Serialize(CArchive& ar) {
    CShape::Serialize(ar);
    // resize keeps the elements it finds, and a circle of radius 0 leaves its centre unread, so
    // old segments would show through.
    if (ar.IsLoading()) segments_.clear();
    // The archive holds no count of segments. It follows from the outline, which must therefore be
    // transferred first.
    segments_.resize(edgeCount());
    for (Segment& segment : segments_) {
        ar(segment.strength);
        ar.as<std::uint8_t>(segment.clockwise);
        transferCircle(ar, segment.circle);
    }
}

void CSpSlideFace::Serialize(CArchive& ar) {
    CShape::Serialize(ar);
    // Unlike the segments of CSlideDrawObj, these are stored as a list of their own, with a circle
    // just for those that start an arc.
    ar.list(segments_, [&ar](Segment& segment) {
        ar(segment.strength);
        ar.as<std::uint8_t>(segment.startsArc);
        if (segment.startsArc) transferCircle(ar, segment.exact);
    });
}

void CShapeArray::Serialize(CArchive& ar) {
    const int size = ar.count(entries_.size());
    // Comes after the count is read and before the first Add, so that the new entries start at
    // index 0.
    if (ar.IsLoading()) DeleteAll();
    for (int i = 0; i < size; ++i) {
        // While loading, entry i does not exist yet, so GetAt gives null and the value passed in
        // is replaced by the one read.
        const int code = ar.value(entryCodeOf(GetAt(i)));
        if (ar.IsLoading()) Add(makeEntry(code));
        // A null entry is accepted just for the null code, so an unknown kind stops the loading
        // before its data can be misread.
        ar.require(entries_[i] || code == kNullEntry, "kind of shape");
        if (entries_[i]) entries_[i]->Serialize(ar);
    }
    // Stored as an index, since a pointer means nothing after loading. −1 stands for none, also
    // when the active shape is not in the list, and GetAt turns it back into null.
    const int active = ar.value(active_ ? indexOf(active_) : -1);
    if (ar.IsLoading()) active_ = GetAt(active);
}

}  // namespace oru
