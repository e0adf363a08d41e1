// How the shapes look, on a device and in a drawing file.

#include "model/geometry/view.h"
#include "model/shapes/shapes.h"
#include "platform/graphics/device_context.h"
#include "platform/graphics/export_writer.h"
#include "platform/graphics/gradient.h"

namespace oru {
namespace {

// Draws shapes on a device through a view, and writes them to a drawing file as polylines. A line
// is first split into unbroken runs with its arcs as chords; the file takes these in model
// coordinates, while the device gets them as pixels, stroked with whatever pen is selected. Each
// Draw therefore selects its pen first, and the labels and marks that follow take their colour
// from it. Slip faces are cut by a ground that all of them share, which SetTopograph must set
// before they are drawn.
constexpr COLORREF kGroundColour = RGB(96, 64, 32);
constexpr COLORREF kBoundaryColour = RGB(128, 128, 128);
constexpr COLORREF kSlipColour = RGB(192, 0, 0);
constexpr COLORREF kLoadColour = RGB(0, 112, 0);

// Where the ▽ stands on a water surface, as a share of its length.
constexpr double kNearStart = 0.1;
constexpr double kNearEnd = 0.9;

// The ground that slip faces are drawn against; a copy, so that it cannot be deleted from under them.
CShape drawingGround;

using Polyline = std::vector<CDPoint>;

// The unbroken lines of a shape, with each arc as short chords.
std::vector<Polyline> polylinesOf(const CShape& shape) {
    constexpr double kChordAngle = toRadians(2);
    std::vector<Polyline> lines;
    int next = -1;
    shape.forEachEdge([&](const Edge& edge, int index) {
        // An index that does not follow the last one marks a break in the shape. The start value
        // of −1 makes the first edge open a line, so that lines.back() exists below.
        if (index != next) lines.push_back({edge.from});
        // An arc that sweeps 5° gives ceil(2.5) = 3 chords, with points added at 1/3 and 2/3
        // before its exact end.
        const double chords = edge.isArc() ? std::ceil(edge.arc().sweep() / kChordAngle) : 1;
        for (int i = 1; i < chords; ++i) lines.back().push_back(edge.pointAt(i / chords));
        lines.back().push_back(edge.to);
        next = index + 1;
    });
    return lines;
}

// Leaves out undefined points, so their neighbours become adjacent in the result.
std::vector<CPoint> onDevice(const Polyline& line, const ViewInf& view) {
    std::vector<CPoint> points;
    for (const CDPoint& point : line) {
        if (point.IsValidPoint()) points.push_back(view.LPtoDP(point));
    }
    return points;
}

// A step of so many pixels to the right and upwards, the same size to the eye on any device.
CPoint step(const ViewInf& view, int right, int up) {
    // Device y grows upwards in outputMode and downwards otherwise. With a multiple of 3 and no
    // outputMode, 5 left and 8 up becomes (−15, −24).
    return {right * view.GetFontMultiple(), (view.outputMode ? up : -up) * view.GetFontMultiple()};
}

// Needs the shape's pen to be still selected, since the text takes its colour. The text stands
// centred just above the point.
void drawLabel(CDC& dc, const ViewInf& view, CPoint below, const CString& text) {
    if (text.empty()) return;
    const ScopedFont font(dc, Font{.height = 12 * view.GetFontMultiple()});
    const ScopedTextColour colour(dc, dc.pen().colour);
    const ScopedTextAlign align(dc, {TextAlign::Centre, TextAlign::Bottom});
    dc.TextOut(below + step(view, 0, 2), text);
}

// The ▽ that stands on a water surface, with its two ripples.
void drawWaterMark(CDC& dc, const ViewInf& view, const CDPoint& point) {
    const CPoint at = view.LPtoDP(point);
    // Keeps the mark solid whatever the style of the line's pen, in the same colour.
    const ScopedPen pen(dc, Pen::solid(dc.pen().colour));
    dc.Polyline(std::array{at, at + step(view, -5, 8), at + step(view, 5, 8), at});
    dc.Line(at + step(view, -5, -3), at + step(view, 5, -3));
    dc.Line(at + step(view, -2, -6), at + step(view, 2, -6));
}

// An arrow of `length` pixels that points in `direction` at a point; answers its tail.
CPoint drawArrow(CDC& dc, const ViewInf& view, const CDPoint& target, double direction, int length) {
    const CPoint tip = view.LPtoDP(target);
    const auto back = [&](double angle, int pixels) {
        // Goes against the angle, with y upwards as step expects. For an arrow straight down,
        // −π/2, and 32 pixels the offset is (0, 32), so the tail stands above the tip.
        const CDPoint offset = unitVector(angle) * -pixels;
        return tip +
               step(view, static_cast<int>(std::lround(offset.x)), static_cast<int>(std::lround(offset.y)));
    };
    constexpr double kBarbAngle = toRadians(25);
    constexpr int kBarbLength = 7;
    dc.Line(back(direction, length), tip);
    dc.Polyline(std::array{back(direction - kBarbAngle, kBarbLength), tip,
                           back(direction + kBarbAngle, kBarbLength)});
    return back(direction, length);
}

// A row of arrows along a line, joined at their tails; answers the middle one's tail.
CPoint drawPressure(CDC& dc, const ViewInf& view, const CShape& line, double direction) {
    constexpr int kSpacing = 16;
    constexpr int kLength = 18;
    const double length = line.GetTotalLength();
    // The length in pixels over two spacings. Counting in pairs keeps the number of gaps even, so
    // that one arrow stands exactly in the middle: 200 pixels at a multiple of 1 give 6.25, hence
    // 12 gaps, 13 arrows and the middle tail at index 6.
    const double pairs = length * view.scale() / (2 * kSpacing * view.GetFontMultiple());
    // The lower limit of one pair also keeps the division by gaps below from being by zero.
    const int gaps = 2 * static_cast<int>(RangeValue(1, 100, pairs));
    std::vector<CPoint> tails;
    for (int i = 0; i <= gaps; ++i) {
        tails.push_back(drawArrow(dc, view, line.GetDistancePoint(length * i / gaps), direction, kLength));
    }
    dc.Polyline(tails);
    return tails[gaps / 2];
}

}  // namespace

// Any shape.

Pen CShape::ownPen() const {
    return Pen::solid(kBlack);
}

// With any style but Own the shape keeps the pen that the caller has selected on the device.
void CShape::Draw(CDC* dc, ViewInf* view, DrawStyle style) const {
    if (dc) DrawSegment(dc, view, style == DrawStyle::Own ? ownPen() : dc->pen());
}

// Selects no pen itself, so overrides can call it under a pen of their own and go on to add marks
// with that pen.
void CShape::DrawSimple(CDC* dc, ViewInf* view) const {
    if (!dc || !view) return;
    for (const Polyline& line : polylinesOf(*this)) dc->Polyline(onDevice(line, *view));
}

void CShape::DrawSegment(CDC* dc, ViewInf* view, const Pen& pen) const {
    if (!dc) return;
    const ScopedPen selected(*dc, pen);
    DrawSimple(dc, view);
}

// The vertices go out in model coordinates, so the view plays no part. A shape without edges
// writes nothing and still answers true.
bool CShape::DXFSave(CDxfSave* writer, ViewInf*) const {
    if (!writer) return false;
    bool written = true;
    for (const Polyline& line : polylinesOf(*this)) {
        for (const CDPoint& point : line) writer->AddVertex(point.x, point.y);
        // The write stands before the && so that one failure does not keep the later lines from
        // being written.
        written = writer->WriteEntity(ExportEntity::Polyline) && written;
    }
    return written;
}

void CShapeArray::Draw(CDC* dc, ViewInf* view, DrawStyle style) const {
    for (const CShape* shape : entries_) {
        if (shape) shape->Draw(dc, view, style);
    }
}

bool CShapeArray::DXFSave(CDxfSave* writer, ViewInf* view) const {
    bool written = true;
    for (const CShape* shape : entries_) {
        // As with the lines of one shape, a failure is remembered while the rest are still
        // written.
        if (shape) written = shape->DXFSave(writer, view) && written;
    }
    return written;
}

// Polygons and the ground.

Pen CPolygon::ownPen() const {
    return Pen::solid(kBoundaryColour);
}

void CPolygon::paint(CDC& dc, const ViewInf& view, COLORREF colour, DrawStyle style) const {
    const std::vector<CPoint> outline = onDevice(points(), view);
    if (outline.size() < 2) return;
    // An outline in the paint colour leaves no seam between neighbours.
    const ScopedPen pen(dc, style == DrawStyle::Own ? ownPen() : Pen::solid(colour));
    const ScopedBrush brush(dc, Brush::solid(colour));
    dc.Polygon(outline);
}

void CPolygon::Draw(CDC* dc, ViewInf* view, DrawStyle style) const {
    if (!dc || !view) return;
    // A triangle with paint colour 0 takes a colour from the flag of each vertex, if at least one
    // flag is set. With no flags set it is painted in plain colour 0 like any other polygon. The
    // shaded form has no outline and ignores the style.
    const bool isShaded =
        paintColour_ == 0 && GetSize() == 3 && std::ranges::any_of(points(), &CDPoint::flag);
    if (!isShaded) return paint(*dc, *view, paintColour_, style);
    const auto corner = [&](int i) { return view->LPtoDP(GetAt(i)); };
    const auto colour = [&](int i) { return static_cast<COLORREF>(GetAt(i).flag); };
    fillGradientTriangle(*dc, {corner(0), corner(1), corner(2)}, {colour(0), colour(1), colour(2)});
}

void CSpStratum::Draw(CDC* dc, ViewInf* view, DrawStyle style) const {
    // Under SelectedPen just the outline is stroked, without a fill, in the caller's pen.
    if (style == DrawStyle::SelectedPen) return DrawSimple(dc, view);
    // The fill comes from the properties of the stratum, not from the paint colour of the polygon.
    if (dc && view) paint(*dc, *view, GetPropColor(), style);
}

Pen CSpStratumLine::ownPen() const {
    return Pen::solid(kBoundaryColour);
}

Pen CSpTopograph::ownPen() const {
    return Pen::solid(kGroundColour, 2);
}

void CSpTopograph::Draw(CDC* dc, ViewInf* view, DrawStyle style) const {
    // The strata go first, since their fills would otherwise cover the ground line.
    if (strata_) strata_->Draw(dc, view, style);
    CShape::Draw(dc, view, style);
}

bool CSpTopograph::DXFSave(CDxfSave* writer, ViewInf* view) const {
    const bool strataWritten = !strata_ || strata_->DXFSave(writer, view);
    // The ground line is written even when the strata failed, because its call comes before the &&
    // and the earlier result after it.
    return CShape::DXFSave(writer, view) && strataWritten;
}

// Water, borings and loads.

Pen CSpWaterLevel::ownPen() const {
    return Pen::solid(kBlue);
}

void CSpWaterLevel::Draw(CDC* dc, ViewInf* view, DrawStyle style) const {
    if (!dc || !view) return;
    const ScopedPen pen(*dc, style == DrawStyle::Own ? ownPen() : dc->pen());
    DrawSimple(dc, view);
    const CDPoint mark = GetDistancePoint(GetTotalLength() * (IsRightUpper() ? kNearEnd : kNearStart));
    // A surface without edges has no point at any distance, and so gets no mark.
    if (mark.IsValidPoint()) drawWaterMark(*dc, *view, mark);
}

// Uses the pen that is selected on the device, for the line and the mark alike.
void CSpWaterLevel::LineWaterLev(CDC* dc, ViewInf* view, bool rightUpper, double x1, double y1, double x2,
                                 double y2) {
    const Edge surface{{x1, y1}, {x2, y2}};
    if (!dc || !view || !surface.isDefined()) return;
    dc->Line(view->LPtoDP(surface.from), view->LPtoDP(surface.to));
    drawWaterMark(*dc, *view, surface.pointAt(rightUpper == (x1 < x2) ? kNearStart : kNearEnd));
}

void CSpBoring::Draw(CDC* dc, ViewInf* view, DrawStyle style) const {
    if (!dc || !view || !GetAtXY()) return;
    const ScopedPen pen(*dc, style == DrawStyle::Own ? ownPen() : dc->pen());
    DrawSimple(dc, view);
    // A short crossbar at each defined vertex of the boring.
    for (const CPoint at : onDevice(points(), *view))
        dc->Line(at + step(*view, -3, 0), at + step(*view, 3, 0));
    drawLabel(*dc, *view, view->LPtoDP(*GetAtXY()), GetName());
}

Pen CSpOverLoad::ownPen() const {
    return Pen::solid(kLoadColour);
}

void CSpOverLoad::Draw(CDC* dc, ViewInf* view, DrawStyle style) const {
    constexpr int kForceLength = 32;
    if (!dc || !view || GetSize() == 0 || !IsValidSettings()) return;
    const ScopedPen pen(*dc, style == DrawStyle::Own ? ownPen() : dc->pen());
    // Angles are counted with y upwards, so a positive intensity points down. An intensity of 10
    // with a horizontal one of 10 gives atan2(−10, 10) = −45°, down to the right.
    const double direction = IsArbit() ? -kPi / 2 : std::atan2(-intensity, horizontalIntensity);
    // A load with edges gets a row of arrows, one with a lone vertex a single arrow. The tail,
    // away from the line, is where the label goes.
    const CPoint tail = edgeCount() > 0 ? drawPressure(*dc, *view, *this, direction)
                                        : drawArrow(*dc, *view, GetAt(0), direction, kForceLength);
    drawLabel(*dc, *view, tail, IsArbit() ? GetName() : format("%.2f", intensity));
}

// Slip surfaces.

bool CSlideDrawObj::SetShowArm(bool show) {
    // Answers the former setting, so that a caller can put it back.
    return std::exchange(showsArms_, show);
}

Pen CSlideDrawObj::ownPen() const {
    return Pen::solid(kSlipColour, 2);
}

void CSlideDrawObj::Draw(CDC* dc, ViewInf* view, DrawStyle style) const {
    if (!dc || !view) return;
    const ScopedPen pen(*dc, style == DrawStyle::Own ? ownPen() : dc->pen());
    DrawSimple(dc, view);
    if (!showsArms_) return;
    // Takes its colour from the pen selected above, so it must come after that one.
    const ScopedPen thin(*dc, Pen::dotted(dc->pen().colour));
    forEachEdge([&](const Edge& segment, int) {
        // The two arms of an arc run from its ends to its centre.
        if (segment.isArc()) dc->Polyline(onDevice({segment.from, segment.circle.centre, segment.to}, *view));
    });
}

void CSpSlideFace::SetTopograph(const CShape* ground) {
    // Copies just the vertices; null leaves an empty ground.
    drawingGround = ground ? CShape(ground->points()) : CShape();
}

void CSpSlideFace::Draw(CDC* dc, ViewInf* view, DrawStyle style) const {
    const CSlideDrawObj entered = surface();
    const std::vector<CSlideDrawObj> parts = entered.partsBelow(drawingGround, SlideFit::Given);
    // With no parts to show, the surface is drawn whole as it was entered.
    if (parts.empty()) entered.Draw(dc, view, style);
    for (const CSlideDrawObj& part : parts) part.Draw(dc, view, style);
}

}  // namespace oru
