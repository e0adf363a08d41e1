/*
 * Renders a picture's SVG into an image of pixelRatio device pixels to each unit of its own size.
 */
#include "platform/qt/pictures.h"

#include <QPainter>
#include <QSvgRenderer>

namespace oru::qt {

QImage renderPicture(const Picture& picture, qreal pixelRatio) {
    QSvgRenderer renderer(QByteArray(picture.svg.data(), static_cast<qsizetype>(picture.svg.size())));
    if (!renderer.isValid()) return {};

    QImage image(renderer.defaultSize() * pixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    // Set only after painting, so that the renderer fills the image in device pixels.
    image.setDevicePixelRatio(pixelRatio);
    return image;
}

}  // namespace oru::qt
