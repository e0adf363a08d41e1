/*
 * Keeps an off-screen image of a canvas in step with its control. A repaint clears the image and
 * runs the control's onPaint, while drawing at other times adds to the same image through the DCs
 * that clientDC gives out. Both ways lead through surfaceWith, which first calls repaintIfStale,
 * so the image is current and of the right size before a stroke lands on it. Left presses and
 * mouse moves go the other way, from the event filter to the control.
 */
#include <QMouseEvent>

#include "platform/base/scoped.h"
#include "platform/qt/painter_dc.h"
#include "platform/qt/pictures.h"
#include "platform/qt/widget_peer.h"
#include "platform/windows/displays.h"

namespace oru::qt {
namespace {

/// Qt paints a widget only in its paint event, but the library also draws at other times: a rubber band,
/// the circles of a running search. So everything is drawn on an image, which the paint event shows.
class CanvasPeer : public PeerOf<Canvas, QWidget> {
public:
    CanvasPeer(Canvas& canvas, QWidget* parent);

    void invalidate() override {
        // Merely marks the image: onPaint runs at the next paint event or the next drawing call,
        // whichever comes first.
        stale_ = true;
        view()->update();
    }
    std::unique_ptr<CDC> clientDC() override;
    void drawBitmap(CPoint at, const Bitmap& bitmap) override;

    /// The image's context, with the tools of another selected.
    PainterDC& surfaceWith(const CDC& tools);

private:
    bool eventFilter(QObject*, QEvent* event) override;
    void repaintIfStale();

    QImage picture_;
    QImage image_;
    std::unique_ptr<PainterDC> surface_;
    bool stale_ = true;
    bool inPaintEvent_ = false;
};

/// Stays usable while the canvas is repainted, resized or destroyed.
class CanvasDC : public CDC {
public:
    explicit CanvasDC(CanvasPeer& canvas) : canvas_(&canvas) {}

    void Polyline(std::span<const CPoint> points) override {
        if (canvas_) surface().Polyline(points);
    }
    void Polygon(std::span<const CPoint> points) override {
        if (canvas_) surface().Polygon(points);
    }
    void Ellipse(const CRect& bounds) override {
        if (canvas_) surface().Ellipse(bounds);
    }
    void RoundRect(const CRect& bounds, CSize corner) override {
        if (canvas_) surface().RoundRect(bounds, corner);
    }
    void TextOut(CPoint at, std::string_view text) override {
        if (canvas_) surface().TextOut(at, text);
    }
    CSize GetTextExtent(std::string_view text) const override {
        return canvas_ ? surface().GetTextExtent(text) : CSize{};
    }

private:
    PainterDC& surface() const { return canvas_->surfaceWith(*this); }

    // Turns null when the peer is destroyed; from then on drawing does nothing and text measures
    // as a zero size.
    QPointer<CanvasPeer> canvas_;
};

CanvasPeer::CanvasPeer(Canvas& canvas, QWidget* parent) : PeerOf(canvas, parent) {
    const ui::Item& item = canvas.description();
    view()->setMouseTracking(true);
    if (const Picture* picture = PictureResource::find(item.pictureId)) {
        picture_ = renderPicture(*picture, view()->devicePixelRatioF());
        view()->setFixedSize(picture_.deviceIndependentSize().toSize());
    } else {
        view()->setMinimumSize(item.pixels.cx, item.pixels.cy);
        view()->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    }
}

void CanvasPeer::repaintIfStale() {
    const qreal ratio = view()->devicePixelRatioF();
    // The image is in device pixels: 100 by 40 at a ratio of 1.5 gives 150 by 60. It is at least 1
    // by 1, as a painter cannot start on an empty image.
    const QSize pixels = (view()->size() * ratio).expandedTo({1, 1});
    // The flag is cleared before onPaint runs, because a stroke made there comes back here through
    // surfaceWith and would otherwise start the repaint over without end.
    if (!std::exchange(stale_, false) && image_.size() == pixels) return;

    // The old painter must end before the image under it is replaced.
    surface_.reset();
    image_ = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
    image_.setDevicePixelRatio(ratio);
    image_.fill(picture_.isNull() ? Qt::white : Qt::transparent);
    surface_ = std::make_unique<PainterDC>(image_);
    surface_->painter().drawImage(0, 0, picture_);

    CanvasDC dc(*this);
    if (const auto paint = control.onPaint) paint(dc);
}

PainterDC& CanvasPeer::surfaceWith(const CDC& tools) {
    repaintIfStale();
    // The DCs share one surface, and a repaint just now may have replaced it or left the tools of
    // onPaint selected, so the caller's tools are selected anew for each call.
    surface_->SelectObject(tools.pen());
    surface_->SelectObject(tools.brush());
    surface_->SelectObject(tools.font());
    surface_->SetTextColor(tools.textColour());
    surface_->SetTextAlign(tools.textAlign());
    surface_->SetBkMode(tools.textBackground());
    surface_->SetDrawMode(tools.drawMode());
    surface_->SetClip(tools.clip());
    // Inside the paint event the image is about to be shown anyway, and an update would ask for
    // yet another paint event.
    if (!inPaintEvent_) view()->update();
    return *surface_;
}

std::unique_ptr<CDC> CanvasPeer::clientDC() {
    if (!inPaintEvent_) settleLayout();
    return std::make_unique<CanvasDC>(*this);
}

void CanvasPeer::drawBitmap(CPoint at, const Bitmap& bitmap) {
    QImage image(bitmap.size.cx, bitmap.size.cy, QImage::Format_RGB32);
    for (int i = 0; const COLORREF pixel : bitmap.pixels) {
        // Pixels run row by row from the top: with a width of 4, i = 6 lands in column 2 of row 1.
        image.setPixelColor(i % bitmap.size.cx, i / bitmap.size.cx, toQColor(pixel));
        ++i;
    }
    surfaceWith(*clientDC()).painter().drawImage(at.x, at.y, image);
}

bool CanvasPeer::eventFilter(QObject*, QEvent* event) {
    const auto point = [event] {
        const QPoint at = static_cast<QMouseEvent*>(event)->pos();
        return CPoint{at.x(), at.y()};
    };
    switch (event->type()) {
        case QEvent::Paint: {
            const ScopedValue painting(inPaintEvent_, true);
            repaintIfStale();
            QPainter(view()).drawImage(0, 0, image_);
            return true;
        }
        case QEvent::MouseButtonPress:
        // Qt reports the second press of a quick pair as a double click, so that counts as a press
        // too.
        case QEvent::MouseButtonDblClick:
            if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) control.userPressed(point());
            return false;
        case QEvent::MouseMove: control.userMoved(point()); return false;
        default: return false;
    }
}

}  // namespace

std::unique_ptr<ControlPeer> makeCanvasPeer(Control& control, QWidget* parent) {
    return makeFirstFitting<CanvasPeer>(control, parent);
}

}  // namespace oru::qt
