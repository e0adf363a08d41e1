/*
 * Acts on a dialog's Qt widgets as a user would, by sending key and mouse events, and reads back
 * what the widgets show. A User keeps a guarded pointer to the dialog and finds controls by object
 * name; actions on a control go through usable(), which brings the dialog to the front and refuses
 * hidden or disabled controls. Events are processed after an action, so a following read sees its
 * effects. DialogTest installs the windows for one test and queues scripts for modal dialogs
 * before these open and block the caller; timers then run them in order inside the modal loop.
 */
#include "support/dialog_driver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <stdexcept>

#include "platform/qt/painter_dc.h"
#include "platform/qt/widget_peer.h"
#include "platform/qt/windows.h"
#include "support/test_files.h"

namespace oru::test {
namespace {

// Null when no visible top-level window bears the template's name; the User constructor turns that
// into an exception.
QWidget* shownDialog(int templateId) {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->objectName() == QString("dialog%1").arg(templateId)) return window;
    }
    return nullptr;
}

QKeyCombination combinationOf(Key key) {
    switch (key) {
        case Key::Enter: return Qt::Key_Return;
        case Key::Escape: return Qt::Key_Escape;
        case Key::Tab: return Qt::Key_Tab;
        case Key::Space: return Qt::Key_Space;
        case Key::Backspace: return Qt::Key_Backspace;
        case Key::Delete: return Qt::Key_Delete;
        case Key::Insert: return Qt::Key_Insert;
        case Key::Up: return Qt::Key_Up;
        case Key::Down: return Qt::Key_Down;
        case Key::Left: return Qt::Key_Left;
        case Key::Right: return Qt::Key_Right;
        case Key::Shift: return Qt::Key_Shift;
        case Key::Cut: return Qt::CTRL | Qt::Key_X;
        case Key::Copy: return Qt::CTRL | Qt::Key_C;
        // Leaves the switch for the return below it, so that the function ends in a return on
        // every path.
        case Key::Paste: break;
    }
    return Qt::CTRL | Qt::Key_V;
}

// The cast to a reference throws std::bad_cast when the control is not a sheet.
QTableView& asTable(QWidget& widget) {
    return dynamic_cast<QTableView&>(widget);
}

// Cells count from 1 and the model from 0, so column 3, row 2 is index(1, 2). Row 0, the heading,
// gives row -1, which is no valid index and throws.
QModelIndex indexOf(const QTableView& table, Cell cell) {
    const QModelIndex index = table.model()->index(cell.row - 1, cell.column - 1);
    if (!index.isValid()) throw std::logic_error(format("there is no cell (%d, %d)", cell.column, cell.row));
    return index;
}

// The scroll has to come first, because visualRect answers in viewport coordinates, which move
// with it.
QPoint scrollToCell(QTableView& table, Cell cell) {
    table.scrollTo(indexOf(table, cell));
    return table.visualRect(indexOf(table, cell)).center();
}

/// Lets the windows catch up with what was done.
void settle() {
    QApplication::processEvents();
}

}  // namespace

// The QPointer turns null when Qt destroys the widget, so a User that outlives its dialog gets an
// exception or a false isOpen(), not a dangling pointer.
struct User::Window {
    QPointer<QWidget> widget;
};

User::User(CDialog& dialog) : User(qt::widgetOf(&dialog)) {}

User::User(int templateId) : User(shownDialog(templateId)) {}

User::User(QWidget* window) : window_(std::make_shared<Window>(window)) {
    if (!window) throw std::logic_error("the dialog is not open");
    // A window named dialog130 gives 130.
    templateId_ = window->objectName().remove("dialog").toInt();
    activate();
}

QWidget& User::window() const {
    if (!window_->widget) throw std::logic_error("the dialog has gone");
    return *window_->widget;
}

QWidget& User::widget(int id) const {
    if (auto* found = window().findChild<QWidget*>(QString("control%1").arg(id))) return *found;
    throw std::logic_error(format("dialog %d has no control %d", templateId_, id));
}

QWidget& User::usable(int id) {
    activate();
    QWidget& control = widget(id);
    if (!control.isVisible() || !control.isEnabled()) {
        throw std::logic_error(format("control %d is hidden or disabled", id));
    }
    return control;
}

