/*
 * Draws on a picture in memory and reads it back by pixel or as a PNG, which is encoded completely
 * before the file is written.
 */
#include "platform/qt/image.h"

#include <QBuffer>
#include <QImage>

#include "platform/base/file.h"
#include "platform/qt/application.h"
#include "platform/qt/painter_dc.h"

namespace oru::qt {

Image::Image(CSize size) : image_(std::make_unique<QImage>(size.cx, size.cy, QImage::Format_RGB32)) {
    ensureApplication();
    image_->fill(Qt::white);
}

// Defined here because unique_ptr needs the complete QImage type to delete it.
Image::~Image() = default;

void Image::paint(const std::function<void(CDC&)>& draw) {
    PainterDC dc(*image_);
    draw(dc);
}

COLORREF Image::pixel(CPoint at) const {
    return fromQColor(image_->pixelColor(at.x, at.y));
}

bool Image::savePng(const CString& path) const {
    QBuffer png;
    return image_->save(&png, "PNG") && CFile(png.data().toStdString()).write(path);
}

}  // namespace oru::qt
