/*
 * Stores and loads points, and finds the range of y with undefined values left out.
 */
#include "model/values/point_arrays.h"

#include "model/values/value_range.h"
#include "platform/base/archive.h"

namespace oru {

void Point2D::Serialize(CArchive& ar) {
    // The order x, y is the stored layout.
    ar(x, y);
}

std::pair<double, double> Point2DArray::GetRangeY() const {
    ValueRange range;
    for (const Point2D& point : *this) range.include(point.y);
    return range.bounds();
}

void Point2DArray::Serialize(CArchive& ar) {
    ar.list(*this);
}

}  // namespace oru
