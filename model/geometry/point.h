#pragma once

#include <cmath>
#include <concepts>

#include "model/values/numbers.h"
#include "platform/graphics/device_geometry.h"

namespace oru {

class CArchive;
class CDC;
class ViewInf;

/// A point of the cross-section (m); y is the elevation. It is undefined until it is given a place.
class CDPoint {
public:
    double x = kUndefined;
    double y = kUndefined;
    int flag = 0;  ///< free for the point's holder: a mark, a direction, a colour

    constexpr CDPoint() = default;
    constexpr CDPoint(double xValue, double yValue) : x(xValue), y(yValue) {}
    /// Takes a device point; a template, so that `point = {x, y}` has one meaning.
    template <std::same_as<CPoint> DevicePoint>
    constexpr CDPoint& operator=(const DevicePoint& point) {
        return *this = CDPoint(point.x, point.y);
    }

    constexpr int GetFlag() const { return flag; }
    constexpr void SetFlag(int value) { flag = value; }
    /// Moves the point and keeps its flag.
    constexpr void SetPoint(double newX, double newY) {
        x = newX;
        y = newY;
    }
    constexpr void GetElement(double& xOut, double& yOut) const {
        xOut = x;
        yOut = y;
    }
    constexpr void ResetPoint() { *this = CDPoint(); }
    constexpr bool IsValidPoint() const { return isvalids(x) && isvalids(y); }

    /// Marks the point with a small square, a larger one when `selected`, in the selected pen and brush.
    void Draw(CDC* dc, ViewInf* view, bool selected = false) const;
    void Serialize(CArchive& ar);

    friend constexpr CDPoint operator+(const CDPoint& a, const CDPoint& b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr CDPoint operator-(const CDPoint& a, const CDPoint& b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr CDPoint operator*(const CDPoint& a, double v) { return {a.x * v, a.y * v}; }
    friend constexpr CDPoint operator/(const CDPoint& a, double v) { return {a.x / v, a.y / v}; }
    /// Points closer than kPointTolerance are equal.
    friend bool operator==(const CDPoint& a, const CDPoint& b) { return (a - b).length() < kPointTolerance; }

    /// The length of the point taken as a vector.
    double length() const { return std::sqrt(x * x + y * y); }
};

/// A point with four numbers that describe the slope there.
struct CSlope {
    CDPoint point;
    double values[4] = {};
};

}  // namespace oru
