/*
 * Runs the result style dialogs through scripted user gestures and compares what they leave
 * behind. Checks inside a script see the open dialog, while checks after it see the key or list
 * given through SetData() and the messages recorded by the host. A colour dialog's answer has to
 * be queued before the gesture that opens it. The grid dialog leaves its key alone on Cancel,
 * whereas the line settings dialog changes its list while open and must then undo that. The colour
 * bar and colour button are painted into a recording device context, without a dialog.
 */
#include <gmock/gmock.h>

#include "orucalc/grid_style_dialog.h"
#include "orucalc/host_messages.h"
#include "orucalc/line_style_dialogs.h"
#include "orucalc/result_key.h"
#include "res/dialogs/result_styles.h"
#include "support/dialog_driver.h"

namespace oru::test {
namespace {

using namespace res::grid_style;
using ::testing::DoubleEq;
using ::testing::ElementsAre;
using ::testing::Pointwise;

constexpr COLORREF kOrange = RGB(255, 128, 0);
constexpr COLORREF kPlum = RGB(120, 0, 120);
constexpr COLORREF kGrey = 0x808080;
// COLORREF keeps red in its lowest byte, so this value is RGB(232, 255, 255) and not a pale
// yellow.
constexpr COLORREF kPaleCyan = 0xFFFFE8;

// The key is declared before the dialog, so it is destroyed after the dialog that was given its
// address.
class GridStyleDialogTest : public DialogTest {
protected:
    DialogResult run(Script script) {
        // Handing over the key before each run lets a test change the key between two runs of the
        // same dialog.
        dialog.SetData(&key);
        return runModal(dialog, std::move(script));
    }

