/*
 * Turns menu choices, mouse input and messages from dialogs into work on one document, and keeps
 * the canvas, the menu and the status line in step with it. A command answers with a Change, by
 * which follow keeps, reviews or discards the result. Dialogs that stay open over the view report
 * back through receive. The menu is disabled during a run or while such a dialog is open, so a
 * second command can't be started from it.
 */
#include "examples/host/window/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>

#include "examples/host/window/crack_commands.h"
#include "orucalc/calc_driver.h"
#include "orucalc/host_messages.h"
#include "platform/qt/windows.h"

namespace oru::host {
namespace {

constexpr QSize kFirstSize{1100, 800};
constexpr CSize kMargin{50, 50};
constexpr const char* kNoResult = "Press F5 to run.";

/// A dialog opens over the middle of the window, which is where the user has to click for it.
void moveDialogsAside(const QWidget& window) {
    const QRect frame = window.frameGeometry();
    const int screenRight = window.screen()->availableGeometry().right();
    for (QWidget* other : QApplication::topLevelWidgets()) {
        if (!other->isVisible() || !qobject_cast<QDialog*>(other)) continue;
        // Puts the dialog just right of the window, or flush with the screen's right edge if it
        // wouldn't fit there. With the screen's right at 1919 and a dialog 400 wide, a frame
        // ending at 1099 gives x = 1100, and one ending at 1700 gives min(1700, 1519) + 1 = 1520.
        other->move(std::min(frame.right(), screenRight - other->frameGeometry().width()) + 1, frame.top());
    }
}

}  // namespace

// The members are built in the order of their declaration, so document_ takes the address of a
// canvas that doesn't exist yet and may only store it. document_.search stays null when the
// analysis is no CircleSearch, so code shared by both kinds has to test it.
MainWindow::MainWindow(Section& section, Analysis& analysis)
    : document_{section, analysis, dynamic_cast<CircleSearch*>(&analysis), this, &canvas_, nullptr},
      status_(new QLabel(kNoResult)) {
    setMainWindow(this);
    setCentralWidget(qt::createWidget(canvas_, this));
    status_->setWordWrap(true);
    status_->setFixedHeight(2 * status_->fontMetrics().lineSpacing());
    statusBar()->addWidget(status_, 1);
    addMenus();
    connectCanvas();
    resize(kFirstSize);
    showState();
}

MainWindow::~MainWindow() {
    endEditing();
}

void MainWindow::addMenus() {
    QMenu* menu = menuBar()->addMenu("&Analysis");
    menu->addAction("&Run", Qt::Key_F5, this, &MainWindow::run);
    menu->addAction("&Quit", Qt::CTRL | Qt::Key_Q, this, &QWidget::close);

    for (const Command& command : commands()) {
        if (command.offeredFor == (document_.search ? Command::GivenSurfaces : Command::Searches)) continue;
        // A new menu starts whenever the title changes, so the commands of one menu have to stand
        // together in commands(), or the menu would appear twice.
        if (menu->title() != command.menu) menu = menuBar()->addMenu(command.menu);
        menu->addAction(command.text, this, [this, &command] { perform(command); });
    }
}

void MainWindow::connectCanvas() {
    canvas_.onPaint = [this](CDC& dc) {
        ViewInf mapping = view(&dc);
        document_.analysis.draw(dc, mapping);
        CRect graph = canvas_.clientRect();
        // The graph takes the strip that view() left free: in a canvas 800 high with a graph
        // height of 200, the section gets 600 and the graph starts at 600. Without a graph the
        // strip is empty.
        graph.top = mapping.screenSize.cy;
        if (!graph.empty()) document_.analysis.drawGraph(dc, graph.deflated(kMargin.cx, 0));
    };
    const auto passTo = [this](void (CRepeatList::*handler)(CDC*, ViewInf*, CDPoint)) {
        return [this, handler](CPoint at) {
            if (!isEditing()) return;
            const std::unique_ptr<CDC> dc = canvas_.clientDC();
            ViewInf mapping = view(dc.get());
            (document_.search->settings().*handler)(dc.get(), &mapping, mapping.DPtoLP(at));
        };
    };
    canvas_.onMouseDown = [this, toSetting = passTo(&CRepeatList::OnLButtonDown)](CPoint at) {
        if (!document_.crackDepth) return toSetting(at);
        document_.crackDepth->SetShapeMousePoint(view().DPtoLP(at));
    };
    canvas_.onMouseMove = passTo(&CRepeatList::OnMouseMove);
}

ViewInf MainWindow::view(CDC* dc) {
    const CRect room = canvas_.clientRect();
    ViewInf mapping(dc, extent_, {room.Width(), room.Height() - document_.analysis.graphHeight()}, kMargin);
    mapping.window = &canvas_;
    return mapping;
}

CString MainWindow::status() const {
    return status_->text().toStdString();
}

void MainWindow::receive(const WindowMessage& message) {
    // The closing has to be settled before an OK: close() puts the switches back, and accept()
    // then turns the setting on again.
    if (message == kSettingDialogClosedMessage) {
        endEditing();
        settleSetting(&SettingEdit::close);
    }
    if (message == kSettingsChangedMessage && !isEditing()) {
        settleSetting(&SettingEdit::accept);
        reviewResult();
    }
    if (message.id == WM_CLOSE_WEAKSTRATUM_DLG)
        follow(endCrackDepth(document_, static_cast<DialogResult>(message.wParam)));
    showState();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    event->setAccepted(!running_);
    endEditing();
}

void MainWindow::run() {
    // A search handles events as it goes, so the user has to be kept from changing what it works on.
    running_ = true;
    showState();
    // showReport catches standard exceptions, so a run that fails with one still reaches the line
    // that clears running_ and gives the menu back.
    showReport([this](Report& report) { document_.analysis.run(report); });
    running_ = false;
    showState();
}

void MainWindow::perform(const Command& command) {
    // The last setting is kept until now because its OK may arrive after its closing.
    document_.setting.reset();
    running_ = true;  // a command may search too
    showState();
    const Change change = command.perform(document_);
    running_ = false;
    follow(change);
    if (isEditing()) moveDialogsAside(*this);
    showState();
}

void MainWindow::settleSetting(void (SettingEdit::*step)()) {
    if (!document_.setting) return;
    std::invoke(step, *document_.setting);
    if (document_.setting->hasChangedSearch()) follow(Change::Input);
}

void MainWindow::follow(Change change) {
    if (change == Change::Display) reviewResult();
    if (change == Change::Input) {
        document_.analysis.discardResult();
        status_->setText(kNoResult);
    }
}

void MainWindow::reviewResult() {
    if (!document_.search || !document_.search->arcCase().IsArcCalcExist()) return;
    showReport([this](Report& report) { document_.search->review(report); });
}

void MainWindow::showReport(const std::function<void(Report&)>& compute) {
    try {
        Report report;
        compute(report);
        // Line breaks become spaces because the label has room for two lines only.
        status_->setText(QString::fromStdString(replaceAll(report.text(), "\n", "     ")));
    } catch (const std::exception& error) {
        status_->setText(error.what());
    }
}

void MainWindow::showState() {
    const Section& section = document_.section;
    setWindowTitle(QString::fromStdString(
        format("%s  %s", section.title, CCalcDriver::CalcNameFromCase(&section.analysisCase))));
    menuBar()->setEnabled(!running_ && !isEditing());
    if (!isEditing()) extent_ = document_.analysis.extent();  // the view holds still under the mouse
    canvas_.invalidate();
}

bool MainWindow::isEditing() const {
    return document_.crackDepth || (document_.search && document_.search->settings().isEditing());
}

void MainWindow::endEditing() {
    if (document_.crackDepth) document_.crackDepth->close();
    if (isEditing()) document_.search->settings().CloseSetDlg();
}

}  // namespace oru::host
