#pragma once

// Runs a geometry test as drawn, in mirror image, and at survey coordinates.

#include <gtest/gtest.h>

#include "model/shapes/shapes.h"

namespace oru::test {

struct Placement {
    double sign = 1;  ///< −1 mirrors
    CDPoint origin{0, 0};
};

class PlacedTest : public testing::TestWithParam<Placement> {
protected:
    static constexpr double kClose = 1e-9;

    static bool mirrored() { return GetParam().sign < 0; }
    static double x(double value) { return GetParam().origin.x + GetParam().sign * value; }
    static double y(double value) { return GetParam().origin.y + value; }
    static CDPoint at(double xValue, double yValue) { return {x(xValue), y(yValue)}; }

    /// In mirror image a line runs from right to left, and a polygon the other way round.
    template <class Shape = CShape>
    static Shape placed(std::initializer_list<CDPoint> points) {
        Shape shape;
        for (const CDPoint& point : points) shape.Add(at(point.x, point.y));
        return shape;
    }

    static void expectAt(const CDPoint& point, double xValue, double yValue) {
        EXPECT_NEAR(point.x, x(xValue), kClose);
        EXPECT_NEAR(point.y, y(yValue), kClose);
    }

    /// Expects these vertices, in either direction.
    static void expectVertices(CShape shape, const std::vector<CDPoint>& points) {
        ASSERT_EQ(shape.GetSize(), countOf(points));
        shape.LeftToRight();
        if (mirrored()) shape.Reverse();
        int i = 0;
        for (const CDPoint& point : points) expectAt(shape.GetAt(i++), point.x, point.y);
    }
};

inline auto placements() {
    return testing::Values(Placement{}, Placement{-1}, Placement{1, {100000.1, 1200.3}},
                           Placement{-1, {-100000.7, 800.9}});
}

}  // namespace oru::test