// Key presses need an active window. The dialog may be a page inside another window, so it is the
// top-level window that is activated; a hidden one is left alone.
void User::activate() {
    settle();
    QWidget* top = window().window();
    if (!top->isVisible() || top->isActiveWindow()) return;
    EXPECT_TRUE(QTest::qWaitForWindowExposed(top, kHangMilliseconds));
    top->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(top, kHangMilliseconds));
}

// Doing

void User::click(int id) {
    QWidget& button = usable(id);
    // Stays near the left edge, where a check box or radio button has its mark, since the space
    // beyond a short label may not react. A width of 100 gives x = 8, a width of 10 gives x = 5.
    clickAt(id, {std::min(8, button.width() / 2), button.height() / 2});
}

void User::clickAt(int id, CPoint point) {
    QWidget* control = &usable(id);
    // QTest delivers the event to the very widget it is given, so a click on an inner part must be
    // sent to that part, in its own coordinates.
    if (QWidget* part = control->childAt(point.x, point.y)) {
        QTest::mouseClick(part, Qt::LeftButton, {}, part->mapFrom(control, QPoint(point.x, point.y)));
    } else {
        QTest::mouseClick(control, Qt::LeftButton, {}, {point.x, point.y});
    }
    settle();
}

void User::focus(int id) {
    usable(id).setFocus();
    settle();
}

void User::typeText(const CString& text) {
    // The focus is looked up anew for each letter, as a letter may move it. The text travels with
    // the event, so letters without a key code of their own can be typed too.
    for (const QChar letter : qt::toQString(text)) {
        QTest::sendKeyEvent(QTest::Click, window().focusWidget(), Qt::Key_unknown, QString(letter), {});
    }
    settle();
}

void User::type(int id, const CString& text) {
    focus(id);
    // With everything selected, the first letter replaces the old text. An empty text has no first
    // letter, so Backspace does the deleting.
    QTest::keyClick(&widget(id), Qt::Key_A, Qt::ControlModifier);
    if (text.empty()) press(Key::Backspace);
    typeText(text);
}

void User::enter(int id, const CString& text) {
    type(id, text);
    press(Key::Tab);
}

void User::press(Key key) {
    activate();
    const QKeyCombination combination = combinationOf(key);
    QWidget* target = window().focusWidget() ? window().focusWidget() : &window();
    QTest::keyClick(target, combination.key(), combination.keyboardModifiers());
    settle();
}

void User::choose(int id, int index) {
    focus(id);
    auto& list = dynamic_cast<QComboBox&>(widget(id));
    list.showPopup();
    // Picks the row, counted from 0, in the open list and confirms it with Return, as a user does;
    // setting the box's index directly would not emit its activated signal.
    list.view()->setCurrentIndex(list.model()->index(index, 0));
    QTest::keyClick(list.view(), Qt::Key_Return);
    settle();
}

void User::clickCloseBox() {
    window().close();
    settle();
}

void User::resize(CSize size) {
    window().resize(size.cx, size.cy);
    settle();
}

void User::clickCell(int id, Cell cell) {
    QTableView& table = asTable(usable(id));
    QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, scrollToCell(table, cell));
    settle();
}

void User::doubleClickCell(int id, Cell cell) {
    QTableView& table = asTable(usable(id));
    QWidget* area = cell.row == 0 ? table.horizontalHeader()->viewport() : table.viewport();
    // The heading has no model index, so its point is worked out from the column's left edge, 10
    // to the right and 5 down, in the header's own viewport.
    const QPoint at = cell.row == 0 ? QPoint(table.columnViewportPosition(cell.column - 1) + 10, 5)
                                    : scrollToCell(table, cell);
    QTest::mouseClick(area, Qt::LeftButton, {}, at);
    QTest::mouseDClick(area, Qt::LeftButton, {}, at);
    QTest::mouseRelease(area, Qt::LeftButton, {}, at);
    settle();
}

void User::selectCells(int id, const CellBlock& block) {
    clickCell(id, block.first);
    QTableView& table = asTable(widget(id));
    // The click with Shift extends the selection from the cell that the plain click has just made
    // current.
    QTest::mouseClick(table.viewport(), Qt::LeftButton, Qt::ShiftModifier, scrollToCell(table, block.last));
    settle();
}

