// The dialogs of the pass lines, the not-pass lines and the not-pass strata.

#include <functional>
#include <string_view>
#include <utility>

#include "model/shapes/shape_array.h"
#include "model/shapes/stratum.h"
#include "orucalc/arc_case.h"
#include "orucalc/arc_not_line.h"
#include "orucalc/host_messages.h"
#include "platform/windows/desktop.h"
#include "res/dialogs/search_barriers.h"
#include "res/menus.h"
#include "support/dialog_driver.h"

namespace oru::test {
namespace {

using namespace res::pass_line;
namespace menu = res::line_menu;
using Messages = std::vector<WindowMessage>;
using Points = std::vector<CDPoint>;

// Shows the dialog of one not-pass line with three vertices. In a cell address the column comes
// first: column 1 is x, column 2 is y, and row n holds vertex n - 1 as long as no row is empty.
class LineDialogTest : public DialogTest {
protected:
    const Points three{{1, 10}, {2, 20}, {3, 30}};
    CArcNotLine line;

    LineDialogTest() {
        line.SetName("不通過線1");
        line.polyline = CShape(three);
    }
    // The dialog is modeless, so the call returns at once and a test can alternate between the
    // sheet and the view. The User is made from the template, which lets it serve a later showing
    // as well.
    User open() {
        line.ShowSetDlg();
        return User(kTemplate);
    }
    // Stands for a click in the host's view; the point is already in the coordinates of the line.
    void clickView(CDPoint point) { line.OnLButtonDown(nullptr, nullptr, point); }
    const Points& points() const { return line.polyline.points(); }
};

TEST_F(LineDialogTest, ClicksFillTheActiveRowAndOkClosesTheGaps) {
    User user = open();
    EXPECT_EQ(user.caption(), "不通過線");
    EXPECT_EQ(user.text(kNameLabel), "不通過線名");
    // The capture point is the active row counted from 0. With three vertices it is 3, the first
    // empty row, and each click in the view fills it and moves on.
    EXPECT_EQ(line.capturePoint(), 3);
    clickView({4, 40});
    EXPECT_EQ(line.capturePoint(), 4);
    user.savePicture();

    user.clickCell(kPoints, {1, 2});
    // A mere move already shifts the vertex of the active row; the click then fixes it.
    line.OnMouseMove(nullptr, nullptr, {2, 22});
    EXPECT_EQ(points()[1], CDPoint(2, 22));
    clickView({2, 25});
    // Rows 5 and 6 stay empty, yet the vertex of row 7 is at once the fifth of the line.
    user.clickCell(kPoints, {1, 7});
    clickView({7, 70});
    EXPECT_EQ(user.cellText(kPoints, {2, 7}), "70.000");
    EXPECT_EQ(points().size(), 5U);

    user.enterInCell(kPoints, {1, 1}, "0.5");
    // OK drops a row with only one coordinate, so this 5 leaves no vertex behind.
    user.enterInCell(kPoints, {1, 5}, "5");  // without its y
    user.type(kName, "岩盤");
    user.click(IDOK);
    EXPECT_EQ(points(), (Points{{0.5, 10}, {2, 25}, {3, 30}, {4, 40}, {7, 70}}));
    EXPECT_EQ(line.GetName(), "岩盤");
    // Redraws are left out of the comparison; only the closing and the changed settings have to be
    // reported, in this order.
    std::erase(host.received, kRedrawMessage);
    EXPECT_EQ(host.received, (Messages{kSettingDialogClosedMessage, kSettingsChangedMessage}));
}

TEST_F(LineDialogTest, CancelRestoresThePointsAndTheNextShowingTheName) {
    User user = open();
    clickView({4, 40});
    user.type(kName, "other");
    user.click(IDCANCEL);
    EXPECT_EQ(points(), three);
    EXPECT_EQ(host.received.back(), kSettingDialogClosedMessage);

    // Row 4 is empty again: the sheet is filled from the restored line and not from what was last
    // typed.
    open();
    EXPECT_EQ(user.text(kName), "不通過線1");
    EXPECT_EQ(user.cellText(kPoints, {1, 4}), "");
}

TEST_F(LineDialogTest, RowsAreInsertedDeletedAndCutInTheLineToo) {
    User user = open();
    // The selection touches rows 2 and 3, so two empty rows go in above the old row 2, which
    // becomes row 4. The line gets two vertices at the origin for them.
    user.selectCells(kPoints, {{1, 2}, {2, 3}});
    ASSERT_TRUE(user.chooseFromMenu(kPoints, menu::kInsert));
    EXPECT_EQ(points(), (Points{{1, 10}, {}, {}, {2, 20}, {3, 30}}));
    EXPECT_EQ(user.cellText(kPoints, {1, 4}), "2.000");
    EXPECT_EQ(line.capturePoint(), 1);

    // The key and the menu command do the same; each removes one of the two empty rows.
    user.press(Key::Delete);
    user.chooseFromMenu(kPoints, menu::kDelete);
    EXPECT_EQ(points(), three);

    // Only the y cells are selected. The clipboard gets just these, but the whole rows leave the
    // line.
    user.selectCells(kPoints, {{2, 1}, {2, 2}});
    user.chooseFromMenu(kPoints, menu::kCut);
    EXPECT_EQ(clipboardText(), "10.000\n20.000\n");
    EXPECT_EQ(points(), (Points{{3, 30}}));

    // The inserted row stays empty, so OK does not turn it into a vertex.
    user.press(Key::Insert);
    user.click(IDOK);
    EXPECT_EQ(points(), (Points{{3, 30}}));
}

TEST_F(LineDialogTest, APasteIsAnnouncedAndReachesTheLineAtOk) {
    User user = open();
    user.selectCells(kPoints, {{1, 1}, {2, 2}});
    user.chooseFromMenu(kPoints, menu::kCopy);
    user.clickCell(kPoints, {1, 4});
    host.received.clear();
    user.press(Key::Paste);
    EXPECT_EQ(host.received, (Messages{{1060, 0, 0}, {1060, 1, 0}}));
    // Unlike a click or an inserted row, pasted cells do not reach the line until OK reads the
    // sheet.
    EXPECT_EQ(points(), three);
    user.click(IDOK);
    EXPECT_EQ(points(), (Points{{1, 10}, {2, 20}, {3, 30}, {1, 10}, {2, 20}}));
}

TEST_F(LineDialogTest, ALongLineLosesNoVertex) {
    // Adds 247 vertices to the three, and the two clicks make 252. The sheet has to grow beyond
    // the rows it needed on opening.
    for (int i = 3; i < 250; ++i) line.polyline.Add(i + 1, 0);
    User user = open();
    clickView({300, 1});
    clickView({301, 2});
    user.click(IDOK);
    ASSERT_EQ(points().size(), 252U);
    EXPECT_EQ(points().back(), CDPoint(301, 2));
}

TEST_F(LineDialogTest, ATooLongNameKeepsTheDialogOpenAndWritesNothing) {
    line.SetName("とても長い不通過線");  // 18 bytes
    User user = open();
    // A valid entry beside the bad name shows that the name is checked before anything is written
    // to the line.
    user.enterInCell(kPoints, {1, 1}, "9");
    user.click(IDOK);
    EXPECT_TRUE(user.isOpen());
    EXPECT_EQ(messages.shown.size(), 1U);
    EXPECT_EQ(points(), three);
}

// 1e309 reads as no finite number. Each way of leaving the cell commits it.
TEST_F(LineDialogTest, ARefusedCellKeepsItsEntryMarkedAndOkWaitsForAGoodOne) {
    const COLORREF refusedGround = RGB(255, 214, 214);
    // Each way of leaving is tried in a new dialog, since all of them have to commit the entry and
    // mark it in the same way.
    const std::pair<const char*, std::function<void(User&)>> leavings[] = {
        {"Enter", [](User& user) { user.press(Key::Enter); }},
        {"Tab", [](User& user) { user.press(Key::Tab); }},
        {"a click on another cell",
         [](User& user) {
             user.clickCell(kPoints, {2, 3});
         }},
        {"OK", [](User& user) { user.click(IDOK); }},
    };
    for (const auto& [leaving, leave] : leavings) {
        User user = open();
        user.typeInCell(kPoints, {1, 1}, "1e309");
        leave(user);
        EXPECT_EQ(user.cellText(kPoints, {1, 1}), "1e309") << leaving;
        EXPECT_EQ(user.cellColour(kPoints, {1, 1}), refusedGround) << leaving;
        EXPECT_EQ(user.cellComplaint(kPoints, {1, 1}), "数値を入力してください。") << leaving;
        // The mark belongs to the cell and not to its row, so the y beside it stays white.
        EXPECT_EQ(user.cellColour(kPoints, {2, 1}), kWhite) << leaving;
        // Compared as a string_view, because == on two char pointers would compare addresses.
        if (leaving == std::string_view("OK")) user.savePicture("-refused-cell");

        // OK is refused for as long as the bad entry stands, and a good entry in the same cell
        // lifts the refusal.
        user.click(IDOK);
        EXPECT_TRUE(user.isOpen()) << leaving;
        EXPECT_EQ(points(), three) << leaving;

        user.enterInCell(kPoints, {1, 1}, "2");
        EXPECT_EQ(user.cellColour(kPoints, {1, 1}), kWhite) << leaving;
        EXPECT_EQ(user.cellComplaint(kPoints, {1, 1}), "") << leaving;
        user.click(IDOK);
        EXPECT_FALSE(user.isOpen()) << leaving;
        EXPECT_EQ(points(), (Points{{2, 10}, {2, 20}, {3, 30}})) << leaving;
        // The OK above has written the 2 into the line, so the next way of leaving needs the
        // original vertices back.
        line.polyline = CShape(three);
    }
}

TEST_F(LineDialogTest, CancelForgetsARefusedCellAndCodeThatRewritesItClearsTheMark) {
    User user = open();
    user.enterInCell(kPoints, {2, 1}, "1e309");
    user.click(IDCANCEL);
    EXPECT_FALSE(user.isOpen());
    EXPECT_EQ(points(), three);

    // The sheet is filled anew from the line, so neither the refused text nor its mark outlives
    // the cancelled showing.
    open();
    EXPECT_EQ(user.cellText(kPoints, {2, 1}), "10.000");
    EXPECT_EQ(user.cellComplaint(kPoints, {2, 1}), "");
    user.enterInCell(kPoints, {1, 2}, "-1e309");  // and on to (2, 2), in the same row
    // Row 2 is still active, so the click overwrites both of its cells. The refused entry is gone
    // with its mark, and OK has nothing left to wait for.
    clickView({5, 50});
    EXPECT_EQ(user.cellText(kPoints, {1, 2}), "5.000");
    EXPECT_EQ(user.cellComplaint(kPoints, {1, 2}), "");
    user.click(IDOK);
    EXPECT_FALSE(user.isOpen());
    EXPECT_EQ(points(), (Points{{1, 10}, {5, 50}, {3, 30}}));
}

TEST_F(LineDialogTest, ARefusedEntryMovesWithItsRowAndGoesWithIt) {
    User user = open();
    user.enterInCell(kPoints, {1, 3}, "1e309");
    user.clickCell(kPoints, {1, 1});
    // The new row pushes the refused entry from row 3 to row 4. Text and mark have to move
    // together, or the complaint would point at a good cell.
    user.press(Key::Insert);
    EXPECT_EQ(user.cellText(kPoints, {1, 4}), "1e309");
    EXPECT_EQ(user.cellComplaint(kPoints, {1, 4}), "数値を入力してください。");
    EXPECT_EQ(user.cellComplaint(kPoints, {1, 3}), "");
    user.press(Key::Delete);
    EXPECT_EQ(user.cellText(kPoints, {1, 3}), "1e309");
    EXPECT_EQ(user.cellText(kPoints, {1, 2}), "2.000");

    // Deleting the row that holds the refused entry removes the obstacle as well, and OK closes
    // with the two vertices that remain.
    user.clickCell(kPoints, {2, 3});
    user.press(Key::Delete);
    EXPECT_EQ(user.cellComplaint(kPoints, {1, 3}), "");
    user.click(IDOK);
    EXPECT_FALSE(user.isOpen());
    EXPECT_EQ(points(), (Points{{1, 10}, {2, 20}}));
}

TEST_F(DialogTest, NotPassStrataAreSwitchedOnlyByOk) {
    using namespace res::not_pass_strata;
    const struct {
        const char* name;
        COLORREF colour;
    } soils[] = {
        {"盛土", RGB(230, 200, 140)}, {"粘性土", RGB(150, 190, 220)}, {"基盤岩", RGB(160, 160, 160)}};
    CShapeArray strata;
    for (const auto& [name, colour] : soils) {
        CStratumProp& soil = strata.Add(std::make_unique<CSpStratum>())->prop();
        soil.name = name;
        soil.colour = colour;
    }
    CArcCase arcCase;
    // The first stratum starts switched on, so clicking rows 1 and 3 should turn the pair (true,
    // false) into (false, true), but only through OK.
    arcCase.SetActive(SettingType::NotPassStratum, 0, true);
    // Queues the script, shows the dialog and returns the switches of the first and the last
    // stratum as the case then holds them.
    const auto swapFirstForLast = [&](DialogResult button) {
        inNextModal([&](User& user) {
            EXPECT_EQ(user.cellText(kStrata, {kNameColumn, 2}), "粘性土");
            EXPECT_EQ(user.cellColour(kStrata, {kColourColumn, 2}), soils[1].colour);
            user.clickCell(kStrata, {kSwitchColumn, 1});
            user.clickCell(kStrata, {kSwitchColumn, 3});
            user.savePicture();
            user.click(button);
        });
        host.received.clear();
        EXPECT_EQ(CArcSet::SetNotpassStratum(&arcCase, &strata), button);
        return std::pair(arcCase.IsActive(SettingType::NotPassStratum, 0),
                         arcCase.IsActive(SettingType::NotPassStratum, 2));
    };

    // Cancel goes first: it leaves the case as it was, so the OK after it starts from the same
    // switches.
    EXPECT_EQ(swapFirstForLast(IDCANCEL), std::pair(true, false));
    EXPECT_EQ(host.received, (Messages{{1050, 1, 0}}));
    EXPECT_EQ(swapFirstForLast(IDOK), std::pair(false, true));
    // The first message is sent on either button; the other two follow only when OK has changed
    // the case.
    EXPECT_EQ(host.received, (Messages{{1050, 1, 0}, {1059, 1, 0}, {1046, 0, 0}}));
}

}  // namespace
}  // namespace oru::test
