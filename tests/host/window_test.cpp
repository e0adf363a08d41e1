/*
 * Drives the example host's main window with simulated clicks and keys, and checks the results,
 * the status text and the drawn pixels that follow. The fixture reads an example section and
 * builds a circle search and a window on it; tests go through the menu as a user would, and reach
 * into the same arc case and settings to shorten a range or read a result. Answers to a modal
 * dialog are queued with inNextModal before choose, which returns after that dialog has closed. A
 * modeless dialog is opened by choose first and then worked through a User made from its template.
 * Some tests call the host's edit functions directly on a Document of their own.
 */
#include <gmock/gmock.h>

#include <QApplication>
#include <QMenuBar>
#include <QTest>
#include <QTimer>

#include "examples/host/window/condition_commands.h"
#include "examples/host/window/crack_commands.h"
#include "examples/host/window/main_window.h"
#include "host/run_host.h"
#include "model/values/units.h"
#include "orucalc/host_messages.h"
#include "orucalc/slice_list.h"
#include "platform/base/scoped.h"
#include "platform/qt/painter_dc.h"
#include "res/dialogs/back_analysis.h"
#include "res/dialogs/construction.h"
#include "res/dialogs/formula_choice.h"
#include "res/dialogs/per_case.h"
#include "res/dialogs/progress.h"
#include "res/dialogs/result_filters.h"
#include "res/dialogs/result_styles.h"
#include "res/dialogs/search_barriers.h"
#include "res/dialogs/search_settings.h"
#include "res/dialogs/strengths.h"
#include "support/dialog_driver.h"
#include "support/impatient_view.h"

namespace oru::test {
namespace {

using ::testing::HasSubstr;

class HostWindowTest : public DialogTest {
protected:
    // Clicks and keys need an active window, so the wait comes before any test body. It is an
    // EXPECT because a fatal assertion cannot return from a constructor.
    HostWindowTest() {
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window, kHangMilliseconds));
    }

    /// Opens the menu that has the command, and clicks it.
    void choose(const QString& command) {
        // The title is clicked first, since the entry's position can be clicked only once its menu
        // is open. The fatal checks here end choose, not the test that called it.
        QMenuBar* bar = window.menuBar();
        for (QAction* title : bar->actions()) {
            QMenu* menu = QMenu::menuInAction(title);
            for (QAction* action : menu->actions()) {
                // In a Qt menu text the ampersand marks the shortcut letter. It is removed before
                // the comparison, so callers must pass the command without one.
                if (action->text().remove('&') != command) continue;
                QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(title).center());
                ASSERT_TRUE(menu->isVisible());
                return QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
            }
        }
        FAIL() << "no command " << command.toStdString();
    }

    // Maps a point of the section to a pixel of the central widget. The pixel is a whole number,
    // so a click lands up to about a pixel away from the point asked for, and checks on clicked
    // coordinates need that tolerance.
    QPoint onScreen(const CDPoint& point) {
        const CPoint at = window.view().LPtoDP(point);
        return {at.x, at.y};
    }
    void clickAt(const CDPoint& point) {
        QTest::mouseClick(window.centralWidget(), Qt::LeftButton, {}, onScreen(point));
    }
    QImage drawing() const { return window.centralWidget()->grab().toImage(); }

    // Reading a section sets these for the whole process.
    ScopedValue<double> sliceWidth{CSliceList::m_regDist};
    ScopedRounding rounding{true};

    // The order of the members matters: the scoped values above exist before the section is read
    // and restore the old ones after it is gone, the search refers to the section, and the window
    // to both, so it is built last and destroyed first.
    host::Section section = host::readSection(examplePath("homogeneous-search.toml"), {});
    host::CircleSearch search{section};
    CArcCase& arcCase = search.arcCase();
    host::MainWindow window{section, search};
};

