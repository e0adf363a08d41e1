#pragma once

#include <optional>
#include <utility>

#include "orucalc/calc_driver.h"
#include "orucalc/slice_list.h"
#include "orucalc/trial_circle.h"
#include "support/anchored_wedge.h"

namespace oru::test {

/// A section with anchor data bound to it, calculated on its fixed slip surface without a driver.
struct AnchorDesign {
    explicit AnchorDesign(TestSection given = wedge(), AnchorFlow flow = ANC_FLOW_ALL)
        : section(std::move(given)) {
        data.m_orderMode = flow;
        data.SetData(nullptr, &section.list, &section.theCase);
    }

    /// Anchors at heights 3 and 7 on the face of the wedge, whichever way it rises.
    AnchorDesign& withTwoAnchors() {
        const double side = data.groundRisesRight() ? 1 : -1;
        place(data, wedgeAnchor({3 * side, 3}));
        place(data, wedgeAnchor({7 * side, 7}));
        return *this;
    }

    /// An anchor of the first area, in the order in which they were added.
    CAnchor& arranged(int index) { return data.m_areaArray.GetAt(0)->anchors.at(index); }
    const CAnchor& calculated(int index) const { return *data.GetArrayAnchor(index); }

    /// The normal safety factor with so many anchors in place; by default all.
    double factor(std::optional<int> inPlace = {}) {
        CCalcDriver driver;
        driver.SetDataPtr(&section.theCase, &section.list);
        driver.CreateCalc(nullptr);
        CSliceList* slices = driver.CreateSliceList();
        driver.KeisanFs(&point.normal.fs, &point.seismic.fs, slices);
        point.normal.s = slices->GetTotalS();
        point.normal.t = slices->GetTotalT();
        point.normal.correction = slices->correction.normal;
        point.seismic.s = slices->GetTotalSe();
        point.seismic.t = slices->GetTotalTTe();
        point.seismic.correction = slices->correction.seismic;

        CSpSlideFace* slip = section.theCase.slipFace(&section.list);
        point.setSlipLine(slip->CreateDrawObj());
        data.SetCalcArrayAnchorHaiti();
        data.Refresh_AllAnchorGeoInfoVer6(slip);
        data.KeisanVer6(inPlace.value_or(data.GetSizeAllAnchor()) - 1, &point, nullptr, nullptr);
        return point.normal.ancFs;
    }

    TestSection section;
    CAnchorData data;
    CRepMeshPoint point;
};

}  // namespace oru::test
