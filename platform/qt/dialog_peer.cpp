#include "platform/qt/dialog_peer.h"

#include <QApplication>
#include <QBoxLayout>
#include <QDialog>
#include <QScreen>
#include <QStyle>
#include <QWindow>

#include "platform/qt/dialog_layout.h"
#include "platform/windows/dialog.h"

namespace oru::qt {
namespace {

QWidget* makeWindow(QWidget* pageHolder) {
    if (pageHolder) return new QWidget(pageHolder);
    auto* window = new QDialog;
    window->setAttribute(Qt::WA_QuitOnClose, false);
    return window;
}

/// The desktop's size of letter in a face that has Japanese, so that both scripts match.
QFont dialogFont() {
    QFont font = QApplication::font();
    font.setFamilies({"Meiryo UI", "Noto Sans CJK JP", "IPAPGothic", font.family()});
    return font;
}

}  // namespace

QWidget* frontWindow() {
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    if (QWidget* main = widgetOf(mainWindow())) return main->window();
    return QApplication::activeWindow();
}

QtDialogPeer::QtDialogPeer(CDialog& dialog, QWidget* pageHolder)
    : WidgetOwner(dialog, makeWindow(pageHolder)), dialog_(dialog) {
    widget()->setObjectName(QString("dialog%1").arg(dialog.templateId()));
    widget()->setFont(dialogFont());
    layOutDialog(dialog, *widget());
    if (pageHolder) {
        auto* filling = new QVBoxLayout(pageHolder);
        filling->setContentsMargins({});
        filling->addWidget(widget());
    } else if (dialog.layout().resizable) {
        widget()->adjustSize();
    } else {
        widget()->layout()->setSizeConstraint(QLayout::SetFixedSize);
    }
}

QtDialogPeer::~QtDialogPeer() {
    if (!widget()) return;
    widget()->removeEventFilter(this);
    widget()->setObjectName({});
    widget()->hide();  // which also ends a modal run
}

void QtDialogPeer::refresh() {
    widget()->setWindowTitle(toQString(dialog_.caption()));
}

void QtDialogPeer::moveTo(const CRect& rect) {
    const QSize before = widget()->size();
    // Before a window has been placed, an origin would pin it to the corner of the screen.
    const bool moves = QPoint(rect.left, rect.top) != widget()->geometry().topLeft();
    if (moves) {
        widget()->setGeometry(rect.left, rect.top, rect.Width(), rect.Height());
    } else {
        widget()->resize(rect.Width(), rect.Height());
    }
    // Qt holds back a hidden window's resize event.
    if (widget()->isHidden() && widget()->size() != before)
        dialog_.userResized({widget()->width(), widget()->height()});
}

void QtDialogPeer::invalidate() {
    widget()->update();
    for (const QWidget* child : widget()->findChildren<QWidget*>()) {
        if (Control* control = controlOf(child)) control->invalidate();
    }
}

/// The owner is not made the widget's parent, which would delete it.
void QtDialogPeer::stayOverOwner(Qt::Alignment firstPlace) {
    QWidget* owner = widgetOf(dialog_.parent());
    owner = owner ? owner->window() : frontWindow();
    if (!owner || owner == widget() || !owner->isVisible()) return;

    if (!widget()->testAttribute(Qt::WA_Moved)) {
        settleLayout();
        const QRect screen = owner->screen()->availableGeometry();
        const QPoint corner =
            QStyle::alignedRect(Qt::LeftToRight, firstPlace, widget()->size(), owner->geometry()).topLeft();
        widget()->move(std::max(screen.left(), std::min(corner.x(), screen.right() - widget()->width())),
                       std::max(screen.top(), std::min(corner.y(), screen.bottom() - widget()->height())));
    }
    widget()->winId();
    widget()->windowHandle()->setTransientParent(owner->windowHandle());
}

void QtDialogPeer::setShown(bool shown) {
    QWidget* window = widget();
    if (!shown || !window->isWindow()) return window->setVisible(shown);
    // At the side, since the user goes on watching the view and clicking in it.
    if (window->isHidden()) stayOverOwner(Qt::AlignRight | Qt::AlignVCenter);
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->activateWindow();
}

void QtDialogPeer::runModal() {
    stayOverOwner(Qt::AlignCenter);
    static_cast<QDialog*>(widget())->exec();
}

void QtDialogPeer::focusNext() {
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QApplication::sendEvent(widget(), &tab);
}

void QtDialogPeer::setSizeLimits(CSize least, CSize most) {
    widget()->setMinimumSize(least.cx, least.cy);
    widget()->setMaximumSize(most.cx, most.cy);
}

bool QtDialogPeer::eventFilter(QObject*, QEvent* event) {
    if (!widget() || !widget()->isWindow()) return false;  // a page leaves the keys to its dialog
    switch (event->type()) {
        case QEvent::KeyPress: return handleKey(*static_cast<QKeyEvent*>(event));
        case QEvent::Close: event->setAccepted(closeDialog()); return true;
        case QEvent::Resize:
            if (dialog_.peer() == this) dialog_.userResized({widget()->width(), widget()->height()});
            return false;
        default: return false;
    }
}

/// Qt gives up quitting at the first window that answers false, so only a real refusal may.
bool QtDialogPeer::closeDialog() {
    const QPointer<QObject> alive(this);
    dialog_.close();
    return !alive || !dialog_.isShown();
}

bool QtDialogPeer::handleKey(const QKeyEvent& event) {
    if (isEnter(event)) {
        dialog_.userPressedEnter();
    } else if (event.matches(QKeySequence::Cancel)) {
        dialog_.userPressedEscape();
    } else {
        return false;
    }
    return true;
}

}  // namespace oru::qt
