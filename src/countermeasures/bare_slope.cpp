/*
 * Computes the safety factor and restraining force of a slip before countermeasures, for the
 * normal and the seismic state. prepareCalculator has to bind the case first, since
 * calculateBareSlope checks and uses the case that the calculator holds. The results go into the
 * point, rounded by quantity.
 */
#include "countermeasures/bare_slope.h"

#include "model/values/units.h"

namespace oru {
namespace {

void finish(LoadingResult& result, double driving, double resisting, double correction) {
    result.fs = round(result.fs, Quantity::SafetyFactor);
    result.pr = round(result.pr, Quantity::RestrainingForce);
    result.t = round(driving, Quantity::DrivingForce);
    result.s = round(resisting, Quantity::ResistingForce);
    result.correction = correction;
}

}  // namespace

void prepareCalculator(CCalcDriver& calculator, CCase& analysisCase, CConditionList* conditions) {
    calculator.SetDataPtr(&analysisCase, conditions);
    calculator.CreateCalc(&analysisCase);
}

bool calculateBareSlope(CCalcDriver& calculator, CSliceList& slices, double plannedFs,
                        double plannedFsSeismic, CRepMeshPoint& point) {
    if (slices.GetSize() == 0 || !calculator.CheckCaseParams()) return false;
    calculator.KeisanFsPr(&point.normal.fs, &point.seismic.fs, &point.normal.pr, &point.seismic.pr, plannedFs,
                          plannedFsSeismic, &slices);
    // KeisanFsPr has put the unrounded fs and pr into the point; finish rounds them in place and
    // adds the totals of the slices.
    finish(point.normal, slices.GetTotalT(), slices.GetTotalS(), slices.correction.normal);
    finish(point.seismic, slices.GetTotalTTe(), slices.GetTotalSe(), slices.correction.seismic);
    point.correctionFactor = round(slices.janbuCorrection.f0, Quantity::CorrectionFactor);
    return true;
}

}  // namespace oru
