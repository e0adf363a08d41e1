/*
 * Works the modeless search dialogs as a user would, with typed cells, clicks in the drawing view
 * and nested dialogs, and checks the setting behind them. The list opens a setting's dialog and
 * passes view clicks on to whichever dialog is taking them. Centres, points and vertices change in
 * the setting while the user edits, and Cancel has to take them back; the search range is written
 * by OK. The host records what it is told and may close the dialog in the middle of a message.
 * Sheet cells are addressed as {column, row}.
 */
#include "orucalc/search_dialogs.h"

#include "orucalc/repeat_list.h"
#include "platform/windows/desktop.h"
#include "support/dialog_driver.h"

namespace oru::test {
namespace {

using namespace res::search_setting;
namespace polygon = res::area_polygon;
namespace tracking = res::tracking;
using Messages = std::vector<WindowMessage>;
using Points = std::vector<CDPoint>;

// Both ends count as nodes, so 0 to 10 in steps of 1 gives 11.
constexpr GridAxis kAxis{0, 10, 1};

class SearchDialogTest : public DialogTest {
protected:
    CRepeatList list;

    /// Adds a setting with 11 × 11 centres, its dialog still closed.
    template <class Setting>
    Setting& add() {
        auto* setting = new Setting;
        // The list holds the pointer to the setting, so the returned reference stays valid when
        // further settings are added.
        list.GetRepeatArray(SettingType::Search)->push_back(setting);
        setting->centres.x = setting->centres.y = kAxis;
        // Called after the axes are set, since the flags of the nodes depend on where the nodes
        // lie.
        setting->set_flag_by_poly();
        return *setting;
    }
    // The returned User finds its dialog by template. A test can therefore open the same kind of
    // dialog again, ignore this result and go on with the User it already has.
    User open(int templateId, int index = 0) {
        list.ShowSetDlg(SettingType::Search, index);
        return User(templateId);
    }
    User openPolygon(User& owner) {
        // The polygon button is disabled until the restriction is checked. The box is clicked only
        // if it is clear, because a second click would switch the restriction off again.
        if (!owner.isChecked(kRestrict)) owner.click(kRestrict);
        owner.click(kPolygon);
        return User(polygon::kTemplate);
    }
    void clickView(const Points& points) {
        for (const CDPoint& point : points) list.OnLButtonDown(nullptr, nullptr, point);
    }
    /// What the host has been told, without the requests to redraw.
    Messages news() {
        // Taking the messages also empties the record, so each call reports what has arrived since
        // the previous one.
        Messages received = std::exchange(host.received, {});
        std::erase(received, kRedrawMessage);
        return received;
    }

