/*
 * Carries out the library's window services with Qt: one object answers the calls made through the
 * installed window system, and one function runs the message boxes. installWindows() makes sure of
 * the application object before it hands both over, and uninstallWindows() takes them back. Texts,
 * colours and answers are translated here, so callers deal only in the library's own types. The
 * menu, the colour dialog and the message box block their caller in a nested event loop until the
 * user has answered.
 */
#include "platform/qt/windows.h"

#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

#include "platform/qt/application.h"
#include "platform/qt/dialog_peer.h"
#include "platform/qt/painter_dc.h"
#include "platform/qt/pictures.h"
#include "platform/windows/dialog.h"

namespace oru::qt {
namespace {

class QtWindowSystem : public WindowSystem {
public:
    std::unique_ptr<DialogPeer> createDialog(CDialog& dialog) override {
        return std::make_unique<QtDialogPeer>(dialog);
    }

    std::unique_ptr<DialogPeer> createPage(CDialog& dialog, CTabCtrl& tabs, int index) override {
        // Relies on the tab control having its widget already; CDialog::createPage() turns away
        // tabs without a peer before it calls this.
        auto* book = static_cast<QTabWidget*>(widgetOf(&tabs));
        // A page that has a layout counts as already filled by another dialog.
        if (book->widget(index) && book->widget(index)->layout()) {
            // The tab was inserted before others, which keep their pages.
            const QSignalBlocker quiet(book);
            // Takes the last page to `index` and shifts the rest up: with pages A, B, C and index
            // 1, the order becomes A, C, B. The lookup below therefore finds the moved page.
            book->tabBar()->moveTab(book->count() - 1, index);
            tabs.peer()->refresh();
        }
        return std::make_unique<QtDialogPeer>(dialog, book->widget(index));
    }

    void pumpEvents() override { QApplication::processEvents(); }
    Control* focusedControl() override { return controlOf(QApplication::focusWidget()); }
    CString clipboardText() override { return QApplication::clipboard()->text().toStdString(); }
    void putOnClipboard(const CString& text) override { QApplication::clipboard()->setText(toQString(text)); }

    std::optional<COLORREF> chooseColour(COLORREF start) override {
        // Qt answers a cancelled dialog with an invalid colour, which becomes nullopt.
        const QColor colour = QColorDialog::getColor(toQColor(start), frontWindow(), "色の設定");
        return colour.isValid() ? std::optional(fromQColor(colour)) : std::nullopt;
    }

    int chooseFromMenu(const Menu& menu, CPoint at) override {
        QMenu popup;
        popup.setToolTipsVisible(true);
        for (const Menu::Entry& entry : menu.entries) {
            QAction* action =
                entry.command == 0 ? popup.addSeparator() : popup.addAction(toQString(entry.text));
            // The command travels with the action, so the choice can be read back after exec().
            // Command 0 marks a separator, which leaves 0 free to mean that nothing was chosen.
            action->setData(entry.command);
            if (const CString* prompt = StringResource::find(entry.command)) {
                // A prompt holds two texts, split at the first newline: "Opens a file\nOpen" gives
                // the status tip "Opens a file" and the tool tip "Open".
                action->setStatusTip(toQString(*prompt).section('\n', 0, 0));
                action->setToolTip(toQString(*prompt).section('\n', 1));
            }
        }
        const QAction* chosen = popup.exec({at.x, at.y});
        return chosen ? chosen->data().toInt() : 0;
    }

    Bitmap render(const Picture& picture) override {
        const QImage drawn = renderPicture(picture);
        if (drawn.isNull()) return {};
        // This format has no transparency, so the white ground must be laid first for the clear
        // parts of the picture to come out white.
        QImage image(drawn.size(), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter(&image).drawImage(0, 0, drawn);

        Bitmap bitmap{{image.width(), image.height()}};
        // Bitmap::part() counts on this order: whole rows, from the top.
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                bitmap.pixels.push_back(fromQColor(image.pixelColor(x, y)));
        }
        return bitmap;
    }
};

QMessageBox::Icon toQt(MessageBox::Icon icon) {
    switch (icon) {
        case MessageBox::Icon::Information: return QMessageBox::Information;
        case MessageBox::Icon::Question: return QMessageBox::Question;
        case MessageBox::Icon::Exclamation: return QMessageBox::Warning;
        case MessageBox::Icon::Stop: return QMessageBox::Critical;
        case MessageBox::Icon::None: break;
    }
    return QMessageBox::NoIcon;
}

/// The last is also the answer of Escape and the close box.
std::vector<DialogResult> answersOf(MessageBox::Buttons buttons) {
    switch (buttons) {
        case MessageBox::Buttons::OkCancel: return {IDOK, IDCANCEL};
        case MessageBox::Buttons::YesNo: return {IDYES, IDNO};
        case MessageBox::Buttons::YesNoCancel: return {IDYES, IDNO, IDCANCEL};
        case MessageBox::Buttons::Ok: break;
    }
    return {IDOK};
}

QPushButton* addButton(QMessageBox& window, DialogResult answer) {
    switch (answer) {
        case IDYES: return window.addButton("はい(&Y)", QMessageBox::YesRole);
        case IDNO: return window.addButton("いいえ(&N)", QMessageBox::NoRole);
        case IDCANCEL: return window.addButton("キャンセル", QMessageBox::RejectRole);
        case IDOK: break;
    }
    return window.addButton("OK", QMessageBox::AcceptRole);
}

DialogResult runMessageBox(const MessageBox& box) {
    const QString caption =
        box.caption.empty() ? QApplication::applicationDisplayName() : toQString(box.caption);
    // On the heap, because its parent may be deleted while it is open.
    const QPointer window =
        new QMessageBox(toQt(box.icon), caption, toQString(box.text), QMessageBox::NoButton, frontWindow());
    window->setTextFormat(Qt::PlainText);
    // Otherwise closing the box as the last open window could end the application.
    window->setAttribute(Qt::WA_QuitOnClose, false);

    const std::vector<DialogResult> answers = answersOf(box.buttons);
    // Stands when the box ends without a click: IDNO for YesNo, IDCANCEL for OkCancel.
    DialogResult result = answers.back();
    for (const DialogResult answer : answers) {
        QPushButton* button = addButton(*window, answer);
        QObject::connect(button, &QPushButton::clicked, [&result, answer] { result = answer; });
        if (answer == answers.front()) window->setDefaultButton(button);
        // Each call replaces the one before, so the last button keeps the role, in step with
        // answersOf().
        window->setEscapeButton(button);
    }
    window->exec();
    // The pointer is null if the parent has already taken the box with it, and deleting null does
    // nothing.
    delete window.data();
    return result;
}

QtWindowSystem qtWindows;

}  // namespace

void installWindows() {
    // Widgets need the application object, so it must exist before anything can ask for a window.
    ensureApplication();
    setWindowSystem(&qtWindows);
    setMessageBoxHandler(runMessageBox);
}

void uninstallWindows() {
    setWindowSystem(nullptr);
    setMessageBoxHandler({});
    // Peers leave their widgets to be deleted later. No event loop may run after this, so the
    // pending deletions are carried out now.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace oru::qt
