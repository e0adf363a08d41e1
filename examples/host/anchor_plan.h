#pragma once

#include <vector>

#include "orucalc/anchor_settings.h"

namespace oru::host {

class Table;

/// The anchors of a section, and how their forces count.
struct AnchorPlan {
    AnchorFormula formula = AnchorFormula::AddResisting;
    AnchorEffect effect = AnchorEffect::Both;
    SlipAngleMode slipAngle = SlipAngleMode::DrawingAverage;
    std::vector<CAnchor> rows;  ///< in the order of placing

    /// Reads the table `anchors` of a section file.
    static AnchorPlan read(const Table& file);
};

}  // namespace oru::host
