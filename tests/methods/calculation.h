#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "methods/method_table.h"
#include "model/values/units.h"
#include "orucalc/calc_driver.h"
#include "orucalc/slice_list.h"
#include "platform/base/scoped.h"
#include "support/test_section.h"

namespace oru::test {

inline double tanOf(double degrees) {
    return std::tan(toRadians(degrees));
}

/// A copy of a section, cut and ready to be calculated by the method with that identifier.
struct Calculation {
    Calculation(TestSection source, int method, CDPoint centre = {}) : section(std::move(source)) {
        section.method(methodTable()[method].codes);
        driver.SetDataPtr(&section.theCase, &section.list);
        driver.setArcCentre(centre.x, centre.y);
        driver.CreateCalc(nullptr);
        list = driver.CreateSliceList();
    }

    /// The seismic factor of a seismic case, else the normal one.
    double fs() { return driver.KeisanFs(nullptr); }

    TestSection section;
    CCalcDriver driver;
    CSliceList* list;
};

inline double fsOf(const TestSection& section, int method, CDPoint centre = {}) {
    return Calculation(section, method, centre).fs();
}

/// Rounding off and water of 10 kN/m³, so that results can be worked by hand.
class ExactMethods : public testing::Test {
protected:
    /// What is left of an iteration that stops at a step of 1e-5.
    static constexpr double kIterated = 2e-5;
    static constexpr double kExact = 1e-8;

    ExactMethods() { CCase::SetGanmaW(10); }
    ~ExactMethods() override {
        CCase::SetGanmaW(kUndefined);
        CCase::SetNU0(false);
        CSliceList::SetDefault();
    }

    /// Expects the factor of the section and of its mirror image.
    static void expectFs(const TestSection& section, int method, double expected,
                         double tolerance = kIterated) {
        EXPECT_NEAR(fsOf(section, method), expected, tolerance) << "method " << method;
        EXPECT_NEAR(fsOf(section.mirrored(), method), expected, tolerance) << "mirrored, method " << method;
    }

    // Slips in TestSection::slope.

    /// One plane at 1:4 from the toe, under 100 m² of soil.
    static TestSection wedge(const Soil& soil = {}, StrengthType strength = StrengthType::Stratum) {
        return TestSection::slope(soil).polyline({{20, 0}, {60, 10}}, strength);
    }
    static constexpr CDPoint kCentre{25, 22};
    static TestSection circle(const Soil& soil = {}, StrengthType strength = StrengthType::Stratum) {
        return TestSection::slope(soil).circle(kCentre, 24, strength);
    }
    /// An arc of radius 10 about (26, 8) from the toe to (32, 0), and a plane at 1:2 from there.
    static TestSection arcAndPlane(const Soil& soil = {}, StrengthType strength = StrengthType::Stratum) {
        CSpSlideFace face{{20, 0}, {26, -2}, {32, 0}, {52, 10}};
        face.setArc(0);
        face.setStrengthTypes(strength);
        return TestSection::slope(soil).slip(face);
    }
    /// A water table that leaves the toe and levels off 2 m below the crest.
    static std::vector<CDPoint> waterTable() { return {{0, 0}, {20, 0}, {40, 8}, {70, 8}}; }

    static CSpOverLoad arbitraryForce(double x, double resisting, double driving) {
        CSpOverLoad force;
        force.kind = LoadKind::Arbitrary;
        force.startX = x;
        force.normalResisting = force.seismicResisting = resisting;
        force.normalDriving = force.seismicDriving = driving;
        return force;
    }

private:
    const ScopedRounding exact_{false};
};

}  // namespace oru::test
