#pragma once

// Plain pairs and triples of numbers, and lists of them: curves, records, tables.

#include <utility>
#include <vector>

#include "model/values/numbers.h"

namespace oru {

class CArchive;

struct Point2D {
    double x = 0;
    double y = 0;

    constexpr bool IsDefined() const { return isvalids(x) && isvalids(y); }
    void Serialize(CArchive& ar);
    friend bool operator==(const Point2D&, const Point2D&) = default;
};

struct Point3D {
    double x = 0;
    double y = 0;
    double z = 0;

    friend bool operator==(const Point3D&, const Point3D&) = default;
};

struct Line2D {
    Point2D start;
    Point2D end;

    friend bool operator==(const Line2D&, const Line2D&) = default;
};

class Point2DArray : public std::vector<Point2D> {
public:
    using vector::vector;

    /// The smallest and the largest defined y; both undefined when there is none.
    std::pair<double, double> GetRangeY() const;
    void Serialize(CArchive& ar);
};

using Point3DArray = std::vector<Point3D>;
using Line2DArray = std::vector<Line2D>;

}  // namespace oru
