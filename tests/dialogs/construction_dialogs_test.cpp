/*
 * Tests two dialogs of staged construction. The first offers the cases whose ground can have come
 * before the planned cut or fill and whose calculation suits that of the plan, then previews the
 * active one and answers it on OK. Its fixture builds each case from a slope that differs only in
 * the place of its toe, because that alone decides whether a ground lies above or below the plan.
 * The second dialog answers a choice of slip surface, which has to come through on OK alone.
 */
#include <gmock/gmock.h>

#include "model/cases/case_array.h"
#include "orucalc/base_case_dialog.h"
#include "orucalc/construction.h"
#include "orucalc/stage_slip_dialog.h"
#include "support/dialog_driver.h"
#include "support/test_section.h"

namespace oru::test {
namespace {

using namespace res::base_case;
using testing::ElementsAre;

/// The plan case is a slope from x = 20 to 40; every other case has its toe somewhere else.
class BaseCaseDialog : public DialogTest {
protected:
    BaseCaseDialog() {
        list.extent = {0, 70, -12, 20};
        list.grid.shown = true;
        list.strengthSets.resize(2);
        model.m_pCase = &plan;
        model.m_pCondList = &list;
        model.m_nFlow = ANC_FLOW_CONSTRUCTION;
        dialog.m_pCaseArray = &cases;
        dialog.m_pConstruction = &model;
    }

    // All slopes end at (40, 10), so a toe further left means higher ground: at x = 20 a toe at 10
    // gives a height of 10 · 10 / 30 = 3.33, where the plan has 0.
    CCase& addCase(const CString& name, double toe, FormulaCodes formula = {}) {
        auto ground = TestSection({{0, 0}, {toe, 0}, {40, 10}, {70, 10}}, {}, 10).ground().Copy();
        ground->SetName(format("法尻 %g m", toe));
        CCase& added = cases.Add({});
        added.SetCaseName(name);
        added.formula = formula;
        added.SetActive(ShapeKind::Topograph, list.addShape(std::move(ground)));
        return added;
    }

    // Fills the dialog's sheet without showing it and reads the names from row 1 down. It can be
    // called again after the flow or the plan has changed.
    std::vector<CString> listed() {
        dialog.ControlInitialize();
        const auto& sheet = dialog.item<CSpreadSheet7>(kCases);
        std::vector<CString> names;
        for (int row = 1; row <= sheet.rowCount(); ++row) names.push_back(sheet.cellText({kCaseName, row}));
        return names;
    }