TEST_F(HostWindowTest, SetsUpASearchRunsItFiltersItAndRestylesIt) {
    namespace setting = res::search_setting;
    choose("Centres and radii…");
    // The settings dialog is modeless, so the drawing can be clicked while it is open, but no
    // second command can be started.
    EXPECT_FALSE(window.menuBar()->isEnabled());
    clickAt({36, 58});
    // Between the clicks the rectangle follows the mouse, and its corner under the mouse is drawn.
    const QImage beforeMove = drawing();
    QTest::mouseMove(window.centralWidget(), onScreen({25, 47}));
    const QImage banded = drawing();
    const QPoint corner = onScreen({25, 47});
    // Compares the 3 × 3 pixels around a point, because rounding may put a thin line one pixel to
    // the side.
    const auto changedNear = [&](const QPoint& at) {
        for (int dx = -1; dx <= 1; ++dx) {
            for (int dy = -1; dy <= 1; ++dy) {
                const QPoint near = at + QPoint(dx, dy);
                if (banded.pixelColor(near) != beforeMove.pixelColor(near)) return true;
            }
        }
        return false;
    };
    EXPECT_TRUE(changedNear(corner));
    EXPECT_TRUE(changedNear(onScreen({30.5, 58})));  // the middle of the edge at the first click
    clickAt({25, 47});
    // Attaches to the dialog that choose left open. The cells take the least radius 20, the
    // greatest 34 and the step 0.25.
    User user(setting::kRadiusTemplate);
    user.enterInCell(setting::kRange, {1, 1}, "20");
    user.enterInCell(setting::kRange, {2, 1}, "34");
    user.enterInCell(setting::kRange, {3, 1}, "0.25");
    user.click(IDOK);
    const CCenterMesh& centres = search.settings().GetActiveArcset(&arcCase)->centres;
    const double pixel = 1 / window.view().scale();
    // The corners were clicked from the greater to the lesser coordinates, yet start holds the
    // lesser and end the greater: x.start is 25 from the second click, and y.end is 58 from the
    // first.
    EXPECT_NEAR(centres.x.start, 25, pixel);
    EXPECT_NEAR(centres.y.end, 58, pixel);

    choose("Run");
    ASSERT_TRUE(arcCase.GetResultMesh() && arcCase.GetResultMesh()->IsParfect());
    EXPECT_NEAR(arcCase.GetMinFs(false), 0.99, 0.01);  // Bishop's method on this slope, as published
    for (const CRepMeshPoint* circle : arcCase.resultList) {
        ASSERT_TRUE(circle->radius >= 20 && circle->radius <= 34) << circle->radius;
    }
    // Counted before the filter is applied. The lower bound 1.05 is entered below but 1.4 is not,
    // so the expected count also relies on the upper bound that the dialog already holds.
    const auto inBand = std::ranges::count_if(arcCase.resultList, [](const CRepMeshPoint* circle) {
        return circle->GetFs(false) >= 1.05 && circle->GetFs(false) <= 1.4;
    });
    // Without a circle in the band, the check of the filtered count would prove nothing.
    ASSERT_GT(inBand, 0);

    inNextModal([](User& filter) {
        filter.click(res::result_filter::kFs.check);
        filter.enter(res::result_filter::kFs.lower, "1.05");
        filter.click(IDOK);
    });
    choose("Filter…");
    EXPECT_THAT(window.status(), HasSubstr(format("circles = %d ", inBand)));
    // The least factor, about 0.99, lies outside the band, so the highlight has to move from the
    // critical circle to one that passes the filter.
    EXPECT_GE(arcCase.GetResultMesh()->highlighted->GetFs(false), 1.05);

    constexpr COLORREF kPlum = RGB(120, 0, 120);
    inNextModal([&](User& style) {
        style.enter(res::grid_style::kFirstLevel, "3");  // every value lies below the first level
        style.enter(res::grid_style::kMiddleLevel, "4");
        style.enter(res::grid_style::kLastLevel, "5");
        // The click on the colour button opens a second modal dialog inside the first, so its
        // answer must be queued before that click.
        inNextColourDialog(kPlum);
        style.click(res::grid_style::kFirstColour);
        style.click(IDOK);
    });
    const QPoint inGrid = onScreen({32.5, 50.5});
    // Makes sure that the pixel is not plum beforehand; otherwise the comparison after the command
    // could pass without any change.
    EXPECT_NE(drawing().pixelColor(inGrid), qt::toQColor(kPlum));
    choose("Contour style…");
    EXPECT_EQ(drawing().pixelColor(inGrid), qt::toQColor(kPlum));
}

