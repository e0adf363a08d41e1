#pragma once

#include <vector>

#include "model/values/numbers.h"
#include "platform/base/arrays.h"

namespace oru {

/// Forces along the slip surface (kN/m): `resisting` adds to S, and `driving` is taken off T.
struct ArbitraryForces {
    double resisting = 0;
    double driving = 0;
    double seismicResisting = 0;
    double seismicDriving = 0;

    friend bool operator==(const ArbitraryForces&, const ArbitraryForces&) = default;
};

/// One arbitrary external force, placed on a slice.
struct CArbitST {
    /// The error code of a force whose position lies in no slice.
    static constexpr int kOutsideSlices = 990;

    CString name;
    ArbitraryForces forces;  ///< those that are switched off stay 0; an undefined one counts as 0
    int slice = -1;          ///< index of the slice that it acts on; -1 for none
    int mergedSlice = -1;    ///< the same, with the slices of a crack block counted as one
    bool normalOn = false;   ///< the load's four switches, kept for reports
    bool seismicOn = false;
    bool resistingOn = false;
    bool drivingOn = false;
    bool onEndSlice = false;  ///< it acts on the slice at the head of the slip, wherever x is
    double x = kUndefined;    ///< m
    int errorCode = 0;

    friend bool operator==(const CArbitST&, const CArbitST&) = default;
};

/// The arbitrary forces of one evaluation and their sums.
class CArbitSTArray {
public:
    /// Empties the list and zeroes the sums.
    void Init() { *this = {}; }
    void Add(CArbitST force) { records_.push_back(std::move(force)); }
    int GetSize() const { return countOf(records_); }
    const std::vector<CArbitST>& records() const { return records_; }

    /// Forms the sums over the slices `first` to `last`, keeps them and answers them.
    const ArbitraryForces& CalcSum(int first, int last) { return sums_ = sumOver(first, last); }
    /// The sums of the last CalcSum.
    const ArbitraryForces& sums() const { return sums_; }
    /// The sums on one slice; those of CalcSum stay as they are.
    ArbitraryForces CalcSumPerSlice(int slice) const { return sumOver(slice, slice); }

private:
    ArbitraryForces sumOver(int first, int last) const;

    std::vector<CArbitST> records_;
    ArbitraryForces sums_;
};

}  // namespace oru