    CConditionList list;
    CCaseArray cases;
    // Its initialiser calls addCase(), which uses the two members above, so they have to be
    // declared first. The reference is kept while further cases are added.
    CCase& plan = addCase("計画", 20);
    CConstructionData model;
    CConstructionBaseCaseDlg dialog;
};

// A cut starts from higher ground and a fill from lower. Equal ground, a case without ground and
// the plan itself are offered for neither.
TEST_F(BaseCaseDialog, OffersTheGroundsBeforeTheCutOrTheFill) {
    addCase("higher", 10);
    addCase("same", 20);
    addCase("lower", 30);
    cases.Add({}).SetCaseName("no ground");
    EXPECT_THAT(listed(), ElementsAre("higher"));
    EXPECT_EQ(dialog.caption(), "切土前地形ケースの選択");

    model.m_nFlow = static_cast<AnchorFlow>(11);
    EXPECT_THAT(listed(), ElementsAre("lower"));
    EXPECT_EQ(dialog.item(kInstruction).text(), "盛土前地形となるケースを選択してください。");
    runModal(dialog, [](User& user) { user.click(IDOK); });
    // The plan is case 0, so "lower" is case 3.
    EXPECT_EQ(dialog.m_pSelectCase, cases.GetCase(3));
}

TEST_F(BaseCaseDialog, OffersOnlyCasesThatSuitThePlansCalculation) {
    // All the cases added here have higher ground, so the calculation alone decides which are
    // listed.
    plan.formula = FormulaCodes::of(ShinJanbuVariant::Single);
    // The Janbu variant plays no part in this method, so a difference there must not rule the case
    // out.
    addCase("same method", 10, plan.formula).formula.janbu = JanbuVariant::FreeGroundwater;  // not its code
    addCase("other variant", 10, FormulaCodes::of(ShinJanbuVariant::Together));
    addCase("other strength", 10, plan.formula).SetCFID(1);
    addCase("Janbu", 10, FormulaCodes::of(FormulaType::Janbu));
    addCase("impounded", 10, FormulaCodes::of(FormulaType::Impounded));
    addCase("Bishop", 10, FormulaCodes::of(FormulaType::Bishop)).SetCFID(1);
    EXPECT_THAT(listed(), ElementsAre("same method"));
    // When the plan searches for circles, Bishop's case fits, even though its strength set is not
    // the plan's.
    plan.searchesCircles = true;
    EXPECT_THAT(listed(), ElementsAre("Bishop"));
}

TEST_F(BaseCaseDialog, PreviewsAndChoosesTheActiveRow) {
    addCase("小段の掘削後", 18);
    const CCase& natural = addCase("現況", 2);
    runModal(dialog, [&](User& user) {
        const ViewInf view(nullptr, list.extent, dialog.item(kPreview).clientRect().size(), {30, 30});
        // At x = 17 the ground with its toe at 18 is still at height 0, so (17, 1.5) is in the
        // air. With the toe at 2 the height is 15 · 10 / 38 = 3.95, and the same point lies in the
        // soil.
        const CPoint cutAway = view.LPtoDP(17, 1.5);
        EXPECT_EQ(user.pixel(kPreview, cutAway), kWhite);
        user.clickCell(kCases, {kCaseName, 1});
        user.press(Key::Down);
        EXPECT_EQ(user.pixel(kPreview, cutAway), CStratumProp().colour);
        EXPECT_EQ(user.cellText(kCases, {kGroundName, 2}), "法尻 2 m");
        user.savePicture();
        user.click(IDOK);
    });
    EXPECT_EQ(dialog.m_pSelectCase, &natural);
}

// With the plan as the only case, the sheet shows a notice in place of a name. It must not be
// selectable, so OK is disabled.
TEST_F(BaseCaseDialog, SaysSoWhenNoCaseFits) {
    runModal(dialog, [](User& user) {
        EXPECT_EQ(user.cellText(kCases, {kCaseName, 1}), "(該当するケースはありません)");
        EXPECT_FALSE(user.isEnabled(IDOK));
        user.savePicture("-none");
    });
    EXPECT_EQ(dialog.m_pSelectCase, nullptr);
}

using StageSlipDialog = DialogTest;

TEST_F(StageSlipDialog, AnswersItsChoicesOnlyOnOk) {
    using namespace res::stage_slip;
    CSlidefaceCondAncDlg dialog;
    // A value left over from before must not come back as an answer; OK without a choice gives -1.
    dialog.m_slipChoice = 5;
    EXPECT_EQ(runModal(dialog, [](User& user) { user.click(IDOK); }), IDOK);
    EXPECT_EQ(dialog.m_slipChoice, -1);

    // Cancel is tried first, while the members still hold no choice. Enter on a choice must not
    // close the dialog, or the Cancel after it would come too late.
    for (const int button : {IDCANCEL, IDOK}) {
        runModal(dialog, [&](User& user) {
            user.click(kLowermost);
            user.click(kPassCutToe);
            user.press(Key::Enter);
            user.savePicture();
            user.click(button);
        });
        EXPECT_EQ(dialog.m_slipChoice, button == IDOK ? 2 : -1);
        EXPECT_EQ(dialog.m_bPassPointCutBottom, button == IDOK);
    }
}

}  // namespace
}  // namespace oru::test
