#pragma once

#include <vector>

#include "methods/ordinary_method.h"

namespace oru {

/// Fellenius for a surface of one straight part with an arc at either end or at both. The sums over an
/// arc are multiplied by R / a, where a = R − h / 3 and h is the depth of its junction with the straight
/// part, measured along the radius.
class CCalcFelleniusRa : public OrdinaryMethod {
public:
    using OrdinaryMethod::OrdinaryMethod;
    bool CheckCaseParams(const CCalcInfo& info) const override;

protected:
    bool CalcCore(bool seismic, std::optional<double> trialFactor) override;
    bool InitCalc(bool seismic) override;
    void addSlice(const SliceView& s, const UnknownStrengthSums& unknown,
                  const ArbitraryForces& arbitrary) override;
    double yieldCoefficient(double fs, StrengthKind strength) override {
        return KeisanKhReverseFelleRa(fs, strength);
    }

private:
    using Part = double PARTSUM::*;

    /// Finds the corrections of the arcs; false for a surface of any other make.
    bool SetRA();
    void assignParts();
    double weighted(const PARTSUM& sum, Quantity quantity) const;
    double KeisanKhReverseFelleRa(double fs, StrengthKind strength);

    PARTSUM factors_;          // R / a of each part
    std::vector<Part> parts_;  // of each slice
};

}  // namespace oru