TEST_F(HostWindowTest, OnlyASettingThatHasChangedDropsTheResult) {
    namespace setting = res::search_setting;
    // Start, end and step: the radii 28 and 29, two per centre, keep the run short.
    search.settings().GetActiveArcset(&arcCase)->range = {28, 29, 1};
    choose("Run");
    const QImage result = drawing();

    // Three dialogs are cancelled after clicks in the drawing, and the last is confirmed without
    // any edit. Neither may touch the result.
    for (const auto& [command, dialog, button] :
         {std::tuple<const char*, int, int>("Centres and radii…", setting::kRadiusTemplate, IDCANCEL),
          {"Centres and depths…", setting::kDepthTemplate, IDCANCEL},
          {"Pass line…", res::pass_line::kTemplate, IDCANCEL},
          {"Centres and radii…", setting::kRadiusTemplate, IDOK}}) {
        SCOPED_TRACE(command);
        choose(command);
        if (button == IDCANCEL)
            for (const CDPoint& corner : {CDPoint(36, 58), CDPoint(25, 47)}) clickAt(corner);
        User(dialog).click(button);
        ASSERT_TRUE(arcCase.GetResultMesh());
        // Comparing whole pictures also shows that nothing of the clicked rectangle or line is
        // left behind.
        EXPECT_EQ(drawing(), result);
    }

    inNextModal([](User& strata) { strata.click(IDOK); });
    choose("Not-pass strata…");
    EXPECT_TRUE(arcCase.GetResultMesh());
    messages.answer = IDYES;
    inNextModal([](User& strata) { strata.click(IDOK); });
    choose("Unknown strata…");
    EXPECT_TRUE(arcCase.GetResultMesh());

    choose("Centres and radii…");
    User radii(setting::kRadiusTemplate);
    // Moving the first radius from 28 to 27 is a real change, so here OK does drop the result.
    radii.enterInCell(setting::kRange, {1, 1}, "27");
    radii.click(IDOK);
    EXPECT_FALSE(arcCase.GetResultMesh());

    choose("Run");
    choose("Centres and depths…");
    // No value is edited here. The result goes because OK switches the setting from radii to
    // depths, as the kind checked below shows.
    User(setting::kDepthTemplate).click(IDOK);
    EXPECT_FALSE(arcCase.GetResultMesh());
    EXPECT_EQ(search.settings().GetActiveArcset(&arcCase)->WhatKind2(), SettingKind::Depth);
    choose("Run");
    EXPECT_THAT(window.status(), HasSubstr("depths need a positive range"));
}

TEST_F(HostWindowTest, ShowsTheListedCirclesInTheTwoArcColours) {
    constexpr COLORREF kReached = RGB(1, 2, 200);
    constexpr COLORREF kBelow = RGB(200, 2, 100);
    // Looks for a pixel of exactly this colour. The conversion to 32 bits makes a row exactly
    // width × 4 bytes, without padding, so the image can be read as one span, and its opaque alpha
    // matches that of rgb().
    const auto shows = [this](COLORREF colour) {
        const QImage image = drawing().convertToFormat(QImage::Format_RGB32);
        const std::span pixels(reinterpret_cast<const QRgb*>(image.constBits()),
                               image.width() * image.height());
        return std::ranges::count(pixels, qt::toQColor(colour).rgb()) > 0;
    };
    search.settings().GetActiveArcset(&arcCase)->range = {28, 29, 1};
    // Sets both colours but leaves the colouring off, so neither may show after the run. The click
    // on the check box below turns it on.
    arcCase.resultKey.arcColouring = {false, kReached, kBelow};
    choose("Run");
    EXPECT_FALSE(shows(kReached) || shows(kBelow));

    inNextModal([](User& style) {
        style.click(res::grid_style::kColourArcs);
        style.click(IDOK);
    });
    choose("Contour style…");
    EXPECT_TRUE(shows(kReached) && shows(kBelow));

    arcCase.resultKey.conditions.plannedFs = 0.9;  // under the least factor of this slope
    // The planned factor was written straight into the case, past any dialog, so the window has to
    // be told to redraw. With 0.9 as the limit no circle falls below it, and the second colour
    // vanishes.
    window.receive(kRedrawMessage);
    EXPECT_FALSE(shows(kBelow));
}

