#pragma once

#include "orucalc/calc_driver.h"
#include "orucalc/slice_list.h"
#include "platform/base/scoped.h"
#include "support/test_search.h"

namespace oru::test {

// The homogeneous slope of Giam & Donald (1989). By simplified Bishop its critical circle passes through
// the toe, about a centre near (29.5, 53.5), with the published factor 0.987.
inline constexpr double kPublishedFs = 0.987;
inline constexpr double kAccuracy = 0.003;
inline constexpr CDPoint kToe{30, 25};
inline constexpr Soil kSoil{.unitWeight = 20, .cohesion = 3, .frictionAngle = 19.6};

inline TestSection homogeneousSlope() {
    return TestSection({{20, 25}, kToe, {50, 35}, {70, 35}}, kSoil, 5);
}

/// The same slope, with a second stratum of the same soil below 23.
inline TestSection layeredSlope() {
    return TestSection({{20, 25}, kToe, {50, 35}, {70, 35}}, kSoil, 2)
        .stratum({{20, 23}, {70, 23}, {70, 20}, {20, 20}}, kSoil);
}

class BishopSearch : public TestSearch {
public:
    explicit BishopSearch(TestSection searched = homogeneousSlope()) : TestSearch(std::move(searched)) {
        arcCase.resultKey.conditions.formula = FormulaType::Bishop;
    }

    /// One centre, whose circles of 15 to 19 reach down to 25 to 21 and lie within the model.
    CArcSetRadius& useDeepeningCircles() { return useCircles({38, 40}, {15, 19, 1}); }
    CArcSetRadius& useCircles(CDPoint centre, SteppedRange radii) {
        auto& added = use<CArcSetRadius>({centre.x, centre.x, 0}, {centre.y, centre.y, 0});
        added.range = radii;
        return added;
    }
    CArcSetPass1& useToeCircles(const GridAxis& x, const GridAxis& y, SecondaryTracking tracking = {}) {
        auto& added = use<CArcSetPass1>(x, y);
        added.passPoint = kToe;
        added.tracking = tracking;
        return added;
    }

    double minimum() { return run() ? arcCase.GetMinFs(false) : kUndefined; }
    std::vector<double> acceptedRadii() {
        run();
        std::vector<double> radii;
        for (const CRepMeshPoint* trial : results()) radii.push_back(trial->radius);
        return radii;
    }
    std::vector<int> childSizes() const {
        std::vector<int> sizes;
        for (const CArcSetRadius* holder : holdersOf(arcCase.GetChildReps()))
            sizes.push_back(holder->resultMesh()->GetSizeX());
        return sizes;
    }

private:
    const ScopedValue<double> sliceWidth_{CSliceList::m_regDist, 1};
};

/// The normal or, with seismic loading, the seismic factor of a slip face run as a given surface.
inline double factorOf(TestSection section, const CSpSlideFace& face) {
    section.slip(face);
    CCalcDriver driver;
    driver.SetDataPtr(&section.theCase, &section.list);
    driver.CreateCalc(nullptr);
    return driver.KeisanFs(driver.CreateSliceList());
}

}  // namespace oru::test
