#include "model/geometry/point.h"

#include "platform/base/archive.h"

namespace oru {

void CDPoint::Serialize(CArchive& ar) {
    ar(x, y, flag);
}

}  // namespace oru