void User::typeInCell(int id, Cell cell, const CString& text) {
    clickCell(id, cell);
    QTest::keyClick(&widget(id), Qt::Key_F2);
    // F2 opens no editor on a read-only cell, and the focus then stays off any line edit. Nothing
    // selects the old text here: replacing it relies on the editor opening with its text selected.
    if (!qobject_cast<QLineEdit*>(window().focusWidget())) {
        throw std::logic_error(format("cell (%d, %d) cannot be edited", cell.column, cell.row));
    }
    if (text.empty()) press(Key::Backspace);
    typeText(text);
}

void User::enterInCell(int id, Cell cell, const CString& text) {
    typeInCell(id, cell, text);
    press(Key::Enter);
}

bool User::chooseFromMenu(int id, int command) {
    QWidget* area = asTable(usable(id)).viewport();
    bool opened = false;
    // Destroyed on return, which cancels a timer that has not fired yet; its lambda refers to
    // local variables and must not outlive them.
    QObject scope;
    // Set before the request is sent, because a menu that runs its own event loop holds up
    // sendEvent until it closes. The timer fires inside that loop, or in settle() when no loop was
    // started.
    QTimer::singleShot(0, &scope, [&] {
        const QPointer menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) return;
        opened = true;
        for (QAction* action : menu->actions()) {
            if (action->data() != command) continue;
            return QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
        }
        ADD_FAILURE() << "the menu has no command " << command;
        // Without this the menu would wait for a choice for ever.
        menu->close();
    });
    const QPoint at = area->rect().center();
    QContextMenuEvent request(QContextMenuEvent::Mouse, at, area->mapToGlobal(at));
    QApplication::sendEvent(area, &request);
    settle();
    return opened;
}

// Seeing

bool User::isOpen() const {
    // Answers false for a destroyed dialog, where window() would throw.
    return window_->widget && window_->widget->isVisible();
}

CString User::caption() const {
    return window().windowTitle().toStdString();
}

CString User::text(int id) const {
    const QWidget& control = widget(id);
    // A widget without the property gives an invalid variant and the next name is tried; an empty
    // text is still valid and is returned as it is.
    for (const char* property : {"plainText", "currentText", "title", "text"}) {
        if (const QVariant shown = control.property(property); shown.isValid()) {
            return shown.toString().toStdString();
        }
    }
    throw std::logic_error(format("control %d shows no text", id));
}

CString User::complaint(int id) const {
    settle();
    return widget(id).toolTip().toStdString();
}

CString User::cellText(int id, Cell cell) const {
    return indexOf(asTable(widget(id)), cell).data().toString().toStdString();
}

CString User::cellComplaint(int id, Cell cell) const {
    return indexOf(asTable(widget(id)), cell).data(Qt::ToolTipRole).toString().toStdString();
}

CString User::heading(int id, int column) const {
    const QTableView& table = asTable(widget(id));
    return table.model()->headerData(column - 1, Qt::Horizontal).toString().toStdString();
}

COLORREF User::cellColour(int id, Cell cell) const {
    return qt::fromQColor(indexOf(asTable(widget(id)), cell).data(Qt::BackgroundRole).value<QColor>());
}

// Only the first column's heading is asked.
std::optional<COLORREF> User::headingColour(int id) const {
    const QVariant ground = asTable(widget(id)).model()->headerData(0, Qt::Horizontal, Qt::BackgroundRole);
    if (!ground.canConvert<QBrush>()) return {};
    return qt::fromQColor(ground.value<QBrush>().color());
}

COLORREF User::lineColour(int id, Cell cell) const {
    settle();
    const QTableView& table = asTable(widget(id));
    // A cell's area leaves out the lines on its right and below. The sheet is drawn whole: drawn alone,
    // the pixel of a line can come out blank.
    const QRect area = table.visualRect(indexOf(table, cell));
    const QImage picture = table.viewport()->grab().toImage();
    // The picture counts device pixels, which a scaled screen makes more than the sheet's own.
    const qreal ratio = picture.devicePixelRatio();
    // QRect's bottom is its last row inside: an area from 0 of height 20 has bottom 19, and the
    // line is in row 20. At a ratio of 2 that is row 40 of the picture.
    return qt::fromQColor(picture.pixelColor(static_cast<int>(area.center().x() * ratio),
                                             static_cast<int>((area.bottom() + 1) * ratio)));
}

