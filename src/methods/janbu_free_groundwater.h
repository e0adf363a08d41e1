#pragma once

#include "methods/janbu.h"

namespace oru {

/// Simplified Janbu with free groundwater: U is not taken off the weight. A force P = U sin θ pushes
/// the slice along the water table instead, which is inclined at θ.
class CCalcJanbuFreeGW : public CCalcJanbu {
public:
    using CCalcJanbu::CCalcJanbu;

protected:
    bool SetSliceParam(const SliceView& s) override;
    void setDriving(const SliceView& s) const override;
    Terms termsOf(const SliceView& s, const BaseStrength& strength) const override;

private:
    double waterTableAngle(const SliceView& s) const;
};

}  // namespace oru
