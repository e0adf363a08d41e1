/*
 * Checks the allowable force of an anchor, the design strength of a geotextile, and the placing of
 * anchor heads along a line. The strength tests fill in one input after another and watch which
 * limit governs. The placing tests set up areas, let the array create the anchors, and then read
 * them both through the array's joint list and through the area that holds them.
 */
#include <gmock/gmock.h>

#include "model/anchors/anchor_area.h"

namespace oru {
namespace {

TEST(Anchor, AllowableForceFromItsOwnTendonAndBond) {
    CAnchor anchor;
    anchor.m_ancInputTd = 100;
    anchor.m_element = {.perimeter = 50, .drillDiameter = 90, .ultimateForce = 500, .yieldForce = 420};
    EXPECT_EQ(anchor.GetTd(), 100);

    // 300 is 0.6 of the ultimate force. The bond does not limit it yet, because no bond length or
    // stress has been given.
    anchor.m_bTdFromTendon = true;
    EXPECT_DOUBLE_EQ(anchor.GetTd(), 300);
    anchor.m_ancBondLength = 3;
    anchor.m_ancTauTendon = 1.6;
    // Bond to the tendon now governs, as 3 × 50 × 1.6 is less than 300.
    EXPECT_DOUBLE_EQ(anchor.GetTd(), 240);
    anchor.m_ancTauGround = 0.6;
    anchor.m_geoPullFs = 2.5;
    // The product is 203.5752, so the exact comparison holds only if the result is rounded to
    // three decimals.
    EXPECT_DOUBLE_EQ(anchor.GetTd(), 203.575);  // 3 π 90 × 0.6 / 2.5
}

TEST(Anchor, DesignStrengthOfAGeotextile) {
    CAnchor sheet;
    sheet.m_geotext = {.maxStrength = 100, .damageFactor = 1.25, .seismicMultiplier = 1.5};
    EXPECT_EQ(sheet.GetTA(true), kUndefined) << "creep must not be assumed away";
    sheet.m_geotext.creepFactor = 1.6;
    // 100 / (1.25 × 1.6) is 50, and the seismic multiplier raises it to 75.
    EXPECT_DOUBLE_EQ(sheet.GetTA(false), 50);
    EXPECT_DOUBLE_EQ(sheet.GetTA(true), 75);
}

TEST(AnchorAreas, HeadsAreSetOutAlongTheLineFromEitherEnd) {
    CAnchorHaitiAreaArray areas;
    areas.ResetSize(2, true);
    for (CAnchorHaitiArea& area : areas) {
        area.setLine({{0, 0}, {3, 4}, {8, 4}});
        area.m_ancCount = 5;  // only three fit
        area.m_offset = 2.5;
        area.m_areaPitch = 3.76;  // the third lies 2 cm beyond the end
    }
    areas.GetAt(1)->m_bBottomFirst = true;
    areas.CreateAnchorData();

    std::vector<CDPoint> heads;
    for (const CAnchor* anchor : areas.GetFullAreaAnchor()) heads.push_back(anchor->m_headPt);
    // The line is 10 long and the heads lie at 2.5, 6.26 and 10.02, the last being pulled back to
    // the end. The first area measures from (8, 4) and the second from (0, 0), yet both are listed
    // from the upper end down.
    EXPECT_THAT(heads, testing::ElementsAre(CDPoint(5.5, 4), CDPoint(2.244, 2.992), CDPoint(0, 0),
                                            CDPoint(8, 4), CDPoint(4.26, 4), CDPoint(1.5, 2)));

    // The joint list points at the areas' own anchors, so the edit shows in the second area: from
    // (1.5, 2), 4 m level to the left ends at (−2.5, 2).
    CAnchor& edited = *areas.GetFullAreaAnchor().GetAt(5);
    edited.m_angle = 0;
    edited.m_inputFree = 4;
    edited.build(false);
    EXPECT_EQ(areas.GetAt(1)->anchors.back().m_tipPt, CDPoint(-2.5, 2));
}

TEST(AnchorAreas, ALineWithAnUnknownEndCarriesNoHeads) {
    CAnchorHaitiAreaArray areas;
    areas.ResetSize(1, false);
    CAnchorHaitiArea& area = *areas.GetAt(0);
    area.setLine({{10, 10}, {0, kUndefined}});
    area.m_ancCount = 2;
    area.m_areaPitch = 2;
    areas.CreateAnchorData();
    EXPECT_TRUE(area.anchors.empty());
}

}  // namespace
}  // namespace oru
