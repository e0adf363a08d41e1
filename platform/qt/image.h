#pragma once

#include <functional>
#include <memory>

#include "platform/base/text.h"
#include "platform/graphics/device_context.h"

class QImage;

namespace oru::qt {

/// A picture in memory, white at first. Its user need not include Qt.
class Image {
public:
    explicit Image(CSize size);
    ~Image();

    /// Calls `draw` with a device context on the picture.
    void paint(const std::function<void(CDC&)>& draw);

    COLORREF pixel(CPoint at) const;
    [[nodiscard]] bool savePng(const CString& path) const;

private:
    std::unique_ptr<QImage> image_;
};

}  // namespace oru::qt
