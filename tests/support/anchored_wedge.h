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

/// The wedge under still water to 8, by a reference water surface, with kh 0.1 and a stored seismic
/// correction of `factor`.
inline TestSection storedSeismicCorrection(double factor) {
    TestSection section = wedge().method(ImpoundingSubType::ReferenceWater).impounded(8).seismic(0.1);
    section.theCase.impounding.useStoredCorrection = true;
    section.theCase.impounding.seismicCorrection = factor;
    return section;
}

/// Janbu on the wedge's ground over a purely cohesive soil, γ 20, c 30, with a slip bent at (10, 2).
/// With φ = 0 the Janbu sums do not depend on F: S = Σ c b (1 + tan² α) and T = Σ W tan α.
///   toe part, x 0 to 10, tan α = 0.2: W = 20 × 10 × 8 / 2 = 800, S = 30 × 10 × 1.04 = 312, T = 160;
///   upper part, x 10 to 20, tan α = 0.8: W = 800, S = 30 × 10 × 1.64 = 492, T = 640.
/// S = 804 and T = 800. The bend lies d = 6 / √5 = 2.683 below the chord of L = √500 = 22.361, so
/// f0 = (50 d / L)^(1 / 33.6) = 5.9995^0.029762 = 1.0548, 1.055 rounded, and Fs = 1.055 × 804 / 800 = 1.060.
/// A level sheet at height 6 crosses the upper part at x = 15.
inline TestSection bentClaySlip() {
    TestSection section({{-10, 0}, {0, 0}, {10, 10}, {30, 10}}, {20, 30, 0});
    section.polyline({{0, 0}, {10, 2}, {20, 10}});
    return section.method(FormulaType::Janbu);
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
