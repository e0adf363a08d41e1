/*
 * Carries out a device context's drawing calls with a QPainter. The drawing methods first go
 * through painter(), which turns the selected clip, draw mode, pen and brush into painter
 * settings, so nothing set for one figure has to be undone for the next. TextOut adds font and
 * placement on top and restores them itself. GetTextExtent measures with the same font conversion
 * but leaves the painter alone.
 */
#include "platform/qt/painter_dc.h"

#include <QFontMetricsF>
#include <cmath>

namespace oru::qt {
namespace {

Qt::PenStyle toQt(Pen::Style style) {
    switch (style) {
        case Pen::Style::Solid: return Qt::SolidLine;
        case Pen::Style::Dash: return Qt::DashLine;
        case Pen::Style::Dot: return Qt::DotLine;
        case Pen::Style::DashDot: return Qt::DashDotLine;
        case Pen::Style::DashDotDot: return Qt::DashDotDotLine;
        case Pen::Style::None: break;
    }
    return Qt::NoPen;
}

// A height counts by its size alone, whatever its sign, and zero becomes 1 because Qt refuses a
// pixel size of zero. A width of half the height is the natural 100 percent: width 8 at height 16
// gives 200 * 8 / 16 = 100. A width of zero leaves the stretch at its default.
QFont toQt(const Font& font) {
    QFont result;
    result.setFamilies({Font::kFace, "IPAGothic"});
    result.setStyleHint(QFont::Monospace);
    const int height = std::max(1, std::abs(font.height));
    result.setPixelSize(height);
    if (font.width > 0) result.setStretch(std::clamp(200 * font.width / height, 1, 4000));
    result.setBold(font.weight > (Font::kNormal + Font::kBold) / 2);
    return result;
}

QString toQt(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A device point names a pixel, whose middle lies half a unit further in the painter's coordinates.
QPolygonF throughPixels(std::span<const CPoint> points) {
    QPolygonF polygon;
    for (const CPoint point : points) polygon.append({point.x + 0.5, point.y + 0.5});
    return polygon;
}

// Where the base line of a text starts, seen from the point that the text is aligned on.
QPointF baselineStart(TextAlign align, const QFontMetricsF& metrics, double width) {
    const double x[] = {0, -width / 2, -width};
    const double y[] = {metrics.ascent(), -metrics.descent(), 0};
    return {std::round(x[align.horizontal]), std::round(y[align.vertical])};
}

}  // namespace

QColor toQColor(COLORREF colour) {
    return {redOf(colour), greenOf(colour), blueOf(colour)};
}

COLORREF fromQColor(const QColor& colour) {
    return RGB(colour.red(), colour.green(), colour.blue());
}

PainterDC::PainterDC(QPaintDevice& device) : painter_(&device) {}

// Settings persist in painter_, so each branch here must set its own value, even the one that
// turns clipping off.
QPainter& PainterDC::painter() {
    if (const auto& area = clip()) {
        const CRect bounds = area->normalized();
        painter_.setClipRect(bounds.left, bounds.top, bounds.Width(), bounds.Height());
    } else {
        painter_.setClipping(false);
    }

    // Inverting takes the difference from white, on whole pixels so that a second pass undoes it.
    const bool inverts = drawMode() == DrawMode::Invert;
    painter_.setCompositionMode(inverts ? QPainter::CompositionMode_Difference
                                        : QPainter::CompositionMode_SourceOver);
    const auto ink = [&](COLORREF colour) { return toQColor(inverts ? kWhite : colour); };

    // Smoothing the edge of a bare fill would leave seams between figures that share it.
    painter_.setRenderHint(QPainter::Antialiasing, !inverts && pen().style != Pen::Style::None);
    // Qt takes a width of 0 as a cosmetic pen that ignores scaling, hence the minimum of 1.
    painter_.setPen(
        QPen(ink(pen().colour), std::max(1, pen().width), toQt(pen().style), Qt::SquareCap, Qt::RoundJoin));
    painter_.setBrush(brush().fills ? QBrush(ink(brush().colour)) : QBrush());
    return painter_;
}

QRectF PainterDC::outlineWithin(const CRect& bounds) const {
    const CRect area = bounds.normalized();
    // A pen straddles its path, so half a unit inwards keeps a pen of width 1 inside: bounds from
    // 0 to 10 give a path from 0.5 to 9.5.
    const double inset = pen().style == Pen::Style::None ? 0 : 0.5;
    return QRectF(area.left, area.top, area.Width(), area.Height()).adjusted(inset, inset, -inset, -inset);
}

void PainterDC::Polyline(std::span<const CPoint> points) {
    painter().drawPolyline(throughPixels(points));
}

void PainterDC::Polygon(std::span<const CPoint> points) {
    painter().drawPolygon(throughPixels(points));
}

void PainterDC::Ellipse(const CRect& bounds) {
    if (!bounds.normalized().empty()) painter().drawEllipse(outlineWithin(bounds));
}

void PainterDC::RoundRect(const CRect& bounds, CSize corner) {
    if (bounds.normalized().empty()) return;
    QPainter& prepared = painter();
    // Without rounded corners the sides are all straight and need no smoothing. The next call of
    // painter() sets the hint afresh.
    if (corner == CSize{}) prepared.setRenderHint(QPainter::Antialiasing, false);
    // The corner is a whole width and height, while Qt wants radii: 10 becomes 5.
    prepared.drawRoundedRect(outlineWithin(bounds), corner.cx / 2.0, corner.cy / 2.0);
}

void PainterDC::TextOut(CPoint at, std::string_view text) {
    QPainter& prepared = painter();
    prepared.save();
    prepared.translate(at.x, at.y);
    // The escapement is in tenths of a degree anticlockwise and Qt turns clockwise, so 900 becomes
    // -90 and the text runs upwards. Moving the origin first makes the text turn about its
    // alignment point.
    prepared.rotate(-font().escapement / 10.0);
    prepared.setFont(toQt(font()));
    prepared.setPen(toQColor(textColour()));
    prepared.setBackground(Qt::white);
    prepared.setBackgroundMode(textBackground() == TextBackground::Opaque ? Qt::OpaqueMode
                                                                          : Qt::TransparentMode);
    const QString string = toQt(text);
    const QFontMetricsF metrics(prepared.font());
    prepared.drawText(baselineStart(textAlign(), metrics, metrics.horizontalAdvance(string)), string);
    prepared.restore();
}

CSize PainterDC::GetTextExtent(std::string_view text) const {
    const QFontMetricsF metrics(toQt(font()));
    return {qRound(metrics.horizontalAdvance(toQt(text))), qRound(metrics.height())};
}

}  // namespace oru::qt