bool User::isEnabled(int id) const {
    const QWidget& control = widget(id);
    // A disabled group box is only drawn grey.
    return qobject_cast<const QGroupBox*>(&control) ? qt::controlOf(&control)->isEnabled()
                                                    : control.isEnabled();
}

bool User::isVisible(int id) const {
    return widget(id).isVisible();
}

bool User::isChecked(int id) const {
    return dynamic_cast<QAbstractButton&>(widget(id)).isChecked();
}

bool User::hasFocus(int id) const {
    const QWidget* focused = window().focusWidget();
    // The focus may be in a child, such as the editor of a sheet's cell, and the control still
    // counts as focused.
    return focused == &widget(id) || widget(id).isAncestorOf(focused);
}

COLORREF User::pixel(int id, CPoint point) const {
    return qt::fromQColor(widget(id).grab({point.x, point.y, 1, 1}).toImage().pixelColor(0, 0));
}

void User::savePicture(const CString& suffix) const {
    settle();
    const QDir folder(qt::toQString(sourcePath("build/dialogs")));
    const QString path = folder.filePath(qt::toQString(format("%d%s.png", templateId_, suffix)));
    // The folder must exist before the picture is saved; a failure of either step fails the test
    // but lets it go on.
    EXPECT_TRUE(folder.mkpath(".") && window().grab().save(path)) << path.toStdString();
}

void RecordingWindow::receive(const WindowMessage& message) {
    // Kept before the handler runs, so the handler already finds the message in the list.
    received.push_back(message);
    if (onMessage) onMessage(message);
}

// The fixture

struct DialogTest::Session {
    Session() {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        // The offscreen platform remarks on every window that is raised or given a size.
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) {
            if (!text.startsWith("This plugin does not support"))
                std::fprintf(stderr, "%s\n", qPrintable(text));
        });
        qt::installWindows();
    }
    ~Session() {
        // A timer stops once it has found its dialog, so one that is still active waited in vain.
        for (const auto& timer : waiting) EXPECT_FALSE(timer->isActive()) << "a modal dialog never opened";
        qt::uninstallWindows();
    }

    std::vector<std::unique_ptr<QTimer>> waiting;
};

DialogTest::DialogTest() : session_(std::make_unique<Session>()) {
    setMainWindow(&host);
}

DialogTest::~DialogTest() = default;

// Polls every millisecond for an open modal dialog. Of several waiting actions only the earliest
// still active may take it, which keeps them in the order they were queued.
void DialogTest::whenModalOpens(std::function<void(QWidget&)> action) {
    QTimer* timer = session_->waiting.emplace_back(std::make_unique<QTimer>()).get();
    QObject::connect(timer, &QTimer::timeout, [this, timer, action = std::move(action)] {
        const QPointer window = QApplication::activeModalWidget();
        const auto firstInLine = std::ranges::find_if(session_->waiting, &QTimer::isActive);
        if (!window || window->property("driven").toBool() || firstInLine->get() != timer) return;
        // Stopped and marked before the action runs: if the action opens a further dialog, the
        // next timer becomes first in line, and the mark keeps it from taking this dialog again.
        timer->stop();
        window->setProperty("driven", true);
        // An exception must not travel through Qt's event loop, so it is reported as a test
        // failure here.
        try {
            action(*window);
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
        }
        // Hiding ends the modal loop of a dialog that the action left open. The guarded pointer is
        // null if the action had the dialog destroyed.
        if (window) window->hide();
    });
    timer->start(1);
}

void DialogTest::inNextModal(Script script) {
    whenModalOpens([script = std::move(script)](QWidget& window) {
        User user(&window);
        script(user);
    });
}

DialogResult DialogTest::runModal(CDialog& dialog, Script script) {
    // Queued first, since DoModal returns only when the dialog has ended.
    inNextModal(std::move(script));
    return dialog.DoModal();
}

void DialogTest::inNextColourDialog(std::optional<COLORREF> choice) {
    whenModalOpens([choice](QWidget& window) {
        // If another kind of modal dialog opened, the cast throws and whenModalOpens reports it.
        auto& dialog = dynamic_cast<QColorDialog&>(window);
        if (choice) dialog.setCurrentColor(qt::toQColor(*choice));
        choice ? dialog.accept() : dialog.reject();
    });
}

}  // namespace oru::test
