#pragma once

// The records of a Newmark run: a block that slides on a circle during an earthquake. The host
// integrates the motion and chooses the units; the library keeps the numbers.

#include <deque>

namespace oru {

class CArchive;

/// The angular state of the block.
class CRotation {
public:
    /// Angular acceleration.
    double GetAcc() const { return acceleration_; }
    void SetAcc(double value) { acceleration_ = value; }
    /// Angular velocity.
    double GetVel() const { return velocity_; }
    void SetVel(double value) { velocity_ = value; }
    /// Rotation angle (rad).
    double GetRot() const { return angle_; }
    void SetRot(double value) { angle_ = value; }

    /// Stores or loads the three values.
    void Serialize(CArchive& ar);

private:
    double acceleration_ = 0;
    double velocity_ = 0;
    double angle_ = 0;
};

/// The state of the block at one time step.
class DatNewmark {
public:
    DatNewmark() = default;
    DatNewmark(double time, double groundAcceleration)
        : time_(time), groundAcceleration_(groundAcceleration) {}

    /// The angular state, whole or by its parts.
    CRotation& GetDat() { return rotation_; }
    CRotation GetDat() const { return rotation_; }
    double GetAcc() const { return rotation_.GetAcc(); }
    void SetAcc(double value) { rotation_.SetAcc(value); }
    double GetVel() const { return rotation_.GetVel(); }
    void SetVel(double value) { rotation_.SetVel(value); }
    double GetRot() const { return rotation_.GetRot(); }
    void SetRot(double value) { rotation_.SetRot(value); }
    /// Sets the three parts at once.
    void SetAllComp(double acceleration, double velocity, double angle);

    /// How far the block has moved along a circle of this radius.
    double GetDisplacement(double radius) const { return GetRot() * radius; }

    /// The moment on the block.
    double GetMoment() const { return moment_; }
    void SetMoment(double value) { moment_ = value; }
    /// Time (s).
    double GetTime() const { return time_; }
    void SetTime(double value) { time_ = value; }
    /// Horizontal ground acceleration.
    double GetHorizontal() const { return groundAcceleration_; }
    void SetHorizontal(double value) { groundAcceleration_ = value; }
    /// The yield seismic coefficient ky at this step.
    double GetNowKy() const { return yieldCoefficient_; }
    void SetNowKy(double value) { yieldCoefficient_ = value; }
    /// J at this step, as set or in thousands.
    double GetNowJ(bool inThousands) const { return inThousands ? j_ / 1000 : j_; }
    void SetNowJ(double value) { j_ = value; }
    /// The resisting moment at this step.
    double GetNowMrk() const { return resistingMoment_; }
    void SetNowMrk(double value) { resistingMoment_ = value; }
    /// The driving moment at this step.
    double GetNowMdk() const { return drivingMoment_; }
    void SetNowMdk(double value) { drivingMoment_ = value; }
    /// Power; documents before version 410 do not keep it.
    double GetPower() const { return power_; }
    void SetPower(double value) { power_ = value; }

    /// Stores or loads the layout of the document's version.
    void Serialize(CArchive& ar);

private:
    CRotation rotation_;
    double moment_ = 0;
    double time_ = 0;
    double groundAcceleration_ = 0;
    double yieldCoefficient_ = 0;
    double j_ = 0;
    double resistingMoment_ = 0;
    double drivingMoment_ = 0;
    double power_ = 0;
};

/// The constants of one run.
class DatNewmarkCont {
public:
    DatNewmarkCont() = default;
    /// The residual moments start equal to the moments at ky.
    DatNewmarkCont(double radius, double gravity, double peakKy, double residualKy, double inertia,
                   double resistingMoment, double drivingMoment, double timeSpan, double a);

    /// The radius of the slip circle.
    double GetRadius() const { return radius_; }
    void SetRadius(double value) { radius_ = value; }
    /// The acceleration of gravity.
    double GetGrav() const { return gravity_; }
    /// The yield seismic coefficient with peak strength.
    double GetPeakKy() const { return peakKy_; }
    /// The yield seismic coefficient with residual strength.
    double GetResKy() const { return residualKy_; }
    /// The block's moment of inertia.
    double GetInertial() const { return inertia_; }
    /// The resisting moment at ky.
    double GetMrk() const { return resistingMoment_; }
    /// The driving moment at ky.
    double GetMdk() const { return drivingMoment_; }
    /// The resisting moment with residual strength.
    double GetResMomentRK() const { return residualResistingMoment_; }
    /// The driving moment with residual strength.
    double GetResMomentDK() const { return residualDrivingMoment_; }
    /// Sets those two moments.
    void SetResMoment(double resisting, double driving);
    /// The time span (s).
    double GetTimeSpan() const { return timeSpan_; }
    /// The host's constant a.
    double Geta() const { return a_; }

private:
    double radius_ = 0;
    double gravity_ = 0;
    double peakKy_ = 0;
    double residualKy_ = 0;
    double inertia_ = 0;
    double resistingMoment_ = 0;
    double drivingMoment_ = 0;
    double residualResistingMoment_ = 0;
    double residualDrivingMoment_ = 0;
    double timeSpan_ = 0;
    double a_ = 0;
};

/// The steps of one run, in time order. A pointer to a step holds while further ones are added.
class DatNewmarkArray {
public:
    /// Empties the list.
    void Init() { steps_.clear(); }
    /// Appends a step.
    void Add(const DatNewmark& step) { steps_.push_back(step); }
    /// The number of steps.
    int GetSize() const { return static_cast<int>(steps_.size()); }

    /// Step `index`; null when there is none.
    DatNewmark* GetResult(int index);
    /// The first step; null for an empty list.
    DatNewmark* GetFirst() { return GetResult(0); }
    /// The last, likewise.
    DatNewmark* GetLast() { return GetResult(GetSize() - 1); }

    /// Replaces the steps by copies of another list's.
    void DataCopy(const DatNewmarkArray* other) { *this = *other; }
    /// Stores or loads the steps.
    void Serialize(CArchive& ar);

private:
    std::deque<DatNewmark> steps_;
};

}  // namespace oru