// Follows the whole path of a back analysis: assume a factor of 1.3, mark the stratum whose
// strength is unknown, fix φ at 20° and register the strength found for it, then run the search
// with that strength. The forward run must return the assumed factor.
TEST_F(HostWindowTest, BackAnalysesAStrengthThatGivesTheAssumedFactor) {
    search.settings().GetActiveArcset(&arcCase)->range = {24, 28, 2};
    messages.answer = IDYES;
    inNextModal([](User& user) {
        user.click(res::formula::kFellenius);
        user.type(res::back_formula::kAssumedFs, "1.3");
        user.click(IDOK);
    });
    choose("Formula and assumed factor…");
    inNextModal([](User& user) {
        user.clickCell(res::unknown_strata::kSheet, {res::unknown_strata::kUnknown, 1});
        user.click(IDOK);
    });
    choose("Unknown strata…");
    inNextModal([](User& user) {
        user.enter(res::strength_choice::kPhi, "20");
        user.click(res::strength_choice::kRegister);
        user.savePicture("-host");
        user.click(IDOK);
    });
    choose("Search, and choose c and φ…");

    choose("Run");
    EXPECT_NEAR(arcCase.GetMinFs(false), 1.3, 0.0011);

    inNextModal([](User& user) { user.click(IDOK); });  // nothing has changed
    choose("Formula and loading…");
    // This handler enters nothing; it checks that the command opens the base case dialog. The
    // result must survive both this and the unchanged formula dialog.
    inNextModal([](User& user) { EXPECT_EQ(user.templateId(), res::base_case::kTemplate); });
    choose("Base case…");
    EXPECT_TRUE(arcCase.GetResultMesh());
}

// In Bishop's equation tan φ and F appear in mα only as the ratio tan φ / F. When c, tan φ and F
// all double, mα stays as it was and the resistance doubles, so the factor doubles exactly, apart
// from rounding.
TEST_F(HostWindowTest, TwiceTheStrengthOnTheSlipFaceDoublesTheFactor) {
    search.settings().GetActiveArcset(&arcCase)->range = {24, 28, 2};
    choose("Run");
    const double before = arcCase.GetMinFs(false);

    inNextModal([](User& user) {
        user.enter(res::specified_strength::kFirst.cohesion, "6");
        user.enter(res::specified_strength::kFirst.friction, "35.457");  // tan φ = 2 tan 19.6°
        user.click(IDOK);
    });
    choose("Specified strengths…");
    inNextModal([](User& user) {
        user.click(res::strength_type::kSpecified1);
        user.click(IDOK);
    });
    choose("Slip-face strength…");
    choose("Run");
    EXPECT_NEAR(arcCase.GetMinFs(false), 2 * before, 0.003);
    // The contour levels are laid out anew from the second result, so the first level follows the
    // least factor.
    EXPECT_NEAR(arcCase.resultKey.display.fsGradation.levels.front(), 2 * before, 0.03);

    inNextModal([](User& user) { user.click(IDOK); });  // nothing has changed
    choose("Crack face…");
    choose("Crack depth in the fill…");
    User(res::crack_depth::kTemplate).click(IDOK);
    EXPECT_TRUE(arcCase.GetResultMesh());
    // Confirming the dialog without choosing a way to give the depth must not switch the crack on.
    EXPECT_FALSE(arcCase.hasFillCrack);
}

TEST_F(HostWindowTest, CirclesEndInACrackAtTheDepthLineThatWasClicked) {
    search.settings().GetActiveArcset(&arcCase)->range = {24, 28, 2};
    choose("Crack depth in the fill…");
    User user(res::crack_depth::kTemplate);
    user.click(res::crack_depth::kByLine);
    for (const CDPoint& point : {CDPoint(25, 23), CDPoint(30, 23), CDPoint(50, 33), CDPoint(69, 33)})
        clickAt(point);
    user.click(IDOK);

    choose("Run");
    ASSERT_TRUE(arcCase.GetResultMesh());
    const CShape& slip = *arcCase.GetResultMesh()->highlighted->slipLine();
    // The last segment of the slip line, pointing towards its end. A crack is vertical, so x is
    // exactly 0; y is 2, from the clicked line at y = 33 up to the ground, and may be off by two
    // pixels because the line was clicked.
    const CDPoint crack = slip.points().back() - slip.GetAt(slip.GetSize() - 2);
    EXPECT_EQ(crack.x, 0);
    EXPECT_NEAR(crack.y, 2, 2 / window.view().scale());
}

