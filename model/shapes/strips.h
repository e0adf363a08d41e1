#pragma once

// Comparing straight-edged shapes strip by strip. Private to the model.

#include <span>
#include <vector>

#include "model/shapes/shape.h"

namespace oru {

/// An upright band of the section that has no vertex inside it.
struct Strip {
    double left = 0;
    double right = 0;

    double centre() const { return (left + right) / 2; }
};

/// The strips between the vertices of the shapes, from left to right. A shape may be null.
std::vector<Strip> stripsOf(std::span<const CShape* const> shapes);

/// The highest edge of the shapes over a strip, from left to right; none where they do not reach.
std::optional<Edge> topEdgeOver(const Strip& strip, std::span<const CShape* const> shapes);
std::optional<Edge> topEdgeOver(const Strip& strip, const CShape& shape);

/// Joins one edge for each strip into a line, with a vertical step where two do not meet.
class Profile {
public:
    void follow(const Edge& edge, const Strip& strip);
    const std::vector<CDPoint>& points() const { return points_; }

private:
    std::vector<CDPoint> points_;
    Edge last_;
};

}  // namespace oru
