// The water level of a slice, and the areas that water levels bound.

#include <algorithm>

#include "model/cases/case.h"
#include "model/shapes/stratum.h"
#include "model/values/units.h"
#include "orucalc/slice.h"
#include "slices/levels.h"

namespace oru {
namespace {

// Compares the middles of the lines and lets the first lie lower by less than kWaterTolerance, so
// two nearly equal lines are each at or above the other.
bool isAtOrAbove(const DEVY& line, const DEVY& other) {
    return line.mid() - other.mid() > -kWaterTolerance;
}

bool liesExactlyOn(const DEVY& line, const DEVY& other) {
    return coincide(line, other, 0);
}

}  // namespace

// Uses the first record alone; without records the level becomes undefined. The layers are not
// parted here, which is left to SetWaterLev2.
void CSlice::takeWater(std::span<const DEVY> waterRecords) {
    water_ = waterRecords.empty() ? levelAt(kUndefined) : waterRecords.front();
    statics_.reset();
}

// Both parts of the layer are of its soil, or both are gaps.
void CSlice::partLayer(int i, const DEVY& line) {
    // A crack record has a shape that is no stratum, so the soil is looked up from the records
    // above it. For other records the shape is copied, and a null shape stays null.
    const CShape* soil = IsCrackDevy(i) ? SearchDevyStratum(i) : records_[i].shape;
    const DEVY parting{line.leftY, line.rightY, soil, records_[i].hang};
    // Goes in directly under record i. Later indices move up by one, and references into records_
    // no longer hold.
    records_.insert(records_.begin() + i + 1, parting);
    statics_.reset();
}

void CSlice::partLayerAt(double level) {
    if (!reaches(level, GetCenterBottomY())) return;
    // Searched from the bottom up, so the level parts the lowest layer whose top reaches it. A
    // level below the base has already been turned away.
    for (int i = GetTisoCount() - 1; i >= 0; --i) {
        if (reaches(records_[i].mid(), level)) return partLayer(i, levelAt(level));
    }
}

// True means that a record was put in. With tops at 10 and 6, the base at 2 and water at 4, layer
// 1 is parted. The first match ends the search, because the insertion shifts the records being
// walked.
bool CSlice::SetWaterLev2() {
    if (!hasWater()) return false;
    const double water = water_.mid();
    for (int i = 0; i < GetTisoCount(); ++i) {
        // The lowest layer reaches down to the arc, so that water on the chord still wets the segment.
        const double top = records_[i].mid();
        const double bottom = i + 1 < GetTisoCount() ? records_[i + 1].mid() : GetCenterBottomY();
        // Water on the top of a layer also parts it, which leaves a layer without thickness above
        // the parting.
        if (std::abs(top - water) < kWaterTolerance || (top > water && bottom < water)) {
            partLayer(i, water_);
            return true;
        }
    }
    return false;
}

void CSlice::SetWaterLev(std::span<const DEVY> waterRecords) {
    takeWater(waterRecords);
    SetWaterLev2();
}

void CSlice::SetWaterLevCrWL(std::span<const DEVY> waterRecords, const CDPoint* crackWaterPoint) {
    takeWater(waterRecords);
    const CDPoint& point = *crackWaterPoint;
    if (waterRecords.empty() && !isvalids(point.y)) return;
    // The point's flag tells on which side of it the crack water stands: to the right when set, to
    // the left otherwise. Slices on the other side keep the level from the water records.
    const bool behindCrack = point.GetFlag() ? reaches(left_, point.x) : reaches(point.x, right_);
    if (behindCrack) water_ = levelAt(point.y);
    SetWaterLev2();
}

void CSlice::SetWaterLevStWL(std::span<const DEVY> waterRecords, double level, bool insertTop) {
    takeWater(waterRecords);
    if (records_.empty() || (waterRecords.empty() && !isvalids(level))) return;
    // The impounded level replaces the water line where it is the higher of the two; otherwise the
    // line stays.
    const bool raised = reaches(level, water_.mid());
    if (raised) water_ = levelAt(level);
    // Under a higher water line, the soil turns buoyant at the impounded level: that parts a layer too.
    const bool partsAtLevel = !insertTop && !raised;

    if (SetWaterLev2()) {
        if (partsAtLevel) partLayerAt(level);
        return;
    }

    const DEVY ground = records_.front();
    // Reached when the water parted no layer. A level above the lower side of the ground stands
    // over it as open water, and insertTop then gives it a record of its own, on which
    // GetTansuiArea counts.
    if (level - std::min(ground.leftY, ground.rightY) > kLevelTolerance && asStratum(ground.shape)) {
        water_ = levelAt(level);
        if (insertTop) records_.insert(records_.begin(), water_);
    }
    const DEVY* soil = GetTopStratumDEVY();
    // Here the water line missed the layers while the impounded level still lies below the top of
    // the soil, so the soil is parted at that level after all.
    if (partsAtLevel && soil && !reaches(level, soil->mid())) partLayerAt(level);
}

// Water carrying no shape is a bare level rather than a drawn line. An undefined level is excluded
// by hasWater.
bool CSlice::IsExtendedWater() const {
    return !water_.shape && hasWater();
}

bool CSlice::IsSuibotu() const {
    return IsExtendedWater() && !records_.empty() && reaches(water_.mid(), records_.front().mid());
}

// Judged by the layer's top alone, which suffices once SetWaterLev2 has parted the layers at the
// water. No water, or an index outside the records, counts as moist.
bool CSlice::IsMoist(int i) const {
    if (!hasWater() || !hasIndex(records_, i)) return true;
    const DEVY& top = records_[i];
    if (top.shape && top.shape->WhatKind() == ShapeKind::WaterLevel) return false;
    return top.mid() > water_.mid();
}

// The part of the band between two records that was under water at `high` and is drained at `low`.
double CSlice::remainAreaOf(int top, int bottom, double high, double low) const {
    const DEVY& ceiling = records_[top];
    const DEVY& floor = records_[bottom];
    // The drained band starts at the lower of the high level and the ceiling. Nothing drains if
    // the present water or the floor reaches that line, or if the low level still covers the
    // ceiling.
    const DEVY upper = isAtOrAbove(levelAt(high), ceiling) ? ceiling : levelAt(high);
    if (isAtOrAbove(water_, upper) || isAtOrAbove(floor, upper) || isAtOrAbove(levelAt(low), ceiling))
        return 0;

    // The band ends at the higher of the present water and the low level. With high 10, low 4,
    // water 6, a ceiling at 12 and a floor at 2, it runs from 10 down to 6.
    const DEVY lower = isAtOrAbove(water_, levelAt(low)) ? water_ : levelAt(low);
    if (!isAtOrAbove(floor, lower)) return areaBetween(upper, lower, GetWidth());
    // A level on the chord leaves the segment under water.
    const bool drainsSegment = bottom == GetTisoCount() && lower.mid() < GetCenterBottomY() + kWaterTolerance;
    return areaBetween(upper, floor, GetWidth()) + (drainsSegment ? segmentArea() : 0);
}

// Treats the whole slice as one band and stores the area for residualHead. It reads the water and
// the records, so both have to be set before.
void CSlice::SetRemainArea(double high, double low) {
    const bool drains = low < high && !records_.empty() && !IsSuibotu();
    remainArea_ = drains ? remainAreaOf(0, GetTisoCount(), high, low) : 0;
}

double CSlice::GetRemainAreaByStratum(double high, double low) const {
    if (high <= low || IsSuibotu()) return 0;
    double area = 0;
    for (int i = 0; i < GetTisoCount(); ++i) {
        const CSpStratum* stratum = SearchDevyStratum(i);
        const double percent = stratum ? stratum->prop().residualWaterPercent : 0;
        // Each layer counts by the percentage of its soil: 4 m² at 50 % adds 2 m². A layer whose
        // percentage is undefined adds nothing.
        if (isvalids(percent)) area += remainAreaOf(i, i + 1, high, low) * percent / 100;
    }
    return area;
}

double CSlice::GetTansuiArea() const {
    if (!IsSuibotu() || GetTisoCount() < 1) return 0;
    return round(areaBetween(records_[0], records_[1], GetWidth()), Quantity::Area);
}

double CSlice::GetUnderStdWaterArea(const CCase* analysisCase) const {
    if (GetTisoCount() < 1) return 0;
    DEVY top = levelAt(analysisCase->impounding.level);
    // On a slice under open water the area starts at the ground: record 1 when record 0 is the
    // water surface itself, record 0 otherwise. Record 1 exists because there is at least one
    // layer.
    if (IsSuibotu()) top = records_[liesExactlyOn(records_[0], top) ? 1 : 0];
    const double area = areaBetween(top, records_.back(), GetWidth()) + GetKoArea();
    // A level far enough below the base makes the area negative, which counts as nothing under
    // water.
    return area >= 0 ? round(area, Quantity::Area) : 0;
}

}  // namespace oru