    // The host hears first that the dialog has closed and then that settings have changed. After
    // Cancel it gets the first message alone.
    const Messages accepted{{1035, 0, 0}, {1059, 1, 0}};
    const Messages cancelled{{1035, 0, 0}};
};

TEST_F(SearchDialogTest, ADraggedGridAndATypedRangeReachTheSetting) {
    auto& setting = add<CArcSetRadius>();
    User user = open(kRadiusTemplate);
    // Showing the dialog asks for one redraw. This is the message that news() drops, written out
    // here so that its numbers are checked as well.
    EXPECT_EQ(host.received, (Messages{{0x111, 1039, 0}}));
    EXPECT_FALSE(user.isEnabled(kPolygon));

    // Two clicks span the grid. The corners are sorted per axis and rounded to the four decimals
    // of the sheet, so 30.00001 becomes 30 and 18.00002 becomes 18.
    clickView({{30.00001, 12}, {20, 18.00002}});  // the second corner lies to the left
    EXPECT_EQ(setting.centres.x, (GridAxis{20, 30, 1}));
    EXPECT_EQ(setting.centres.y, (GridAxis{12, 18, 1}));
    EXPECT_EQ(user.cellText(kCentres, {1, 1}), "20.0000");

    host.received.clear();
    user.enterInCell(kCentres, {3, 1}, "2.5");
    // The grid follows a typed pitch at once: 20 to 30 in steps of 2.5 has 10 / 2.5 + 1 = 5
    // columns.
    EXPECT_EQ(setting.centres.columns(), 5);
    EXPECT_EQ(host.received.back(), kRedrawMessage);

    user.enterInCell(kRange, {1, 1}, "15");
    user.enterInCell(kRange, {2, 1}, "25");
    user.typeInCell(kRange, {3, 1}, "0.5");  // still in its editor
    // Unlike the centres, the range is still untouched, even by the two entries already finished.
    // OK has to close the cell editor first and then store all three values.
    EXPECT_EQ(setting.range, SteppedRange{});
    user.savePicture();
    user.click(IDOK);
    EXPECT_EQ(setting.range, (SteppedRange{15, 25, 0.5}));
    EXPECT_FALSE(user.isOpen());
    EXPECT_EQ(news(), accepted);
}

// While the user types, the corners are kept as they stand, even with the start beyond the end.
// Sorting them at once would move values under the user's hands.
TEST_F(SearchDialogTest, TypedCornersAreOrderedOnlyByOkWhichEnterPressesOnlyOnTheButton) {
    auto& setting = add<CArcSetDepth>();
    setting.range = {2, 8, 1};
    User user = open(kDepthTemplate);
    user.savePicture();
    user.enterInCell(kCentres, {1, 1}, "14");
    // An emptied grid cell counts as 0, so the end of the y axis drops from 10 to 0.
    user.enterInCell(kCentres, {2, 2}, "");
    EXPECT_EQ(setting.centres.x, (GridAxis{14, 10, 1}));
    EXPECT_EQ(setting.centres.y, (GridAxis{0, 0, 1}));
    user.enterInCell(kRange, {1, 1}, "9");
    // With the focus in a sheet, Enter finishes the cell and must not press OK.
    user.press(Key::Enter);
    EXPECT_TRUE(user.isOpen());

    user.focus(IDOK);
    user.press(Key::Enter);
    EXPECT_EQ(setting.centres.x, (GridAxis{10, 14, 1}));
    EXPECT_EQ(setting.centres.columns(), 5);
    // The typed 9 to 8 is sorted by OK in the same way as the corners.
    EXPECT_EQ(setting.range, (SteppedRange{8, 9, 1}));
    EXPECT_EQ(news(), accepted);
}

// A pitch of zero or less is accepted by OK and stored. The grid then has neither columns nor
// rows, so code that walks the nodes finds none, and IsSettingNormal() gives the reason. A usable
// pitch brings the nodes back: 0, 5 and 10 make 3 columns beside 11 rows.
TEST_F(SearchDialogTest, AGridThatItsCheckRefusesHasNoNodesAfterOk) {
    auto& setting = add<CArcSetRadius>();
    for (const char* pitch : {"-2", "0"}) {
        User user = open(kRadiusTemplate);
        user.enterInCell(kCentres, {3, 1}, pitch);
        user.click(IDOK);
        EXPECT_EQ(setting.centres.IsSettingNormal(), SettingCheck::GridPitch) << pitch;
        EXPECT_EQ(setting.centres.columns() + setting.centres.rows(), 0) << pitch;
    }
    User user = open(kRadiusTemplate);
    user.enterInCell(kCentres, {3, 1}, "5");
    user.click(IDOK);
    EXPECT_EQ(setting.centres.columns() * setting.centres.rows(), 3 * 11);
}

// Cancel restores the axes and recounts the nodes, and it drops the range entry, but the
// restriction to the area stays switched on.
TEST_F(SearchDialogTest, CancelRestoresTheGridButKeepsTheAreaSwitch) {
    auto& setting = add<CArcSetRadius>();
    User user = open(kRadiusTemplate);
    user.click(kRestrict);
    user.enterInCell(kCentres, {2, 1}, "4");
    EXPECT_EQ(setting.centres.columns(), 5) << "without a polygon the count must still follow";
    user.enterInCell(kRange, {1, 1}, "7");
    // Half a rectangle is left pending when the dialog is cancelled. If it survived, (3, 3) would
    // pair with the first click of the next showing.
    clickView({{3, 3}});
    user.press(Key::Escape);

    EXPECT_EQ(setting.centres.x, kAxis);
    EXPECT_EQ(setting.centres.y, kAxis);
    EXPECT_EQ(setting.centres.columns(), 11);
    EXPECT_EQ(setting.range, SteppedRange{});
    EXPECT_TRUE(setting.restrictsToArea);
    EXPECT_EQ(news(), cancelled);

    open(kRadiusTemplate);
    EXPECT_EQ(user.cellText(kRange, {1, 1}), "0.0000");
    clickView({{1, 2}, {5, 6}});  // the click before Cancel is forgotten
    EXPECT_EQ(setting.centres.x, (GridAxis{1, 5, 1}));
}

TEST_F(SearchDialogTest, ClosingCancelsAnOpenDialogButUndoesNothingThatWasAccepted) {
    auto& setting = add<CArcSetRadius>();
    User user = open(kRadiusTemplate);
    clickView({{1, 2}, {5, 6}});
    user.click(IDOK);
    // No dialog is open here, so neither this click nor CloseSetDlg() may change the setting or
    // send a message.
    clickView({{7, 7}});
    list.CloseSetDlg();
    EXPECT_EQ(setting.centres.x, (GridAxis{1, 5, 1}));
    EXPECT_EQ(news(), accepted);

    User again = open(kRadiusTemplate);
    clickView({{2, 2}, {3, 3}});
    User area = openPolygon(again);
    clickView({{0, 0}});
    // With the polygon dialog open on top, closing cancels both levels: the clicked rectangle and
    // the new vertex are undone, and the host is told just once.
    list.CloseSetDlg();
    EXPECT_EQ(setting.centres.x, (GridAxis{1, 5, 1}));
    EXPECT_EQ(setting.area.GetSize(), 0);
    EXPECT_FALSE(setting.enteringArea || again.isOpen() || area.isOpen());
    EXPECT_EQ(news(), cancelled);
}

// The host closes the dialog from inside the message that the dialog is sending. After each send,
// the code must therefore not rely on the dialog still existing, yet it must finish telling the
// host.
TEST_F(SearchDialogTest, TheHostMayDeleteTheDialogInAnswerToAMessage) {
    add<CArcSetRadius>();
    std::optional<WindowMessage> cue;
    host.onMessage = [&](const WindowMessage& message) {
        if (message != cue) return;
        // Cleared before closing, because CloseSetDlg() sends messages itself and would otherwise
        // come back in here.
        cue.reset();
        list.CloseSetDlg();
    };

    User user = open(kRadiusTemplate);
    cue = kSettingDialogClosedMessage;
    user.click(IDOK);
    // The dialog is closed during the first of the two messages, and the second must still arrive.
    EXPECT_EQ(news(), accepted);

    user = open(kRadiusTemplate);
    user.clickCell(kCentres, {1, 1});
    cue = kRedrawMessage;
    user.press(Key::Right);
    EXPECT_EQ(news(), cancelled);

    user = open(kRadiusTemplate);
    User area = openPolygon(user);
    cue = kRedrawMessage;
    // Here the redraw is requested by the polygon dialog, and the host's answer takes away its
    // owner along with it.
    area.click(IDOK);
    EXPECT_EQ(news(), cancelled);

    user = open(kRadiusTemplate);
    cue = kSettingsChangedMessage;
    // Queued in advance, since the tracking dialog is modal and runs inside the click.
    inNextModal([](User& modal) { modal.click(IDOK); });
    user.click(kTracking);
    EXPECT_EQ(news(), (Messages{kSettingsChangedMessage, kSettingDialogClosedMessage}));
    EXPECT_FALSE(user.isOpen());
    // The handler refers to the local cue, while the host belongs to the fixture and outlives this
    // body.
    host.onMessage = {};
}

// Written without the fixture, so no host with windows is set up and the factory has to return
// null.
TEST(SearchDialogs, NoneOpensInAHostWithoutWindows) {
    CArcSetPass1 setting;
    EXPECT_EQ(createPassPointDialog(setting), nullptr);
}

// Pass points

TEST_F(SearchDialogTest, ClicksGoToThePassPointOrTheGridByTheSheetClickedLast) {
    auto& setting = add<CArcSetPass1>();
    auto& other = add<CArcSetPass1>();
    User user = open(kPassPointTemplate);
    user.clickCell(kPassPoint, {1, 1});
    // Each click replaces the pass point and the last one wins. The grid stays as it is, although
    // two clicks would otherwise span a rectangle.
    clickView({{1, 1}, {2, 2}, {20.123456, -3}});
    EXPECT_EQ(setting.passPoint.x, 20.123456);
    EXPECT_EQ(setting.centres.x, kAxis);
    user.enterInCell(kPassPoint, {1, 2}, "-4");
    user.savePicture();
    user.click(IDOK);
    // While the dialog is open, the point keeps the full precision of the click. OK takes the
    // value from the sheet, which rounds 20.123456 to 20.1235.
    EXPECT_EQ(setting.passPoint, CDPoint(20.1235, -4));
    EXPECT_EQ(news(), accepted);

    User next = open(kPassPointTemplate, 1);
    // No sheet has been clicked in this showing yet, and the click goes to the pass point.
    clickView({{8, 9}});
    EXPECT_EQ(other.passPoint, CDPoint(8, 9));
    next.clickCell(kCentres, {1, 1});
    clickView({{1, 2}, {5, 6}});
    EXPECT_EQ(other.centres.y, (GridAxis{2, 6, 1}));
    next.click(IDCANCEL);
    EXPECT_EQ(other.passPoint, CDPoint(0, 0));
    EXPECT_EQ(other.centres.y, kAxis);
}

TEST_F(SearchDialogTest, TwoPassPointsAreLiveAndTheirRangeIsStoredAsTyped) {
    auto& setting = add<CArcSetPass2>();
    setting.range = {15, 30, 0.5};
    User user = open(kTwoPointsTemplate);
    // The clicks fill the first and the second point in turn, without a sheet being chosen first.
    clickView({{45, 10}, {20, 0}});
    user.enterInCell(kTwoPoints, {2, 1}, "19");
    EXPECT_EQ((Points{setting.firstPoint, setting.secondPoint}), (Points{{45, 10}, {19, 0}}));
    user.savePicture();
    user.enterInCell(kRange, {1, 1}, "40");
    user.enterInCell(kRange, {2, 1}, "20");
    user.click(IDOK);
    // This range is not sorted: 40 to 20 is stored just as it was typed, unlike the ranges of the
    // radius and depth settings.
    EXPECT_EQ(setting.range, (SteppedRange{40, 20, 0.5}));
    EXPECT_EQ(news(), accepted);

    open(kTwoPointsTemplate);
    clickView({{1, 1}, {2, 2}});
    // The close box works as Cancel, so both points return to their last accepted values.
    user.clickCloseBox();
    EXPECT_EQ((Points{setting.firstPoint, setting.secondPoint}), (Points{{45, 10}, {19, 0}}));
    EXPECT_EQ(news(), cancelled);
}

TEST_F(SearchDialogTest, APassSegmentTakesTheClicksUntilTheNextShowing) {
    auto& setting = add<CArcSetPass3>();
    User user = open(kSegmentTemplate);
    EXPECT_EQ(user.text(kRadiusPitch), "");
    // Clicking the segment sheet has to discard this corner, or it would be taken as the first end
    // of the segment.
    clickView({{0, 0}});  // half a rectangle, abandoned
    user.clickCell(kSegment, {1, 1});
    clickView({{42, 8}, {50, 7}});
    user.type(kRadiusPitch, "0.25");
    user.savePicture();
    user.click(IDOK);
    EXPECT_EQ((Points{setting.firstEnd, setting.secondEnd}), (Points{{42, 8}, {50, 7}}));
    EXPECT_EQ(setting.radiusPitch, 0.25);
    EXPECT_EQ(news(), accepted);

    open(kSegmentTemplate);
    // The smallest pitch is 0.0001. The value 0.00004 is positive but still too small, and a
    // refused entry leaves the accepted 0.25 in the setting.
    for (const char* pitch : {"-1", "-2", "0", "0.00004"}) {
        user.type(kRadiusPitch, pitch);
        user.click(IDOK);
        EXPECT_EQ(user.complaint(kRadiusPitch), "0.0001 以上の数値を入力してください。") << pitch;
    }
    user.savePicture("-refused");
    EXPECT_TRUE(user.isOpen());
    EXPECT_EQ(setting.radiusPitch, 0.25);
    // The dialog has been shown anew, so the clicks go to the grid again although the segment had
    // them last time.
    clickView({{1, 2}, {5, 6}});
    EXPECT_EQ(setting.centres.x, (GridAxis{1, 5, 1}));
    user.enterInCell(kSegment, {1, 1}, "43");
    EXPECT_EQ(setting.firstEnd.x, 43);
    user.enter(kRadiusPitch, "2");
    user.click(IDCANCEL);
    EXPECT_EQ(setting.centres.x, kAxis);
    EXPECT_EQ(setting.firstEnd.x, 42);
    EXPECT_EQ(setting.radiusPitch, 0.25);
}

// The area polygon

TEST_F(SearchDialogTest, AClickedPolygonFitsAndRestrictsTheGrid) {
    auto& setting = add<CArcSetRadius>();
    User owner = open(kRadiusTemplate);
    // This entry exists only in the owner's sheet. When the polygon's OK refreshes the grid cells,
    // it must not reload the range and lose the 30.
    owner.enterInCell(kRange, {2, 1}, "30");
    User user = openPolygon(owner);
    EXPECT_TRUE(list.IsInputPolyNow());
    const Points triangle{{2.5, -1.5}, {7.5, -1.5}, {2.5, 4.2}};
    clickView(triangle);
    EXPECT_EQ(setting.area.points(), triangle);
    // Vertices are stored with each click, but the grid is not fitted before OK.
    EXPECT_EQ(setting.centres.x, kAxis);
    user.savePicture();
    user.click(IDOK);

    EXPECT_FALSE(list.IsInputPolyNow());
    // The fit moves each end to a node of the old lattice beyond the polygon. From start 0 and
    // pitch 1, the x limits 2.5 and 7.5 give 0 - (trunc(-2.5) + 1) = 1 and trunc(7.5) + 1 = 8; the
    // y limits -1.5 and 4.2 give -2 and 5.
    EXPECT_EQ(setting.centres.x, (GridAxis{1, 8, 1}));
    EXPECT_EQ(setting.centres.y, (GridAxis{-2, 5, 1}));
    EXPECT_TRUE(setting.centres.GetFlag(2, 2));   // (3, 0)
    EXPECT_FALSE(setting.centres.GetFlag(6, 5));  // (7, 3)
    EXPECT_EQ(owner.cellText(kCentres, {2, 1}), "8.0000");
    EXPECT_EQ(owner.cellText(kRange, {2, 1}), "30.0000");
    EXPECT_EQ(news(), Messages{});

    openPolygon(owner);
    // Choosing the row of an existing vertex makes the next click replace that vertex instead of
    // adding one.
    user.clickCell(polygon::kVertices, {1, 2});
    clickView({{9, 9}});
    EXPECT_EQ(setting.area.GetAt(1), CDPoint(9, 9));
    user.click(IDCANCEL);
    EXPECT_EQ(setting.area.points(), triangle);

    openPolygon(owner);
    // Row 8 lies beyond the three vertices. The click must fill row 4, the first free one, so that
    // the polygon gets no gap.
    user.clickCell(polygon::kVertices, {1, 8});
    clickView({{1, 1}});
    EXPECT_EQ(user.cellText(polygon::kVertices, {1, 4}), "1.0000");
    owner.click(IDOK);
    EXPECT_EQ(setting.area.GetSize(), 4);
    EXPECT_FALSE(user.isOpen() || list.IsInputPolyNow());
}

// Without a start there is no lattice, so the limits -3.7 and 12.2 are widened to the whole
// numbers -4 and 13. With pitch 0, both ends fall on the start. The normal case from 1 in steps of
// 2 gives 1 - 2 × (trunc(4.7 / 2) + 1) = -5 and 1 + 2 × (trunc(11.2 / 2) + 1) = 13. No vertices
// means no change.
TEST_F(SearchDialogTest, ThePolygonFitCopesWithoutAStartAPitchOrVertices) {
    const Points triangle{{-3.7, 0}, {12.2, 0}, {0, 5}};
    const struct {
        GridAxis before;
        Points area;
        GridAxis after;
    } cases[] = {
        {{kUndefined, 0, 2}, triangle, {-4, 13, 2}},
        {{1, 9, 0}, triangle, {1, 1, 0}},
        {{1, 9, 2}, triangle, {-5, 13, 2}},
        {{1, 9, 2}, {}, {1, 9, 2}},
    };
    for (const auto& [before, area, after] : cases) {
        CArcSetRadius setting;
        setting.centres.x = before;
        setting.area = CPolygon(area);
        CRepertAreaPolygonDlg dialog;
        // The dialog is given no owner here, so its OK must also work without an owner's sheet to
        // refresh.
        dialog.SetData(&setting, nullptr);
        dialog.show();
        User(dialog).click(IDOK);
        EXPECT_EQ(setting.centres.x, after);
    }
}

TEST_F(SearchDialogTest, AVertexRowWithAMissingCoordinateIsLeftOutAlone) {
    auto& setting = add<CArcSetRadius>();
    // Both texts count as a missing coordinate. The vertex then drops out of the polygon, and the
    // others keep their order.
    for (const char* y2 : {"", "-1e33"}) {
        setting.area = CPolygon({{1, 1}, {8, 1}, {8, 8}, {1, 8}});
        setting.centres.x = setting.centres.y = kAxis;
        User owner = open(kRadiusTemplate);
        User user = openPolygon(owner);
        user.enterInCell(polygon::kVertices, {2, 2}, y2);
        user.click(IDOK);
        EXPECT_EQ(setting.area.points(), (Points{{1, 1}, {8, 8}, {1, 8}})) << y2;
        // Around 1 to 8 on the lattice 0, 1 ...: 0 - 1 × (trunc(-1) + 1) = 0 and 0 + 1 × (trunc(8) + 1) = 9.
        EXPECT_EQ(setting.centres.x, (GridAxis{0, 9, 1})) << y2;
        EXPECT_EQ(setting.centres.y, (GridAxis{0, 9, 1})) << y2;

        user = openPolygon(owner);
        // The sheet now starts with (1, 1), (8, 8) and (1, 8). Clearing one x takes the first
        // vertex out at once, and Cancel brings it back.
        user.enterInCell(polygon::kVertices, {1, 1}, "");
        EXPECT_EQ(setting.area.points(), (Points{{8, 8}, {1, 8}})) << y2;
        user.click(IDCANCEL);
        EXPECT_EQ(setting.area.GetSize(), 3) << y2;
        owner.click(IDCANCEL);
    }
}

// The owner's OK takes the polygon as it stands; it must not pass over an entry that the polygon refuses.
TEST_F(SearchDialogTest, TheOwnersOkWaitsForAGoodEntryInThePolygon) {
    auto& setting = add<CArcSetRadius>();
    const Points square{{1, 1}, {8, 1}, {8, 8}, {1, 8}};
    // The bad entry is tried both after Enter has finished the cell and while its editor is still
    // open, because the owner's OK meets it in a different state each time.
    for (const bool left : {true, false}) {
        setting.area = CPolygon(square);
        User owner = open(kRadiusTemplate);
        User user = openPolygon(owner);
        // The text looks like a number but exceeds the range of a double, so it is refused like
        // any other entry that is not a number.
        user.typeInCell(polygon::kVertices, {2, 2}, "1e309");
        if (left) user.press(Key::Enter);
        owner.click(IDOK);
        EXPECT_TRUE(owner.isOpen() && user.isOpen()) << left;
        EXPECT_EQ(user.cellComplaint(polygon::kVertices, {2, 2}), "数値を入力してください。") << left;
        EXPECT_EQ(setting.area.points(), square) << left;

        user.enterInCell(polygon::kVertices, {2, 2}, "2");
        owner.click(IDOK);
        EXPECT_FALSE(owner.isOpen() || user.isOpen()) << left;
        EXPECT_EQ(setting.area.points(), (Points{{1, 1}, {8, 2}, {8, 8}, {1, 8}})) << left;
    }
}

TEST_F(SearchDialogTest, EveryEditOfThePolygonsSheetIsLive) {
    auto& setting = add<CArcSetRadius>();
    User owner = open(kRadiusTemplate);
    User user = openPolygon(owner);
    CString rows;
    // Vertex i is (i, i % 7), so after a deletion the value at an index shows whether the rows
    // below have moved up.
    for (int i = 0; i < 150; ++i) rows += format("%d\t%d\n", i, i % 7);
    putOnClipboard(rows);
    user.click(polygon::kPaste);
    EXPECT_EQ(setting.area.GetSize(), 150);

    user.enterInCell(polygon::kVertices, {2, 1}, "-1");
    EXPECT_EQ(setting.area.GetAt(0), CDPoint(0, -1));
    user.selectCells(polygon::kVertices, {{1, 3}, {2, 3}});
    user.click(polygon::kCopy);
    EXPECT_EQ(clipboardText(), "2.0000\t2.0000\n");

    // The copy button has taken the focus, and Delete acts on the selected cells only when the
    // sheet has it.
    user.focus(polygon::kVertices);
    host.received.clear();
    user.press(Key::Delete);
    ASSERT_EQ(setting.area.GetSize(), 149);
    // Deleting a fully selected row removes the vertex instead of blanking it: (2, 2) is gone and
    // (3, 3) has moved to index 2.
    EXPECT_EQ(setting.area.GetAt(2), CDPoint(3, 3));
    EXPECT_EQ(host.received, Messages{kRedrawMessage});

    user.click(polygon::kClear);
    EXPECT_EQ(setting.area.GetSize(), 0);
    EXPECT_EQ(user.cellText(polygon::kVertices, {1, 4}), "");
}

// Secondary tracking

TEST_F(SearchDialogTest, TrackingIsStoredAndReopensAsItWasLeft) {
    auto& setting = add<CArcSetRadius>();
    User owner = open(kRadiusTemplate);
    // Runs the script in the next tracking dialog, confirms it with OK and returns a copy of what
    // was stored. Each call starts from the result of the one before.
    const auto edit = [&](const Script& script) {
        inNextModal([&](User& user) {
            script(user);
            user.click(IDOK);
        });
        owner.click(kTracking);
        return setting.tracking;
    };

    EXPECT_EQ(edit([](User& user) {
                  EXPECT_FALSE(user.isEnabled(tracking::kNoLimit) || user.isEnabled(tracking::kCount));
                  user.click(tracking::kHalfPitch);
                  user.click(tracking::kPerimeter);
                  user.type(tracking::kCount, "3");
                  // Enter in the count field leaves this dialog open, so the OK in edit() is what
                  // stores the value.
                  user.press(Key::Enter);
                  user.savePicture();
              }),
              (SecondaryTracking{true, 3}));
    EXPECT_EQ(news(), Messages{kSettingsChangedMessage});
    EXPECT_EQ(owner.text(kTrackingCaption), "２次追跡：内側にピッチ1/2のメッシュ+外周追跡");
    owner.savePicture("-tracked");

    // Full-width digits, as a Japanese input method produces them, are read as ordinary ones.
    EXPECT_EQ(edit([](User& user) { user.type(tracking::kCount, "１２"); }).perimeterGrids, 12);
    // The stored count carries the switches as well: -1 stands for no limit, and 0 for perimeter
    // tracking switched off.
    EXPECT_EQ(edit([](User& user) { user.click(tracking::kNoLimit); }).perimeterGrids, -1);
    EXPECT_EQ(edit([](User& user) { EXPECT_FALSE(user.isEnabled(tracking::kCount)); }).perimeterGrids, -1);
    EXPECT_EQ(edit([](User& user) { user.click(tracking::kPerimeter); }).perimeterGrids, 0);
}

TEST_F(SearchDialogTest, ARefusedTrackingCountKeepsTheDialogOpenAndWritesNothing) {
    auto& setting = add<CArcSetRadius>();
    setting.tracking = {false, 2};
    User owner = open(kRadiusTemplate);
    inNextModal([](User& user) {
        user.click(tracking::kHalfPitch);
        // The count must be a whole number from 1 that fits the integer type. Empty text, letters,
        // a fraction and a number too large each bring up the message once, hence six in all.
        for (const char* count : {"", "x", "-1", "0", "1.5", "9999999999"}) {
            user.type(tracking::kCount, count);
            user.click(IDOK);
            ASSERT_TRUE(user.isOpen()) << count;
        }
        user.click(IDCANCEL);
    });
    owner.click(kTracking);
    EXPECT_EQ(messages.shown.size(), 6U);
    EXPECT_EQ(messages.lastText(), "1 以上の整数を入力してください。");
    // The half pitch box was checked before the refused entries, and after Cancel this must not
    // have reached the setting either.
    EXPECT_EQ(setting.tracking, (SecondaryTracking{false, 2}));
    EXPECT_EQ(news(), Messages{});
}

}  // namespace
}  // namespace oru::test
