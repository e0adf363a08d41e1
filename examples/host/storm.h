#pragma once

#include <vector>

#include "orucalc/perco_records.h"

namespace oru::host {

class Table;

/// A rainfall event, on ground that stores the rain and lets it run off in proportion to what it holds.
struct Storm {
    std::vector<WavePointRec> wave;  ///< hours and mm/h
    int hours = 0;                   ///< the results are for the end of each hour up to this one
    double porosity = 0;             ///< the share of the soil's volume that the rain can fill
    double drainHours = 0;           ///< in this time without rain, the rise falls to 1/e

    /// Reads the table `rainfall` of a section file.
    static Storm read(const Table& file);

    /// How far the water stands above its level before the storm (m).
    double riseAt(double hour) const;
};

}  // namespace oru::host
