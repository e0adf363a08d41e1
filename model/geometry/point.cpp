/*
 * Marks a point as a device square whose size follows the view's font multiple, not its scale, and
 * archives its coordinates with its flag.
 */
#include "model/geometry/point.h"

#include "model/geometry/view.h"
#include "platform/base/archive.h"
#include "platform/graphics/device_context.h"

namespace oru {

void CDPoint::Draw(CDC* dc, ViewInf* view, bool selected) const {
    if (!dc || !view || !IsValidPoint()) return;
    dc->Rectangle(CRect::around(view->LPtoDP(*this), (selected ? 4 : 2) * view->GetFontMultiple()));
}

void CDPoint::Serialize(CArchive& ar) {
    ar(x, y, flag);
}

}  // namespace oru
