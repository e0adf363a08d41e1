#pragma once

#include <gmock/gmock.h>

#include "model/values/units.h"
#include "orucalc/slice_list.h"
#include "support/test_section.h"

namespace oru::test {

/// Exact arithmetic, γw = 10 and the default slicing, all put back afterwards.
class SliceFixture : public testing::Test {
protected:
    static constexpr Soil kSoil{.unitWeight = 18, .saturatedUnitWeight = 20};

    SliceFixture() { CCase::SetGanmaW(10); }
    ~SliceFixture() override {
        CCase::SetGanmaW(kUndefined);
        CCase::SetNU0(false);
        CCase::SetNoCalcUoverGeo(false);
        CSliceList::SetDefault();
    }

    /// Level ground at y = 10.
    static TestSection plain() { return TestSection({{0, 10}, {40, 10}}, kSoil); }
    /// One slice under that ground, from x = 10 to 14: its base rises from 1 to 4, so that b = 4, l = 5,
    /// cos α = 0.8 and A = 30.
    static TestSection block(StrengthType strength = StrengthType::Stratum) {
        return plain().polyline({{10, 10}, {10, 1}, {14, 4}, {14, 10}}, strength);
    }
    /// The plane from the toe (20, 0) of the standard slope to (50, 10), under 50 m² of soil.
    static TestSection wedge() { return TestSection::slope(kSoil).polyline({{20, 0}, {50, 10}}); }
    static std::vector<CDPoint> level(double y) { return {{0, y}, {70, y}}; }

    int cut(const TestSection& given) {
        section = given;
        return list.SetSliceArray(&section.list, &section.theCase);
    }
    CSlice& slice(int i = 0) { return *list.GetSlicePtr(i); }
    const CCase* theCase() const { return &section.theCase; }

    std::vector<double> sides() const {
        std::vector<double> xs;
        for (const CSlice& each : list.slices()) xs.push_back(each.GetLeftX());
        if (!xs.empty()) xs.push_back(list.GetSlicePtrLast()->GetRightX());
        return xs;
    }
    static auto near(std::vector<double> expected) {
        return testing::Pointwise(testing::DoubleNear(1e-6), expected);
    }

    double total(double SliceStatics::*quantity) const {
        double sum = 0;
        for (const CSlice& each : list.slices()) sum += each.statics(section.theCase).*quantity;
        return sum;
    }
    double area() const { return total(&SliceStatics::area); }
    double weight() const { return total(&SliceStatics::weight); }

    ScopedRounding exact{false};
    TestSection section = plain();
    CSliceList list;
};

}  // namespace oru::test