    CRepeateKey key;
    CRepGridStyleDlg dialog;
};

// The level and colour fields are shared by two gradations and show the one of the selected result
// item. The script edits one, switches the item and edits the other, so edits of the first must
// survive the switch although its fields have been refilled by the time OK is clicked.
TEST_F(GridStyleDialogTest, StoresBothGradationsWhateverIsSwitchedMeanwhile) {
    key.SetQuake(LoadingMode::Both);
    dialog.SetSi(1);
    EXPECT_EQ(run([&](User& user) {
                  user.savePicture();
                  EXPECT_FALSE(user.isEnabled(kPrInterval));
                  user.enter(kFsInterval, "0.05");
                  user.enter(kMiddleLevel, "1.2");
                  user.enter(kLastLevel, "1.6");
                  // The answer is queued first because the colour dialog is modal and runs inside
                  // the click.
                  inNextColourDialog(kOrange);
                  user.click(kFirstColour);
                  EXPECT_EQ(user.pixel(kColourBar, {10, 0}), kOrange);
                  user.click(kLines);
                  // This click switches the contours off. The style buttons then become disabled,
                  // but the style chosen just before must still be stored, as the comparison of
                  // the whole display below checks.
                  user.click(kShowContours);
                  EXPECT_FALSE(user.isEnabled(kBands));

                  // From here on, the level fields and the colour buttons belong to the other
                  // gradation.
                  user.click(kItemPr);
                  EXPECT_EQ(user.text(kGradationGroup), "抑止力グラデーション");
                  EXPECT_EQ(user.text(kPrIntervalUnit), "(kN/m)");
                  user.enter(kPrInterval, "50");
                  // An empty level is stored as undefined, and so is the level halfway to it:
                  // 1000, 0 and nothing become 1000, 500, 0, undefined, undefined.
                  user.enter(kLastLevel, "");
                  user.click(kSpreadColours);
                  user.click(kSeismicValues);
                  user.click(kShowValues);
                  user.click(kColourArcs);
                  inNextColourDialog(kPlum);
                  user.doubleClickCell(kArcColours, {1, 2});
                  user.click(IDOK);
              }),
              IDOK);

    const GridDisplay& display = key.display;
    // Three levels are typed or preset and the two between them are midpoints: 1.0 and 1.2 give
    // 1.1, and 1.2 and 1.6 give 1.4. The comparison is tolerant because these decimals have no
    // exact binary form.
    EXPECT_THAT(display.fsGradation.levels, Pointwise(DoubleEq(), {1.0, 1.1, 1.2, 1.4, 1.6}));
    EXPECT_EQ(display.fsGradation.colours[0], kOrange);
    EXPECT_THAT(display.prGradation.levels, ElementsAre(1000, 500, 0, kUndefined, kUndefined));
    EXPECT_THAT(display.prGradation.colours,
                ElementsAre(kRed, RGB(204, 0, 51), RGB(153, 0, 102), RGB(102, 0, 153), kBlue));
    // Both gradations were checked above and are copied from the result itself, so this comparison
    // is about the remaining fields and also notices an unexpected change in one of them.
    EXPECT_EQ(display, (GridDisplay{.item = ResultItem::RequiredForce,
                                    .seismic = true,
                                    .showContours = false,
                                    .showValues = false,
                                    .fsInterval = 0.05,
                                    .prInterval = 50,
                                    .style = ContourStyle::Lines,
                                    .fsGradation = display.fsGradation,
                                    .prGradation = display.prGradation}));
    EXPECT_EQ(key.arcColouring, (ArcColouring{true, kBlack, kPlum}));
    EXPECT_TRUE(dialog.m_bAccepted);
    // This dialog reports its result through its return value and m_bAccepted; the host receives
    // no message from it.
    EXPECT_TRUE(host.received.empty());
}

// A refused OK keeps the dialog open, marks the field at fault and leaves the key as it was.
TEST_F(GridStyleDialogTest, RefusesAnIntervalThatDrawsNoLineAndLevelsOutOfOrder) {
    const CRepeateKey before = key;
    run([](User& user) {
        // Nothing, zero, a negative number and a positive number below the smallest allowed
        // interval of 0.001 are refused alike.
        for (const char* interval : {"", "0", "-0.01", "0.0004"}) {
            user.enter(kFsInterval, interval);
            user.click(IDOK);
            ASSERT_TRUE(user.isOpen()) << interval;
            EXPECT_EQ(user.complaint(kFsInterval), "0.001 以上の数値を入力してください。") << interval;
        }
        user.enter(kFsInterval, "0.02");
        // Levels may fall as well as rise, but the middle one must lie between the outer two. With
        // 15 first and the untouched 1.2 last, 1.1 is too small, and the complaint names the outer
        // levels as its limits.
        user.enter(kFirstLevel, "15");
        user.enter(kMiddleLevel, "1.1");
        user.click(IDOK);
        ASSERT_TRUE(user.isOpen());
        EXPECT_EQ(user.complaint(kMiddleLevel), "1.2 以上 15 以下の数値を入力してください。");
        user.savePicture("-refused");
        // Levels out of order are refused also when another item was shown since.
        user.click(kItemPr);
        // OK checks the hidden gradation too. To make the complaint visible, the dialog has to
        // select the first item again and refill the fields with the refused levels.
        user.click(IDOK);
        ASSERT_TRUE(user.isOpen());
        EXPECT_TRUE(user.isChecked(kItemFs));
        EXPECT_EQ(user.text(kMiddleLevel), "1.100");
        EXPECT_EQ(user.complaint(kMiddleLevel), "1.2 以上 15 以下の数値を入力してください。");
        user.click(IDCANCEL);
    });
    EXPECT_EQ(key, before);

    EXPECT_EQ(run([](User& user) {
                  user.click(kItemPr);
                  user.enter(kPrInterval, "0");
                  user.click(kShowContours);  // an interval that no line uses is not checked
                  user.enter(kFirstLevel, "2000");
                  user.click(IDOK);
              }),
              IDOK);
    EXPECT_EQ(key.display.prInterval, 0);
    // The new first level moves the midpoint next to it, (2000 + 0) / 2 = 1000, while -500 stays
    // halfway between 0 and -1000.
    EXPECT_THAT(key.display.prGradation.levels, ElementsAre(2000, 1000, 0, -500, -1000));
}

// Colours, a level and the selected item are all changed before Escape, and the key has to equal
// the copy taken beforehand.
TEST_F(GridStyleDialogTest, CancelForgetsEverything) {
    key.display.fsGradation.colours.fill(kPlum);
    const CRepeateKey before = key;
    run([](User& user) {
        user.click(kResetColours);
        EXPECT_EQ(user.pixel(kColourBar, {10, 0}), kRed);
        user.type(kFirstLevel, "0.8");
        // Enter in a level field does not close the dialog, since the script goes on to click
        // another item.
        user.press(Key::Enter);
        user.click(kItemPr);
        user.press(Key::Escape);
    });
    EXPECT_FALSE(dialog.m_bAccepted);
    EXPECT_EQ(key, before);

    // The same dialog object is shown again without a new SetData(). It has to reload its fields
    // from the key, or the abandoned 0.8 would still be there.
    runModal(dialog, [](User& user) { EXPECT_EQ(user.text(kFirstLevel), "1.000"); });
}

// A key with seismic loading alone leaves no choice of loading, and the flags on the dialog take
// away the contours and the arc colours. The affected controls stay disabled after the item is
// switched, although a switch changes which interval can be edited.
TEST_F(GridStyleDialogTest, OffersOnlyWhatTheKeyAndTheHostAllow) {
    key.SetQuake(LoadingMode::Seismic);
    dialog.m_bNoContour = dialog.m_bNoArcColor = true;
    run([](User& user) {
        EXPECT_TRUE(user.isChecked(kSeismicValues));
        user.click(kItemPr);
        for (const int id :
             {kNormalValues, kShowContours, kFsInterval, kPrInterval, kColourArcs, kArcColours}) {
            EXPECT_FALSE(user.isEnabled(id)) << id;
        }
        user.savePicture("-restricted");
    });

    key.SetQuake(LoadingMode::Both);
    // The key would allow both loadings here, so it is this flag that disables the two buttons.
    dialog.m_bFixLoading = true;
    run([](User& user) { EXPECT_FALSE(user.isEnabled(kNormalValues) || user.isEnabled(kSeismicValues)); });
}

TEST_F(GridStyleDialogTest, DrawsTheArcColoursInGreyLinesOnlyWhileArcsCannotBeColoured) {
    dialog.m_bNoArcColor = true;
    run([](User& user) { EXPECT_EQ(user.lineColour(kArcColours, {1, 1}), kGrey); });
    dialog.m_bNoArcColor = false;
    run([](User& user) { EXPECT_NE(user.lineColour(kArcColours, {1, 1}), kGrey); });
}

// Five colours are spread over the height of the bar, with a linear blend between neighbours.
TEST(ColourBar, PutsItsColoursAtTheQuartersAndNeedsNoButtons) {
    CSmoothColorBox bar;
    for (int i = 0; i < 5; ++i) bar.SetColor(i, Gradation::kDefaultColours[i]);
    // Indices outside 0 to 4 must be ignored; otherwise plum would show up among the painted rows.
    for (const int beyond : {-1, 5}) bar.SetColor(beyond, kPlum);
    bar.SetColorByAttachedButton();

    RecordingDC dc;
    // A rectangle without height adds no line, so the rows below all come from the second call.
    bar.Paint({0, 10, 20, 10}, &dc);
    bar.Paint({0, 10, 20, 18}, &dc);
    std::vector<COLORREF> rows;
    for (const auto& line : dc.lines) rows.push_back(line.pen.colour);
    EXPECT_THAT(rows, ElementsAre(kRed, RGB(255, 127, 0), RGB(255, 255, 0), RGB(128, 255, 0), kGreen,
                                  RGB(0, 255, 127), RGB(0, 255, 255), RGB(0, 128, 255), kBlue));
}

TEST(ColourButton, DrawsEachFigure) {
    using enum CColorButton::Mode;
    // Returns the corners of the first polygon drawn, or an empty list if the button drew none.
    const auto drawn = [](CColorButton::Mode mode, bool pressed, bool disabled = false) {
        CColorButton button;
        button.SetMode(mode);
        RecordingDC dc;
        DRAWITEMSTRUCT item{&dc, {0, 0, 22, 10}, pressed, disabled};
        button.DrawItem(&item);
        return dc.polygons.empty() ? std::vector<CPoint>() : dc.polygons.front().points;
    };
    using Points = std::vector<CPoint>;
    EXPECT_EQ(drawn(Marker, false), (Points{{23, 1}, {-1, 4}, {-1, 5}, {23, 9}}));
    EXPECT_EQ(drawn(Hexagon, false),
              (Points{{6, 1}, {16, 1}, {21, 4}, {21, 6}, {16, 9}, {6, 9}, {1, 6}, {1, 4}}));
    // A disabled hexagon button draws no polygon at all.
    EXPECT_EQ(drawn(Hexagon, false, true), Points());
    // Pressing moves the figure one pixel right and down: bounds of 1 to 21 and 1 to 9, as in the
    // hexagon above, become 2 to 22 and 2 to 10.
    EXPECT_EQ(drawn(Rectangle, true), (Points{{2, 2}, {22, 2}, {22, 10}, {2, 10}}));
}

class LineStyleDialogTest : public DialogTest {
protected:
    // The member initialisers have already created both lines when this body runs. The lines must
    // be in the list before SetPassLineColor(), which replaces their initial black with the
    // colours of the list.
    LineStyleDialogTest() {
        list.GetRepeatArray(SettingType::PassLine)->push_back(passLine);
        list.GetRepeatArray(SettingType::NotPassLine)->push_back(notPassLine);
        list.SetPassLineColor();
    }

