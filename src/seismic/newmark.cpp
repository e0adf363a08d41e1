/*
 * Holds the values of a Newmark calculation by rotation, one record for each time step, with the
 * constants that belong to the whole run, and passes the steps through an archive. The array hands
 * its steps to the archive as a list, and each step then writes or reads its own fields. The order
 * of the fields is the file format.
 */
#include "orucalc/newmark.h"

#include "model/files/document_version.h"
#include "platform/base/archive.h"
#include "platform/base/arrays.h"

namespace oru {
namespace {

// The document version from which a step keeps its power.
constexpr int kPowerVersion = 410;

}  // namespace

void CRotation::Serialize(CArchive& ar) {
    ar(acceleration_, velocity_, angle_);
}

void DatNewmark::SetAllComp(double acceleration, double velocity, double angle) {
    SetAcc(acceleration);
    SetVel(velocity);
    SetRot(angle);
}

void DatNewmark::Serialize(CArchive& ar) {
    ar(rotation_, j_, groundAcceleration_, yieldCoefficient_, moment_, drivingMoment_, resistingMoment_,
       time_);
    // The same test governs saving and loading, so both agree on the layout. For an older document
    // power_ is left as it was.
    if (DazaGetDocVer() >= kPowerVersion) ar(power_);
}

// The residual moments start equal to the given ones and differ only after SetResMoment.
DatNewmarkCont::DatNewmarkCont(double radius, double gravity, double peakKy, double residualKy,
                               double inertia, double resistingMoment, double drivingMoment, double timeSpan,
                               double a)
    : radius_(radius),
      gravity_(gravity),
      peakKy_(peakKy),
      residualKy_(residualKy),
      inertia_(inertia),
      resistingMoment_(resistingMoment),
      drivingMoment_(drivingMoment),
      residualResistingMoment_(resistingMoment),
      residualDrivingMoment_(drivingMoment),
      timeSpan_(timeSpan),
      a_(a) {}

void DatNewmarkCont::SetResMoment(double resisting, double driving) {
    residualResistingMoment_ = resisting;
    residualDrivingMoment_ = driving;
}

DatNewmark* DatNewmarkArray::GetResult(int index) {
    // The pointer leads into steps_, which loading fills anew, so it must not be kept across a
    // load.
    return hasIndex(steps_, index) ? &steps_[index] : nullptr;
}

void DatNewmarkArray::Serialize(CArchive& ar) {
    std::vector<DatNewmark> steps(steps_.begin(), steps_.end());
    ar.list(steps);
    if (ar.IsLoading()) steps_.assign(steps.begin(), steps.end());
}

}  // namespace oru