TEST_F(HostWindowTest, TheCrackOfAGivenSurfaceIsAChangeOnceItIsRegistered) {
    constexpr int kJanbu = 6;
    host::Section given = host::readSection(examplePath("water-circle.toml"), kJanbu);
    const auto analysis = host::givenSurface(given);
    // The null members stand for parts that the two functions called here can do without; no
    // window or search takes part.
    host::Document document{given, *analysis, nullptr, nullptr, nullptr, nullptr};
    EXPECT_EQ(host::editImpoundingLevel(document), host::Change::Nothing);

    // The dialog is left by Cancel both times, so the answer to the message decides alone: No
    // leaves the input as it was, Yes counts as a change.
    for (const auto& [answer, change] :
         {std::pair(IDNO, host::Change::Nothing), {IDYES, host::Change::Input}}) {
        messages.answer = answer;
        inNextModal([](User& user) {
            user.type(res::janbu_crack::kGroundX, "50");
            user.type(res::janbu_crack::kAngle, "85");
            user.savePicture("-host");
            user.click(IDCANCEL);
        });
        EXPECT_EQ(host::editJanbuCrack(document), change);
    }
}

TEST_F(HostWindowTest, TheStagesOfACutFollowTheChosenBaseCaseAndSlipSurface) {
    host::Section cut = host::readSection(examplePath("staged-cut.toml"), {});
    const auto analysis = host::anchoredSurface(cut);
    host::Document document{cut, *analysis, nullptr, nullptr, nullptr, nullptr};
    // Runs the analysis again and reads its report as TOML. A missing number reads as 0 and fails
    // the comparison. The anchored factor, 1 + 68.305 / 36.78 ≈ 2.857, is the same for each
    // choice, while the first step varies.
    const auto expectFirstLift = [&](double fs) {
        host::Report report;
        analysis->run(report);
        const toml::table values = toml::parse(report.text());
        EXPECT_EQ(values["fs_steps"].as_array()->size(), 3U);
        EXPECT_NEAR(values["fs_steps"][0].value_or(0.0), fs, 0.002);
        EXPECT_NEAR(values["fs_anchored"].value_or(0.0), 1 + (31.70 + 36.605) / 36.78, 0.002);
    };
    const auto chooseRow = [&](int row) {
        inNextModal([row](User& user) {
            user.clickCell(res::base_case::kCases, {res::base_case::kCaseName, row});
            user.savePicture("-host");
            user.click(IDOK);
        });
        return host::chooseBaseCase(document);
    };

    // Each mass is a triangle on a plane at φ, so Fs = 1 + c L / (W / 2).
    expectFirstLift(1 + 60 / 131.77);
    // Row 1 is already the base case, so choosing it changes nothing. Row 2 moves the first factor
    // from about 1.455 to 1.836.
    EXPECT_EQ(chooseRow(1), host::Change::Nothing);
    EXPECT_EQ(chooseRow(2), host::Change::Input);
    expectFirstLift(1 + 32.68 / 39.09);

    inNextModal([](User& user) {
        user.click(res::stage_slip::kUppermost);
        user.click(IDOK);
    });
    EXPECT_EQ(host::editStageSlip(document), host::Change::Input);
    expectFirstLift(1 + 31.70 / 36.78);
}

TEST_F(HostWindowTest, EveryCommandOpensADialogOrSaysWhyNotAndThenGivesTheMenuBack) {
    int closed = 0;
    QTimer closer;
    // The timer also fires inside the event loop of a modal dialog, so it can close a dialog while
    // choose is still waiting for it.
    closer.callOnTimeout([&] {
        for (QWidget* other : QApplication::topLevelWidgets()) {
            if (!other->isVisible() || !other->objectName().startsWith("dialog")) continue;
            ++closed;
            other->close();
        }
    });
    closer.start(1);

    for (const host::Command& command : host::commands()) {
        SCOPED_TRACE(command.text);
        // These commands are offered for given surfaces, while this window holds a search.
        if (command.offeredFor == host::Command::GivenSurfaces) continue;
        closed = 0;
        messages.shown.clear();
        choose(QString(command.text).remove('&'));
        // A message counts as the command's answer, so there is no dialog to wait for. Otherwise
        // one must have been closed and the menu enabled again.
        if (!messages.shown.empty()) continue;
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return closed > 0 && window.menuBar()->isEnabled(); }, kHangMilliseconds));
    }
}

