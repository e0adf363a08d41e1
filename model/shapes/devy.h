#pragma once

namespace oru {

class CShape;

/// A boundary record: where one line crosses the two sides of a slice.
struct DEVY {
    double leftY = 0;  ///< m
    double rightY = 0;
    const CShape* shape = nullptr;  ///< what made the crossing; null for an inserted record
    bool hang = false;              ///< the layer below lies in no stratum

    double mid() const { return (leftY + rightY) / 2; }
};

}  // namespace oru
