#pragma once

#include "orucalc/anchor_data.h"
#include "support/test_section.h"

namespace oru::test {

/// A dry wedge at limit equilibrium: ground (−10, 0) (0, 0) (10, 10) (30, 10), γ 20, c 0, φ 30°, and a
/// plane slip at 30° from the toe. W = 732.05 and S = T = 366.03; a factor of 1.2 needs 73.21 more.
inline TestSection wedge() {
    TestSection section({{-10, 0}, {0, 0}, {10, 10}, {30, 10}}, {20, 0, 30});
    section.polyline({{0, 0}, {17.3205, 10}});
    return section;
}

/// An anchor 30° down, with P = 36.605. On the wedge β = 60°, so E = G = 18.30.
inline CAnchor wedgeAnchor(const CDPoint& head) {
    CAnchor anchor;
    anchor.m_headPt = head;
    anchor.m_angle = 30;
    anchor.m_inputFree = 5;
    anchor.m_ancBondLength = 3;
    anchor.m_ancInputTd = 73.21;
    anchor.m_ancSpacing = 2;
    anchor.m_tanPhi = 0.57735;
    return anchor;
}

/// A level geotextile of strength 300, with pull-out factors of 2 and 1.2.
inline CAnchor levelSheet(const CDPoint& head, double length) {
    CAnchor sheet;
    sheet.m_headPt = head;
    sheet.m_angle = 0;
    sheet.m_inputFree = length;
    sheet.m_geotext.enteredStrength = 300;
    sheet.m_geoPullFs = 2;
    sheet.m_geoPullFsQuake = 1.2;
    return sheet;
}

/// Adds an anchor to the first area of bound anchor data; it is placed after those before it.
inline CAnchor& place(CAnchorData& data, CAnchor anchor) {
    anchor.m_placeOrder = data.GetSizeValidAnchor() + 1;
    return data.m_areaArray.addAnchor(0, anchor, data.groundRisesRight());
}

}  // namespace oru::test
