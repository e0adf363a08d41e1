#pragma once

#include <gmock/gmock.h>

#include "orucalc/anchor_driver.h"
#include "support/anchored_wedge.h"
#include "support/archives.h"
#include "support/test_search.h"

namespace oru::test {

/// A section with a countermeasure driver bound to it, for a planned safety factor of 1.2.
class DrivenDesign : public TestSearch {
public:
    CAnchorDriver driver;
    CAnchorData& anchors = driver.m_anchorData;
    CConstructionData& cut = driver.m_construction;

    DrivenDesign(TestSection given, AnchorFlow flow) : TestSearch(std::move(given)) {
        section.theCase.searchesCircles = false;
        bind(driver, flow);
        anchors.m_planFs = 1.2;
    }

    void bind(CAnchorDriver& any, AnchorFlow flow) {
        any.SetOruData(&section.theCase, &section.list, &arcCase, &list);
        any.m_anchorData.SetData(nullptr, &section.list, &section.theCase);
        any.m_construction.SetOruData(&section.theCase, &section.list, &arcCase, &list);
        any.m_nCalcFlow = any.m_anchorData.m_orderMode = any.m_construction.m_nFlow = flow;
    }

    /// Makes the present case the base case, and plans the wedge's face 5 further back. Two anchors hold
    /// the new face, at heights 8 and 3.
    DrivenDesign& cutBack() {
        cut.m_pBaseCase = std::make_unique<CCase>(section.theCase);
        CSpTopograph plan{{-10, 0}, {5, 0}, {15, 10}, {30, 10}};
        plan.addStratum(*section.ground().GetPolyArray()->at<CSpStratum>(0))
            .CopyPoints({{-10, 0}, {5, 0}, {15, 10}, {30, 10}, {30, -30}, {-10, -30}});
        section.theCase.SetActive(ShapeKind::Topograph, section.list.addShape(plan.Copy()));
        list.SetTopographPtr(section.ground().GetPolyArray());
        cut.m_ptCutStart = {15, 10};
        cut.m_ptCutEnd = {0, 0};
        place(anchors, wedgeAnchor({13, 8}));
        place(anchors, wedgeAnchor({8, 3}));
        return *this;
    }

    /// Makes the case a search over six centres, through a point.
    CArcSetPass1& searchThrough(const CDPoint& point) {
        section.theCase.searchesCircles = arcCase.resultKey.countermeasure = true;
        auto& added = use<CArcSetPass1>({0, 4, 2}, {16, 18, 2});
        added.passPoint = point;
        return added;
    }

    /// Runs the flow afresh, and expects it to leave the host's model as it was.
    void calculate(ViewInf* view = nullptr) {
        const std::string before = modelBytes();
        driver.ClearData_Result();
        if (section.theCase.searchesCircles) {
            driver.CalcFsRepeat(view);
        } else {
            driver.CalcFsFix(view);
        }
        EXPECT_TRUE(modelBytes() == before) << "the flow has changed the model";
        EXPECT_EQ(anchors.m_pExceptAnchor, nullptr);
        EXPECT_EQ(anchors.m_pCurResult, nullptr);
    }

    CArcAnchorResult& step(int index) const { return *driver.m_results.at(index); }
    const CRepMeshPoint& fixed(int index) const { return *step(index).m_pFixPoint; }

    /// The normal safety factor after the countermeasure in each step: the least, for a search.
    std::vector<double> factors() const {
        std::vector<double> found;
        for (const auto& each : driver.m_results) {
            found.push_back(
                (each->m_serial.empty() ? *each->m_pFixPoint : *each->m_serial[0]).GetAncFs(false));
        }
        return found;
    }

private:
    std::string modelBytes() {
        return storedBytes(section.theCase) + storedBytes(section.list) + storedBytes(list) +
               storedBytes(arcCase.resultKey) + (cut.m_pBaseCase ? storedBytes(*cut.m_pBaseCase) : "");
    }
};

/// The wedge with a cohesion of 5, so that the parts of its slip plane differ: Fs = 1 + 5 L / (W / 2).
inline TestSection cohesiveWedge() {
    TestSection section = wedge();
    section.soil().cohesion = 5;
    return section;
}

/// Moves the upper of the two anchors of `cutBack` into an area of its own, listed after the lower one's.
inline void listAreasBottomUp(CAnchorData& anchors) {
    std::vector<CAnchor>& first = anchors.m_areaArray.GetAt(0)->anchors;
    anchors.m_areaArray.GetAt(1)->anchors.push_back(first.front());
    first.erase(first.begin());
}

/// Matches a list of safety factors.
inline auto areFactors(const std::vector<double>& expected) {
    return testing::Pointwise(testing::DoubleNear(0.002), expected);
}

}  // namespace oru::test
