#pragma once

#include <QColor>
#include <QPainter>

#include "platform/graphics/device_context.h"

namespace oru::qt {

QColor toQColor(COLORREF colour);
COLORREF fromQColor(const QColor& colour);

/// A device context that paints on a widget or an image for as long as it lives.
class PainterDC : public CDC {
public:
    explicit PainterDC(QPaintDevice& device);

    void Polyline(std::span<const CPoint> points) override;
    void Polygon(std::span<const CPoint> points) override;
    void Ellipse(const CRect& bounds) override;
    void RoundRect(const CRect& bounds, CSize corner) override;
    void TextOut(CPoint at, std::string_view text) override;
    CSize GetTextExtent(std::string_view text) const override;

    /// The painter, clipped and set up with the tools now selected.
    QPainter& painter();

private:
    QRectF outlineWithin(const CRect& bounds) const;

    QPainter painter_;
};

}  // namespace oru::qt