    CRepeatList list;
    CArcNotLine* passLine = new CArcNotLine(true, kBlack);
    CArcNotLine* notPassLine = new CArcNotLine(false, kBlack);
};

TEST_F(LineStyleDialogTest, AColourReachesItsLinesBeforeTheRedraw) {
    using res::line_colours::kColours;
    list.passRule = LineRule::All;
    // The host paints when it gets the message, so the new colour must be in the line by then and
    // not just in the list.
    host.onMessage = [&](const WindowMessage&) { EXPECT_EQ(notPassLine->colour(), kOrange); };
    CColorPassLineNotLineDlg dialog;
    dialog.SetData(&list);
    EXPECT_EQ(runModal(dialog,
                       [&](User& user) {
                           user.savePicture();
                           // Row 0 is the heading. No colour answer is queued for it, because a
                           // double click there opens no colour dialog.
                           user.doubleClickCell(kColours, {1, 0});
                           // An empty answer stands for a cancelled colour dialog, which must
                           // leave the first colour alone.
                           inNextColourDialog(std::nullopt);
                           user.doubleClickCell(kColours, {1, 1});
                           inNextColourDialog(kOrange);
                           user.doubleClickCell(kColours, {1, 2});
                           user.click(IDOK);
                       }),
              IDOK);
    EXPECT_THAT(host.received, ElementsAre(kRedrawMessage));
    EXPECT_EQ(list.notPassLineColour, kOrange);
    EXPECT_EQ(passLine->colour(), RGB(0, 100, 100));
    EXPECT_EQ(list.passRule, LineRule::All);
}

// Choosing a colour applies the colour and the rule to the list at once, so Cancel has to restore
// both from what they were when the dialog was shown.
TEST_F(LineStyleDialogTest, CancelPutsBackTheColoursAndTheRuleAndOkKeepsThem) {
    using namespace res::line_settings;
    CSettingPassNotLineDlg dialog;
    dialog.SetData(&list);
    runModal(dialog, [&](User& user) {
        user.click(kPassAll);
        user.savePicture();
        // Clicking the rule alone does not reach the list yet; it is written together with the
        // next colour, or by OK.
        EXPECT_EQ(list.passRule, LineRule::Any);
        inNextColourDialog(kPlum);
        user.doubleClickCell(kPassColour, {1, 1});
        EXPECT_EQ(passLine->colour(), kPlum);
        EXPECT_EQ(list.passRule, LineRule::All);
        user.click(IDCANCEL);
    });
    EXPECT_EQ(passLine->colour(), RGB(0, 100, 100));
    EXPECT_EQ(list.passRule, LineRule::Any);

    runModal(dialog, [&](User& user) {
        inNextColourDialog(kOrange);
        user.doubleClickCell(kNotPassColour, {1, 1});
        user.click(kPassAll);
        user.click(IDOK);
    });
    EXPECT_EQ(notPassLine->colour(), kOrange);
    EXPECT_EQ(list.passRule, LineRule::All);
    // The record was not cleared in between, so two redraws are the total for both showings.
    EXPECT_THAT(host.received, ElementsAre(kRedrawMessage, kRedrawMessage));
}

TEST_F(LineStyleDialogTest, OnlyTheSettingsGiveTheirHeadingsAGround) {
    CSettingPassNotLineDlg settings;
    runModal(settings, [](User& user) {
        for (const int id : {res::line_settings::kPassColour, res::line_settings::kNotPassColour})
            EXPECT_EQ(user.headingColour(id), kPaleCyan) << id;
    });
    CColorPassLineNotLineDlg colours;
    runModal(colours,
             [](User& user) { EXPECT_EQ(user.headingColour(res::line_colours::kColours), std::nullopt); });
}

}  // namespace
}  // namespace oru::test
