#pragma once

#include <QImage>

#include "platform/windows/resources.h"

namespace oru::qt {

/// The picture at its own size, clear where it draws nothing; null when its SVG is not sound.
QImage renderPicture(const Picture& picture, qreal pixelRatio = 1);

}  // namespace oru::qt
