/*
 * Exercises CAnchorData around the calculation itself: how it orders anchors, derives the
 * allowable force, survives copying and storing, and reports bad input. Most tests start from an
 * AnchorDesign on the wedge, change a few fields and call one method; others use bare data. With
 * two anchors placed, arranged(0) is the lower one at height 3 and arranged(1) the upper at height
 * 7, which is why the messages speak of No. 2. Stored bytes are compared whole, so a changed field
 * order or width shows up at once.
 */
#include <gmock/gmock.h>

#include <functional>

#include "anchor_design.h"
#include "model/files/document_version.h"
#include "orucalc/anchor_print_flag.h"
#include "support/archives.h"
#include "support/recorders.h"

namespace oru::test {
namespace {

using testing::ElementsAre;

// Reads the ids in the array's own order, so a whole ordering can be compared in one line.
std::vector<int> idsOf(const CAnchorArray& anchors) {
    std::vector<int> ids;
    for (const CAnchor* anchor : anchors) ids.push_back(anchor->m_ancId);
    return ids;
}

TEST(AnchorData, TheOrderingModeOrdersTheCalculationArray) {
    AnchorDesign design;
    const int placing[] = {2, 2, 1, 0};
    int index = 0;
    // The anchors get ids 1 to 4 in this sequence. Ids 1 and 4 share height 5 to show that equal
    // heights keep the order in which they were added, in both directions.
    for (const double height : {5, 8, 2, 5}) {
        place(design.data, wedgeAnchor({height, height})).m_placeOrder = placing[index++];
    }
    const auto order = [&](AnchorFlow flow, AnchorOrder flag) {
        design.data.m_orderMode = flow;
        design.data.m_orderFlag = flag;
        design.data.SetCalcArrayAnchorHaiti();
        return idsOf(design.data.m_calcArray);
    };
    EXPECT_THAT(order(ANC_FLOW_ALL, AnchorOrder::TopDown), ElementsAre(2, 1, 4, 3));
    EXPECT_THAT(order(ANC_FLOW_GEOTEXTILE, AnchorOrder::BottomUp), ElementsAre(3, 1, 4, 2));
    EXPECT_THAT(order(ANC_FLOW_ALL, AnchorOrder::AsBuilt), ElementsAre(1, 2, 3, 4));
    // Construction flow ignores the BottomUp flag and still goes from the top: heights 8, 5, 5, 2.
    EXPECT_THAT(order(ANC_FLOW_CONSTRUCTION, AnchorOrder::BottomUp), ElementsAre(2, 1, 4, 3));
    // Here the placing numbers decide: id 4 has 0, id 3 has 1, and ids 1 and 2 share 2 and stay as
    // added.
    EXPECT_THAT(order(ANC_FLOW_ORDER, AnchorOrder::TopDown), ElementsAre(4, 3, 1, 2));
    // Ordering by placing number also writes the flag back, replacing the TopDown just set.
    EXPECT_EQ(design.data.m_orderFlag, AnchorOrder::AsBuilt);
}

TEST(AnchorData, SoilThicknessIsWrittenIntoTheAreas) {
    AnchorDesign design;
    design.withTwoAnchors().data.Calc_SoilThickH();  // the upper anchor's middle is at x = 9.165
    // Both values use the ground above the upper anchor's middle, which on the 45° face is 9.165
    // high. Less the head heights 3 and 7 this leaves 6.165 and 2.165.
    EXPECT_NEAR(design.arranged(0).m_soilThick, 6.165, 0.001);
    EXPECT_NEAR(design.arranged(1).m_soilThick, 2.165, 0.001);
}

TEST(AnchorData, AllowableForceIsTheLeastLimit) {
    CAnchorData data;
    data.m_bCalcTd = true;
    data.m_tendon = {.perimeter = 100, .drillDiameter = 90, .ultimateForce = 1000, .yieldForce = 700};
    data.m_tendonFactor = 0.9;
    data.Calc_Td();
    // The yield limit governs: 0.75 × 700 = 525 against 0.6 × 1000 = 600. The tendon factor 0.9
    // then gives 472.5.
    EXPECT_DOUBLE_EQ(data.Get_MinTendon(), 525);
    EXPECT_DOUBLE_EQ(data.Get_Td(), 472.5);

    data.m_bondLength = 3;
    data.m_tauTendon = 1.5;
    data.m_tauGround = 1;
    data.m_pullFs = 2.5;
    data.Calc_Td();
    // Bond to the tendon: 1.5 × 100 × 3 = 450, already below the 472.5 of the tendon. The ground's
    // limit is lower still and sets the force.
    EXPECT_DOUBLE_EQ(data.m_tdBond, 450);
    EXPECT_DOUBLE_EQ(data.Get_Td(), 339.292);  // 3 π 90 / 2.5

    // A zero safety factor drops the ground limit, and the two flags drop yield and tendon bond.
    // What remains is 0.6 × 1000 × 0.9 = 540.
    data.m_pullFs = 0;
    data.m_bNoTys = data.m_bNoTauTendon = true;
    data.Calc_Td();
    EXPECT_EQ(data.Get_MinTdForLa(), kUndefined);
    EXPECT_DOUBLE_EQ(data.Get_Td(), 540);

    data.m_bNoTauTendon = false;
    // Yield is still switched off, so no tendon limit is left, though the bond would again give
    // 450.
    data.m_tendon.ultimateForce = kUndefined;
    data.Calc_Td();
    EXPECT_EQ(data.Get_Td(), kUndefined) << "the bond alone must not set the force";
}

TEST(AnchorData, ACopyAndALoadedDocumentHoldTheSameDesign) {
    AnchorDesign design;
    design.withTwoAnchors().factor();
    design.data.SetStepArrayAdjust(true);
    design.data.m_geoLoadNames = {"交通荷重"};
    const std::string bytes = storedBytes(design.data);

    CAnchorData copy;
    copy.Copy(&design.data);
    EXPECT_EQ(storedBytes(copy), bytes);
    // The source was in ANC_FLOW_ALL, so the ordering mode is neither copied nor part of the
    // stored bytes, which are equal all the same.
    EXPECT_EQ(copy.m_orderMode, ANC_FLOW_NONE);
    // The copy's calculation array must point to its own anchors, or it would depend on the source
    // staying alive.
    EXPECT_NE(copy.GetArrayAnchor(0), design.data.GetArrayAnchor(0));
    expectErrorWhenCutShort(design.data);

    AnchorDesign loaded;
    loadFrom(bytes, loaded.data);
    EXPECT_EQ(storedBytes(loaded.data), bytes);
    // Loading drops the binding to the case made by the constructor, so SetData has to be called
    // again before a factor can be calculated.
    EXPECT_EQ(loaded.data.m_pCase, nullptr);
    loaded.data.SetData(nullptr, &loaded.section.list, &loaded.section.theCase);
    EXPECT_NEAR(loaded.factor(), 1.2, 0.002);
}

TEST(AnchorData, LayoutOfVersion310) {
    // The version holds until the end of the test, for the storing as well as for the loading
    // below.
    const ScopedDocumentVersion version(310);
    CAnchorData data;
    data.m_planFs = 1.2;
    data.m_kakudoType = SlipAngleMode::PerAnchor;
    data.m_bCalcTd = true;
    data.m_spacing = 2;
    data.m_orderFlag = AnchorOrder::BottomUp;
    constexpr double u = kUndefined;
    const std::string expected = bytesOf(1.2, 1.0, u, 0, u, 1, 2, u, u, 0, 1.0, u, 0) +
                                 bytesOf(0.6, 0.75, u, u, u, u, 2.0, 1.0, u, 0, 0, 0, u, u, u, u, u, u) +
                                 storedBytes(data.m_tendon);
    EXPECT_EQ(storedBytes(data), expected);
    EXPECT_EQ(data.m_kakudoType, SlipAngleMode::PerAnchor) << "storing must not change the data";

    CAnchorData loaded;
    loadFrom(expected, loaded);
    EXPECT_TRUE(loaded.m_bCalcTd);
    EXPECT_EQ(loaded.m_orderFlag, AnchorOrder::BottomUp);
    // The loaded data has 20 steps and 20 areas, although this test adds none to the data it
    // describes.
    EXPECT_EQ(loaded.GetSizeStep(), 20);
    EXPECT_EQ(loaded.m_areaArray.GetSize(), 20);
    EXPECT_TRUE(loaded.m_bNoTys);
    EXPECT_FALSE(loaded.m_bGeoCFaiStratum);
}

TEST(AnchorData, AnOlderDocumentIsUpgraded) {
    CAnchorData data;
    data.m_bPassCutToe = true;
    data.m_kakudoType = SlipAngleMode::PerAnchor;
    data.m_orderFlag = AnchorOrder::AsBuilt;
    // A new CAnchorData has no steps yet, so this one gets index 0.
    data.m_stepArray.push_back(std::make_unique<CAnchorStepInfo>());
    data.GetAtStep(0)->m_stepOffset = -2.5;
    for (const int number : {440, 441}) {
        const ScopedDocumentVersion version(number);
        CAnchorData loaded;
        loadFrom(storedBytes(data), loaded);
        // The flag is kept from version 441 on; a 440 document comes back with it off.
        EXPECT_EQ(loaded.m_bPassCutToe, number == 441);
        // On loading, the per-anchor mode becomes a flag of its own, and the AsBuilt order turns
        // into TopDown.
        EXPECT_TRUE(loaded.m_bKakudoEach);
        EXPECT_EQ(loaded.m_orderFlag, AnchorOrder::TopDown);
        // A negative offset is split on loading: −2.5 becomes the size 2.5 with the plus flag off.
        EXPECT_EQ(loaded.GetAtStep(0)->m_stepOffset, 2.5);
        EXPECT_FALSE(loaded.GetAtStep(0)->m_bOffsetPlus);
    }
}

TEST(AnchorChecks, NameTheFirstProblemAndItsAnchor) {
    // Each row breaks a sound design in one way; an empty message means that both checks must
    // pass. Rows with m_bUse off show that a bad spacing is forgiven in an unused anchor, but a
    // missing force is not.
    const struct {
        std::function<void(CAnchorData&, CAnchor&)> spoil;
        CString message;
    } cases[] = {
        {[](auto&, auto&) {}, ""},
        {[](auto& data, auto&) { data.m_areaArray.Init(); }, "アンカーが配置されていません。"},
        {[](auto& data, auto&) { data.m_kakudoType = SlipAngleMode::Specified; },
         "[計算条件] フローですべり面勾配の角度が未入力です。"},
        {[](auto&, auto& anchor) { anchor.m_bTdFromTendon = true; },
         "[テンドン・アンカー体] フローに戻り\n許容アンカー力を設定してください。"},
        {[](auto& data, auto& anchor) { data.m_bCalcTd = anchor.m_bTdFromTendon = true; },
         "[テンドン・アンカー体] フローに戻り\n許容アンカー力を設定してください。(No. 2)"},
        {[](auto&, auto& anchor) { anchor.m_ancInputTd = kUndefined, anchor.m_bUse = false; },
         "アンカー力を入力してください。(No. 2)"},
        {[](auto&, auto& anchor) { anchor.m_ancSpacing = 0; }, "水平間隔が正しくありません。(No. 2)"},
        {[](auto&, auto& anchor) { anchor.m_ancSpacing = 0, anchor.m_bUse = false; }, ""},
        {[](auto&, auto& anchor) { anchor.m_bAlphaH = true; }, "アンカー水平角を入力してください。(No. 2)"},
        {[](auto&, auto& anchor) { anchor.m_tanPhi = kUndefined; },
         "[アンカー配置] フローに戻り\n締付効果用の内部摩擦角を入力してください。(No. 2)"},
        {[](auto& data, auto& anchor) { anchor.m_tanPhi = kUndefined, data.m_bTanFaiCross = true; }, ""},
        {[](auto&, auto& anchor) { anchor.m_placeOrder = -1; }, "打設順番を入力してください。(No. 2)"},
    };
    for (const auto& expected : cases) {
        AnchorDesign design;
        // Both arguments are references into the same design, so it does not matter which is
        // evaluated first: the anchors are in place when the row's function runs.
        expected.spoil(design.data, design.withTwoAnchors().arranged(1));
        const RecordedMessages messages;
        // The order check runs if the data check passes, so the last message comes from the first
        // check that fails.
        EXPECT_EQ(design.data.IsHaitiDataCheck() && design.data.IsHaitiOrderCheck(),
                  expected.message.empty());
        EXPECT_EQ(messages.lastText(), expected.message);
    }
}

TEST(AnchorChecks, GeotextilesAreCheckedForTheLoadingsInUse) {
    AnchorDesign design(wedge(), ANC_FLOW_GEOTEXTILE);
    const RecordedMessages messages;
    const auto problem = [&](LoadingMode loading) {
        return design.data.IsHaitiDataCheckGeotextile(loading) ? "" : messages.lastText();
    };
    EXPECT_EQ(problem(LoadingMode::Both), "ジオテキスタイルが配置されていません。");

    CAnchor& sheet = place(design.data, levelSheet({6, 6}, 8));
    // The missing value belongs to seismic loading, so Normal passes and Both fails.
    sheet.m_geoPullFsQuake = kUndefined;
    EXPECT_EQ(problem(LoadingMode::Normal), "");
    EXPECT_EQ(problem(LoadingMode::Both),
              "[設計条件] フローに戻り\n補正係数・摩擦抵抗などを設定してください。");
    // The seismic value is still missing, yet the material is what gets reported: it is checked
    // first.
    sheet.m_geotext = {};
    EXPECT_EQ(problem(LoadingMode::Seismic),
              "[ジオテキスタイル材料] フローに戻り\n設計引っ張り強さを設定してください。(No. 1)");
}

TEST(AnchorChecks, ASheetWhoseMiddleLiesInNoStratumIsNamed) {
    // Beyond the wedge's edge at x = 30 the sheet adds no anchorage: both hold with their strength of 300.
    const double factor = 1 + 300 * 1.1547 / 366.03;  // sin 30° tan 30° + cos 30°
    for (const double length : {40.0, 10000.0}) {
        SCOPED_TRACE(length);
        AnchorDesign design(wedge(), ANC_FLOW_GEOTEXTILE);
        CAnchor& sheet = place(design.data, levelSheet({6, 6}, length));
        const RecordedMessages messages;
        // A length of 40 puts the middle at 6 + 20 = 26, inside the strata; 10000 puts it at 5006.
        if (6 + length / 2 > 30) {  // its middle beyond the strata
            EXPECT_FALSE(design.data.IsHaitiDataCheckGeotextile(LoadingMode::Both));
            EXPECT_EQ(
                messages.lastText(),
                "ジオテキスタイルの中点がどの地層にもないため、地層のC,φを引抜き抵抗に使用できません。\n"
                "長さを見直すか、C,φを入力してください。(No. 1)");
            // Entered values stand in for those of the stratum, so the check passes and the factor
            // is the same as for the short sheet.
            sheet.m_geoC = 0;  // the wedge's own strength, entered
            sheet.m_geoPhi = 30;
        }
        EXPECT_TRUE(design.data.IsHaitiDataCheckGeotextile(LoadingMode::Both));
        EXPECT_NEAR(design.factor(), factor, 0.002);
    }
}

TEST(AnchorPrintFlag, OnlySwitchesTenToTwelveAskForSlices) {
    for (int number = 1; number <= 15; ++number) {
        CAnchorPrintFlag flag;
        // Switches are numbered from 1 but stored from 0. The flag is new in each round, so a
        // single switch is on.
        flag.switches.at(number - 1) = 1;
        EXPECT_EQ(flag.IsPrintSliceInfo(), number >= 10 && number <= 12);
    }
}

}  // namespace
}  // namespace oru::test
