// The settings' side of the mouse input and of their dialogs.

#include <gmock/gmock.h>

#include "model/geometry/view.h"
#include "orucalc/setting_dialog.h"
#include "support/recorders.h"
#include "support/test_search.h"

namespace oru::test {
namespace {

using testing::ElementsAre;

/// What a dialog has been asked to do, and the state that it reports.
struct DialogLog {
    // Entries read like "start 1,2", since %g drops trailing zeros; tests compare the whole list,
    // so an unexpected call fails them too.
    std::vector<CString> calls;
    bool shown = false;
    bool polygonInput = false;
    bool singleClicks = false;
    // Runs before "cancel" is noted, so that a test can close the dialog again from within its own
    // cancelling.
    std::function<void()> onCancel;

    void note(const char* call, const CDPoint& point) {
        calls.push_back(format("%s %g,%g", call, point.x, point.y));
    }
};

// Has both dialog interfaces, so it can serve as either kind. The log must outlive it, as even the
// destructor adds an entry. Cancelling leaves shown set, so a second close that comes during the
// first still finds the dialog reported as open.
class LoggingDialog : public SearchSettingDialog, public LineDialog {
public:
    explicit LoggingDialog(DialogLog& log) : log_(log) {}
    ~LoggingDialog() override { log_.calls.push_back("deleted"); }

    void beginEditing() override { log_.shown = true; }
    bool isEditing() const override { return log_.shown; }
    void cancelEditing() override {
        if (log_.onCancel) log_.onCancel();
        log_.calls.push_back("cancel");
    }
    void SetStartPoint(CDPoint* point) override { log_.note("start", *point); }
    void SetEndPoint(CDPoint* point) override { log_.note("end", *point); }
    bool IsInputPolyNow() const override { return log_.polygonInput; }
    void SetPolyVertex(CDPoint vertex) override { log_.note("vertex", vertex); }
    bool takesSingleClicks() const override { return log_.singleClicks; }
    void SetPoint(CDPoint* point) override { log_.note("point", *point); }

private:
    DialogLog& log_;
};

// Swaps in the logging dialog by overriding createDialog. Dialog has to be the type that the base
// setting's createDialog returns, which for a line is LineDialog.
template <class Setting, class Dialog = SearchSettingDialog>
class Logged : public Setting {
public:
    explicit Logged(DialogLog& log) : log_(log) {}

private:
    std::unique_ptr<Dialog> createDialog() override { return std::make_unique<LoggingDialog>(log_); }

    DialogLog& log_;
};

class SettingInput : public testing::Test {
protected:
    template <class Element>
    Element& add() {
        // Filed under the type that its own WhatKind2 maps to, so that ShowSetDlg finds it at
        // index 0 of that type.
        auto* element = new Element(log);
        list.GetRepeatArray(typeOf(element->WhatKind2()))->push_back(element);
        return *element;
    }
    void click(double x, double y) { list.OnLButtonDown(&dc, &view, {x, y}); }
    void move(double x, double y) { list.OnMouseMove(&dc, &view, {x, y}); }

    // Declared before the list, hence destroyed after it: a dialog that a test leaves open can
    // still note its deletion.
    DialogLog log;
    CRepeatList list;
    RecordingDC dc;
    ViewInf view{&dc, {0, 100, 0, 100}, {100, 100}};
};

TEST_F(SettingInput, ClicksReachOnlyAnOpenDialog) {
    add<Logged<CArcSetRadius>>();
    click(9, 9);
    EXPECT_FALSE(list.ShowSetDlg(SettingType::Search, 1));
    ASSERT_TRUE(list.ShowSetDlg(SettingType::Search, 0));
    click(1, 2);
    click(3, 4);
    log.polygonInput = true;
    click(5, 6);
    log.polygonInput = false;
    // With single clicks each click is a start, so 8,8 does not become an end as 3,4 did.
    log.singleClicks = true;
    click(7, 7);
    click(8, 8);
    log.shown = false;
    click(9, 9);
    EXPECT_THAT(log.calls, ElementsAre("start 1,2", "end 3,4", "vertex 5,6", "start 7,7", "start 8,8"));
}

TEST_F(SettingInput, TheRubberBandErasesItselfAndHasTheShapeOfItsTarget) {
    auto& setting = add<Logged<CArcSetPass3>>();
    list.ShowSetDlg(SettingType::Search, 0);
    move(5, 5);
    EXPECT_TRUE(dc.lines.empty());

    click(10, 10);
    move(20, 30);
    move(40, 50);
    ASSERT_EQ(dc.lines.size(), 4U);
    EXPECT_EQ(dc.lines[2].points, dc.lines[1].points);
    EXPECT_THAT(dc.lines[3].points, ElementsAre(view.LPtoDP(10, 10), view.LPtoDP(40, 50)));
    EXPECT_EQ(dc.lines[3].mode, DrawMode::Invert);
    EXPECT_EQ(dc.drawMode(), DrawMode::Copy);

    setting.enteringCentres = true;
    log.polygonInput = true;
    move(60, 60);
    EXPECT_EQ(setting.rubberBand.end, CDPoint(40, 50));
}

TEST_F(SettingInput, ClosingCancelsOnlyAShownDialog) {
    auto& setting = add<Logged<CArcSetRadius>>();
    list.ShowSetDlg(SettingType::Search, 0);
    // The dialog's own polygonInput is still false, so the list's answer must come from the
    // setting.
    setting.enteringArea = true;
    EXPECT_TRUE(list.IsInputPolyNow());
    log.onCancel = [&] { list.CloseSetDlg(); };  // as a host does when it hears that the dialog has closed
    list.CloseSetDlg();
    EXPECT_THAT(log.calls, ElementsAre("cancel", "deleted"));
    EXPECT_FALSE(setting.enteringArea);
    EXPECT_FALSE(list.isEditing());

    log.calls.clear();
    list.ShowSetDlg(SettingType::Search, 0);
    // onCancel is still set but must not run: with the dialog already hidden, closing goes
    // straight to the deletion.
    log.shown = false;  // ended with OK
    list.CloseSetDlg();
    EXPECT_THAT(log.calls, ElementsAre("deleted"));
}

TEST_F(SettingInput, ALineTakesClicksAndDragsItsCapturedVertex) {
    auto& line = add<Logged<CArcNotLine, LineDialog>>();
    line.polyline = {{0, 0}, {10, 0}};
    list.ShowSetDlg(SettingType::NotPassLine, 0);
    click(1, 2);
    click(3, 4);
    // Index 2 is past the two vertices, so the move to 7,7 changes nothing; index 1 is the last
    // vertex and follows the move to 8,9.
    line.SetCapturePoint(2);
    move(7, 7);
    line.SetCapturePoint(1);
    move(8, 9);
    list.CloseSetDlg();
    EXPECT_THAT(log.calls, ElementsAre("point 1,2", "point 3,4", "cancel", "deleted"));
    EXPECT_THAT(line.polyline.points(), ElementsAre(CDPoint(0, 0), CDPoint(8, 9)));
    EXPECT_EQ(line.capturePoint(), -1);
}

TEST(NotPassStrata, CannotBeChosenWithoutStrata) {
    const RecordedMessages messages;
    CArcCase arcCase;
    CShapeArray none;
    EXPECT_EQ(CArcSet::SetNotpassStratum(&arcCase, &none), IDCANCEL);
    EXPECT_EQ(messages.lastText(), "「地層の認識」を先におこなってください");
}

}  // namespace
}  // namespace oru::test