TEST_F(HostWindowTest, ACancelledSearchLeavesAnUnfinishedGrid) {
    QTimer canceller;
    // Polls until the running search has disabled the menu, then stops itself so that it acts
    // once. The window must refuse to close during the search; Cancel in the progress dialog ends
    // it.
    canceller.callOnTimeout([&] {
        if (window.menuBar()->isEnabled()) return;
        canceller.stop();
        EXPECT_FALSE(window.close());
        User(res::search_progress::kTemplate).click(IDCANCEL);
    });
    canceller.start(0);
    QTest::keyClick(&window, Qt::Key_F5);

    ASSERT_TRUE(arcCase.GetResultMesh());
    // The grid calculated so far is kept, but it is marked unfinished and has no contours.
    EXPECT_FALSE(arcCase.GetResultMesh()->IsParfect());
    EXPECT_FALSE(arcCase.GetResultMesh()->GetContourArray());
    EXPECT_EQ(window.status(), "search: cancelled");
    EXPECT_TRUE(window.menuBar()->isEnabled());
}

TEST_F(HostWindowTest, ASearchCancelledInItsTrackingIsNoResult) {
    CArcSetRadius& setting = *search.settings().GetActiveArcset(&arcCase);
    setting.centres.x = {23, 27, 2};  // the least factor lies on the right edge of these 3 × 3 centres
    setting.centres.y = {42, 46, 2};
    setting.centres.reset_flag();
    setting.range = {20, 34, 2};
    setting.tracking = {.halfPitch = true, .perimeterGrids = 1};
    setting.SetDataPtr(&section.analysisCase, &section.conditions, &arcCase, &search.settings());
    // Calls the search directly with a view that cancels after the given number of nodes; 0 lets
    // it run to its end.
    const auto searchCancelledAfter = [&](int nodes) {
        ImpatientView impatient(nodes);
        return setting.CalcRepeate(nullptr, &impatient.view, false, nullptr, nullptr);
    };
    const auto reviewed = [&] {
        host::Report report;
        try {
            search.review(report);
        } catch (const host::Failure& failure) {
            return std::string(failure.what());
        }
        return std::string("reviewed");
    };
    // One flag for each follow-up grid that was started, in order: the perimeter grid, then the
    // one at half the pitch.
    const auto childFinished = [&] {
        std::vector<bool> finished;
        for (const CArcSetRadius* holder : holdersOf(arcCase.GetChildReps()))
            finished.push_back(holder->resultMesh()->IsParfect());
        return finished;
    };

    // 9 nodes in the first grid, 9 in the perimeter grid, then 25 at half the pitch.
    ASSERT_TRUE(searchCancelledAfter(0)->IsParfect());
    ASSERT_EQ(childFinished(), (std::vector{true, true}));
    EXPECT_EQ(reviewed(), "reviewed");
    // Cancelling after 11 nodes stops in the perimeter grid, 2 nodes past the first 9, so the
    // half-pitch grid never starts. After 20 nodes 9 + 9 = 18 are complete, and the stop falls in
    // the half-pitch grid.
    for (const auto& [nodes, children] : {std::pair(11, std::vector{false}), {20, {true, false}}}) {
        SCOPED_TRACE(nodes);
        ASSERT_TRUE(searchCancelledAfter(nodes)->IsParfect());  // the first grid did run to its end
        ASSERT_EQ(childFinished(), children);
        EXPECT_TRUE(setting.interrupted);
        EXPECT_EQ(reviewed(), "search: cancelled");
    }
}

TEST_F(HostWindowTest, DrawsALineAsItIsClickedAndDropsTheResultThatItOutdates) {
    search.settings().GetActiveArcset(&arcCase)->range = {28, 29, 1};
    choose("Run");
    ASSERT_TRUE(arcCase.GetResultMesh());

    choose("Not-pass line…");
    // The dialog has taken the focus, so the main window must be active again for F5 to reach it.
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window, kHangMilliseconds));
    const CString report = window.status();
    QTest::keyClick(&window, Qt::Key_F5);  // not while the line is being edited
    EXPECT_EQ(window.status(), report);
    const QImage before = drawing();
    clickAt({25, 24});
    clickAt({60, 24});
    EXPECT_NE(drawing(), before);
    // The clicked points are in the setting before OK is pressed; the dialog edits the line
    // itself.
    EXPECT_EQ(search.settings().GetActiveNotLine(0, &arcCase)->polyline.GetSize(), 2);
    User(res::pass_line::kTemplate).click(IDOK);
    EXPECT_FALSE(arcCase.GetResultMesh());
    EXPECT_EQ(search.settings().GetActiveNotLineSize(&arcCase), 1);

    choose("Not-pass line…");
    // Closing the window with the dialog still open must also end the editing.
    window.close();
    EXPECT_FALSE(search.settings().isEditing());
}

}  // namespace
}  // namespace oru::test
